/*
 * Carries out the game's device requests with desktop programs: xdg-open for pages, and zenity or
 * kdialog for choosing a picture. Programs run beside the game, and poll() has to be called
 * regularly to collect their results and drop those that have ended. A picture may come from the
 * chooser or from a dropped file; both go through pickFile(), and the game then fetches it with
 * getPickedImage().
 */
#include "host/DesktopBridge.h"

#include <fmt/core.h>

#include <utility>

#include "host/WebAddress.h"

namespace host {
namespace {

std::unique_ptr<ChildProcess> startFileChooser() {
    const std::string patterns = "*.jpg *.jpeg *.png *.webp *.bmp *.gif *.JPG *.JPEG *.PNG";
    const std::vector<std::string> choosers[] = {
        {"zenity", "--file-selection", "--title=Glyphora", "--file-filter=" + patterns},
        {"kdialog", "--title", "Glyphora", "--getopenfilename", ".", patterns},
    };
    // Tried in order; the first one that starts is used. Its output is kept because the chosen
    // path is printed there.
    for (const auto& command : choosers) {
        if (auto chooser = ChildProcess::start(command, ChildProcess::Output::kKept)) return chooser;
    }
    return nullptr;
}

}  // namespace

DesktopBridge::DesktopBridge(const DeviceModel& model, std::string downloadFolder, std::string deviceID,
                             platform::Canvas& canvas, platform::Diagnostics& diagnostics)
    : SimulatedBridge(model, std::move(downloadFolder), canvas),
      _strDeviceID(std::move(deviceID)),
      _diagnostics(diagnostics) {}

DesktopBridge::~DesktopBridge() {
    closeChooser();
}

void DesktopBridge::poll() {
    std::erase_if(_tLeftRunning, [](const auto& program) { return program->poll().has_value(); });
    if (const auto chosen = _pChooser ? _pChooser->poll() : std::nullopt) {
        // The chooser is taken out of its member first, so closeChooser() inside pickFile() finds
        // nothing left to terminate. The cut removes the final line break: "/a/cat.png\n" becomes
        // "/a/cat.png", and text without one stays whole.
        const std::string printed = std::exchange(_pChooser, nullptr)->output();
        if (*chosen) pickFile(printed.substr(0, printed.rfind('\n')));
    }
}

void DesktopBridge::report(BridgeCall call) {
    _diagnostics.print("device: " + call.text());
}

void DesktopBridge::openURL(const std::string& url) {
    SimulatedBridge::openURL(url);
    openInBrowser(url);
}

void DesktopBridge::shareFacebook(const std::string& url, const std::string& text) {
    SimulatedBridge::shareFacebook(url, text);
    openInBrowser(url);
}

void DesktopBridge::openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) return _diagnostics.print(fmt::format("\"{}\" is no web address to open", url));
    auto browser = ChildProcess::start({"xdg-open", url}, ChildProcess::Output::kDiscarded);
    if (!browser) return _diagnostics.print("There is no xdg-open to open a page with.");
    _tLeftRunning.push_back(std::move(browser));
}

void DesktopBridge::showRewardVideo(int slot) {
    SimulatedBridge::showRewardVideo(slot);
    _bVideoAsked = true;
}

bool DesktopBridge::isShowingVideo() const {
    // The flag stays set after the first request, so from then on the pending result alone
    // decides.
    return _bVideoAsked && getRewardVideoResult() == cst::VideoResult::kPending;
}

void DesktopBridge::showImagePicker() {
    SimulatedBridge::showImagePicker();
    _bPictureWanted = true;
    _strPickedImage.clear();
    // A chooser that is still open serves the new request too.
    if (!_pChooser) _pChooser = startFileChooser();
    if (!_pChooser)
        _diagnostics.print("There is no file chooser (zenity, kdialog); drop a picture on the window.");
}

void DesktopBridge::pickFile(const std::string& path) {
    if (!_bPictureWanted) return;
    _strPickedImage = pickedImageText(path);
    // The request stays open after a bad file, so another one can be dropped or chosen.
    if (_strPickedImage.empty()) return _diagnostics.print(fmt::format("{} is no picture", path));
    _bPictureWanted = false;
    closeChooser();
}

void DesktopBridge::closeChooser() {
    if (!_pChooser) return;
    _pChooser->terminate();
    // Kept until poll() sees that it has ended, so that closing it does not hold up the frame.
    _tLeftRunning.push_back(std::move(_pChooser));
}

std::string DesktopBridge::getPickedImage() {
    // Hands the picture over once; the next call gives an empty string until another is picked.
    return std::exchange(_strPickedImage, {});
}

}  // namespace host
