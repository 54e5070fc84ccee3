#include "screen/ScreenLog.h"

#include "core/Definitions.h"
#include "core/Log.h"
#include "engine/VisibleRect.h"

namespace glyphora {
namespace {

constexpr const char* kName = "ScreenLog";

}  // namespace

ScreenLog::ScreenLog() : Text("", strTextFontName, 20) {
    setName(kName);
    setTextColor({0, 0, 255});
    setAlignment({0, 0});
    setContentSize({cst::VisibleRect::width() * 0.75f, cst::VisibleRect::height()});
    setAnchorPoint({0, 0});
    setPosition({0, 70});
}

engine::Node* ScreenLog::find() {
    return engine::Director::getInstance().getScene().find(kName);
}

void ScreenLog::onEnter() {
    LogManager::getInstance().setListener([this](const std::string& lines) { setString(lines); });
}

void ScreenLog::onExit() {
    LogManager::getInstance().setListener(nullptr);
}

}  // namespace glyphora
