/*
 * Builds the game that the online tests run in, without a real screen or network, and moves it
 * forward under their control. Device time passes only in frames, while waiting for a reply uses
 * real time, so the two never mix. What the game writes or calls is collected until a test takes
 * it.
 */
#include "OnlineGame.h"

#include <cmath>
#include <thread>

#include "core/Text.h"

namespace glyphora {

OnlineGame::OnlineGame(cst::TargetPlatform platform)
    : device({.profile = profile.path(), .model = {.platform = platform}, .time = kNow}) {
    connectTo("offline");
    MessageCodec::getInstance().registProtobuf();
    // The observer keeps every line from here on, whether or not a server receives it.
    eventLog().setObserver([this](const std::string& line) { _tLines.push_back(line); });
    player.save.initLanguageInfo();
    player.save.loadSavings();
    // Calls made while the state was loading are dropped, so a test sees only its own.
    takeCalls();
}

OnlineGame::~OnlineGame() {
    // This runs before the members are destroyed, so the scene goes while the device and the
    // services still exist.
    director.clearScene();
}

void OnlineGame::connectTo(const std::string& serverUrl) {
    settings.netUrl = serverUrl + "/account";
    settings.logUrl = serverUrl + "/log";
    settings.ADUrl = serverUrl + "/ads";
    settings.CoinUrl = serverUrl + "/coins";
    settings.maskCoverAnimationSwitchUrl = serverUrl + "/switch";
}

void OnlineGame::frame() {
    device.advance(kFrame);
    // Replies are delivered after the clock has moved and before the scene's tick, which can
    // therefore act on them in the same frame.
    services.http.poll();
    director.tick(kFrame);
}

void OnlineGame::wait(float seconds) {
    for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
}

// No frame runs in here, so timers such as that of the periodic sync stand still however long the
// reply takes.
void OnlineGame::settle() {
    for (services.http.poll(); services.http.isBusy(); services.http.poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::string> OnlineGame::takeEvents() {
    // The fields 0 to 13 are common to the events. "Reg,…,,3" has an empty field 14 and then the
    // theme, which gives "Reg|,3".
    constexpr std::size_t kFirstOwnField = 14;
    std::vector<std::string> events;
    for (const std::string& line : takeLines()) {
        const std::vector<std::string> fields = split(line, ',');
        std::string& event = events.emplace_back(fields.front() + "|" + fields.at(kFirstOwnField));
        for (std::size_t index = kFirstOwnField + 1; index < fields.size(); ++index)
            event += "," + fields[index];
    }
    return events;
}

std::vector<std::string> OnlineGame::takeCalls() {
    std::vector<std::string> calls;
    for (const pilot::BridgeCall& call : device.bridge().takeCalls()) calls.push_back(call.text());
    return calls;
}

}  // namespace glyphora
