#include "online/RemoteSwitch.h"

#include "core/BuildSettings.h"
#include "core/Text.h"
#include "online/HttpSingleton.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {

namespace {

/// Blanks may surround it: a file on a web server usually ends with a line break.
bool isZero(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return false;
    return parseNumber<double>(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first)) == 0.0;
}

}  // namespace

void requestRemoteSwitch() {
    HttpSingleton::getInstance().send(HttpSingleton::Method::kGet,
                                      buildSettings().maskCoverAnimationSwitchUrl, "", responseRemoteSwitch);
}

void responseRemoteSwitch(const std::optional<std::string>& reply) {
    uiManager().subWaitingLayerRef();
    if (reply && !isZero(*reply)) saveManager().saveMainLayerPrinceNeedShow();
}

}  // namespace glyphora
