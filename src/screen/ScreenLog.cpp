/*
 * A text label that listens to the log manager while it is in the scene. Each report replaces the
 * whole text and restarts the countdown to the fade, after which the log manager forgets its
 * lines.
 */
#include "screen/ScreenLog.h"

#include "core/Definitions.h"
#include "core/Log.h"
#include "engine/VisibleRect.h"

namespace glyphora {
namespace {

constexpr const char* kName = "ScreenLog";
/// A log that stays quiet this long fades away; in practice it never does.
constexpr float kQuietSeconds = 1'000'000;
constexpr float kFadeSeconds = 1;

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
    LogManager::getInstance().setListener([this](const std::string& lines) { showLines(lines); });
}

void ScreenLog::showLines(const std::string& lines) {
    setString(lines);
    // Ends the countdown begun for the earlier text. Otherwise several would run side by side, and
    // an old one could fade the new lines and have them forgotten early.
    stopAllActions();
    setOpacity(engine::kOpaque);
    runAction(engine::act::sequence({engine::act::delay(kQuietSeconds), engine::act::fadeOut(kFadeSeconds),
                                     engine::act::call([] { LogManager::getInstance().forgetLines(); })}));
}

void ScreenLog::onExit() {
    // The listener captures `this`, so it must not outlive the label's stay in the scene.
    LogManager::getInstance().setListener(nullptr);
}

}  // namespace glyphora
