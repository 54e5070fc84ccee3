/*
 * Plays the phone's side for the game without acting on a phone. Calls that would leave the game
 * become a `BridgeCall` with the method's name and arguments, which goes to the subclass through
 * `report`. Stored texts pass through `encode` and `decode`, which share one switch. Pictures
 * travel as Base64 text: `pickedImageText` makes it from a file, and `textureFromBase64Image`
 * turns it into a texture on the canvas.
 */
#include "host/SimulatedBridge.h"

#include <fmt/core.h>

#include <filesystem>

#include "host/Base64.h"
#include "host/Picture.h"
#include "host/Scramble.h"

namespace host {
namespace {

/// Enough to cover the screen sharply, and small enough to decode at every level's start.
constexpr int kMaxPhotoSide = 2048;

}  // namespace

// Strings are set in quotes and other values are not, so the text "3" and the number 3 can be told
// apart. Quotes within a string are not escaped.
std::string BridgeCall::text() const {
    std::string list;
    for (const Argument& argument : arguments) {
        const std::string value =
            std::visit([](const auto& held) { return fmt::format("{}", held); }, argument);
        if (!list.empty()) list += ", ";
        list += std::holds_alternative<std::string>(argument) ? '"' + value + '"' : value;
    }
    return fmt::format("{}({})", name, list);
}

// The model is copied, but the canvas is only referred to and must outlive the bridge.
SimulatedBridge::SimulatedBridge(const DeviceModel& model, std::string downloadFolder,
                                 platform::Canvas& canvas)
    : _model(model), _strDownloadFolder(std::move(downloadFolder)), _canvas(canvas) {}

std::string SimulatedBridge::createDownloadDir() {
    // A failure is not reported here, and the path is returned either way.
    std::error_code leftToWhoeverWritesThere;
    std::filesystem::create_directories(_strDownloadFolder, leftToWhoeverWritesThere);
    return _strDownloadFolder;
}

std::string SimulatedBridge::encode(const std::string& text) const {
    return _bEncoding ? scramble(text) : text;
}

std::string SimulatedBridge::decode(const std::string& text) const {
    // `unscramble` returns a plain text as it is, so values stored before encoding was switched on
    // can still be read. With encoding off, a scrambled value stays scrambled.
    return _bEncoding ? unscramble(text) : text;
}

std::string SimulatedBridge::pickedImageText(const std::string& path) {
    const auto picture = Picture::load(path);
    // Shrunk before it is packed, which keeps the text short.
    return picture ? toBase64(picture->shrunkTo(kMaxPhotoSide).toJpeg()) : "";
}

std::shared_ptr<platform::Texture> SimulatedBridge::textureFromBase64Image(const std::string& text) {
    // Text that is not Base64 is passed on as no bytes, so one check covers both a bad text and a
    // bad picture.
    const auto decoded = Picture::decode(fromBase64(text).value_or(""));
    if (!decoded) return nullptr;
    // The text need not come from `pickedImageText`, so the limit is applied here as well.
    const Picture picture = decoded->shrunkTo(kMaxPhotoSide);
    auto texture = _canvas.createTexture(picture.width, picture.height);
    // The size is taken back from the texture because the area is in floats.
    _canvas.updateTexture(*texture, {0, 0, texture->size().width, texture->size().height}, picture.pixels);
    return texture;
}

void SimulatedBridge::openURL(const std::string& url) {
    report({"openURL", {url}});
}

void SimulatedBridge::LoadRewardVideo() {
    report({"LoadRewardVideo"});
}

void SimulatedBridge::showRewardVideo(int slot) {
    // Must come before the report: a subclass may finish the video while handling it, and that
    // result would otherwise be overwritten.
    _kVideoResult = cst::VideoResult::kPending;
    report({"showRewardVideo", {slot}});
}

void SimulatedBridge::showADBanner() {
    report({"showADBanner"});
}

void SimulatedBridge::hideADBanner() {
    report({"hideADBanner"});
}

void SimulatedBridge::showAdsByID(int channel) {
    report({"showAdsByID", {channel}});
}

void SimulatedBridge::setAdInterActived(bool active) {
    // Stays a bool in the variant, so the call reads `setAdInterActived(true)` and not 1.
    report({"setAdInterActived", {active}});
}

void SimulatedBridge::setBackInAdsSwitch(int value) {
    report({"setBackInAdsSwitch", {value}});
}

void SimulatedBridge::trackEventCust(const std::string& name, const std::string& action,
                                     const std::string& label, const std::string& value) {
    report({"trackEventCust", {name, action, label, value}});
}

void SimulatedBridge::trackSection(int sectionID) {
    report({"trackSection", {sectionID}});
}

void SimulatedBridge::trackSectionTime(int sectionID, int seconds) {
    report({"trackSectionTime", {sectionID, seconds}});
}

void SimulatedBridge::trackCoin(const std::string& key, int number) {
    report({"trackCoin", {key, number}});
}

void SimulatedBridge::trackCoinCost(int sectionID, int coins) {
    report({"trackCoinCost", {sectionID, coins}});
}

void SimulatedBridge::trackExtraWord(int sectionID, int count) {
    report({"trackExtraWord", {sectionID, count}});
}

void SimulatedBridge::levelBegin(const std::string& sectionID) {
    // The section is a string here, so it appears in quotes, unlike the number in `trackSection`.
    report({"levelBegin", {sectionID}});
}

void SimulatedBridge::levelFinish(const std::string& sectionID) {
    report({"levelFinish", {sectionID}});
}

void SimulatedBridge::switchNotification(bool on) {
    report({"switchNotification", {on}});
}

void SimulatedBridge::gotoTheSetting() {
    report({"gotoTheSetting"});
}

void SimulatedBridge::loginFacebook() {
    report({"loginFacebook"});
}

void SimulatedBridge::shareFacebook(const std::string& url, const std::string& text) {
    report({"shareFacebook", {url, text}});
}

void SimulatedBridge::showImagePicker() {
    // Nothing is picked here. It is for whoever handles the report to supply a picture.
    report({"showImagePicker"});
}

}  // namespace host
