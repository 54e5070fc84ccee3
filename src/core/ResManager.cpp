/*
 * Counts the users of each numbered sprite sheet, and ties such a use to the lifetime of a
 * `SheetSet`.
 */
#include "core/ResManager.h"

#include "core/AudioManager.h"
#include "engine/Files.h"
#include "engine/SpriteFrames.h"

namespace glyphora {
namespace {

std::string sheetFile(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".plist";
}

}  // namespace

void ResManager::addFramesAndTextures(const std::string& prefix) {
    // Numbering starts at 1 and ends at the first gap: with sheets 1, 2 and 4 present, 4 is not
    // loaded.
    for (int number = 1; engine::Files::getInstance().exists(sheetFile(prefix, number)); ++number) {
        ++_tResNameRef[sheetFile(prefix, number)];
        engine::SpriteFrames::getInstance().addSheet(sheetFile(prefix, number));
    }
}

void ResManager::removeFramesAndTextures(const std::string& prefix) {
    // Walks the counted sheets instead of the files on disk, so a prefix that was not added does
    // nothing.
    for (int number = 1; _tResNameRef.contains(sheetFile(prefix, number)); ++number) {
        const std::string file = sheetFile(prefix, number);
        // With two users the count goes from 2 to 1 and the sheet stays; the next removal unloads
        // it.
        if (--_tResNameRef[file] > 0) continue;
        _tResNameRef.erase(file);
        engine::SpriteFrames::getInstance().removeSheet(file);
    }
}

void ResManager::preLoadCache() {
    AudioManager::getInstance().preLoadAllSoundFiles();
    for (const char* screen :
         {"TranslateLayer", "WinDialog", "DesktopUILayer", "AnswerNode", "FloatAmazingNode",
          "FloatExcellentNode", "FloatGreatNode", "FloatUnbelievableNode", "FloatWellDoneNode"}) {
        // Nothing here gives these uses back, which is what keeps the sheets loaded.
        addFramesAndTextures(std::string(screen) + "ViewRes");
    }
}

SheetSet::SheetSet(std::string prefix) : _strPrefix(std::move(prefix)) {
    if (!_strPrefix.empty()) ResManager::getInstance().addFramesAndTextures(_strPrefix);
}

SheetSet& SheetSet::operator=(SheetSet other) noexcept {
    // The old prefix moves into `other`, whose destructor releases it. The new set was counted
    // before that, so sheets common to both stay loaded.
    _strPrefix.swap(other._strPrefix);
    return *this;
}

SheetSet::~SheetSet() {
    if (!_strPrefix.empty()) ResManager::getInstance().removeFramesAndTextures(_strPrefix);
}

}  // namespace glyphora
