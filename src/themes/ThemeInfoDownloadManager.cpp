/*
 * Asks the server for theme resources and downloads the highest version on offer when it differs
 * from the stored one. Control runs from checkThemeUpdate() through onReply() to
 * startDownloadTask(). The chosen package stays in _resource, so that onError() can start the same
 * download again. Its version is saved only on success, so after a failure the next check still
 * reports the old one.
 */
#include "themes/ThemeInfoDownloadManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/BuildSettings.h"
#include "core/LiteralValue.h"
#include "core/Log.h"
#include "core/Text.h"
#include "online/HttpSingleton.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

using Json = nlohmann::json;

constexpr int kMostAttempts = 10;

std::nullopt_t malformed() {
    cclog("The theme server's reply is malformed");
    return std::nullopt;
}

}  // namespace

std::optional<ThemeResource> maxResource(const std::string& reply) {
    // With exceptions turned off, invalid text gives a discarded value, on which find() returns
    // end(). Bad JSON and a missing "res" thus take the same way out.
    const Json document = Json::parse(reply, nullptr, false);
    const auto offers = document.find("res");
    if (offers == document.end() || !offers->is_object()) return malformed();

    double highest = 0;
    for (const auto& offer : offers->items()) {
        // Versions compare as decimal numbers, not part by part: of "1.2" and "1.10" the first is
        // higher, since the second reads as 1.1.
        const auto version = parseNumber<double>(offer.key());
        if (!version || !std::isfinite(*version)) return malformed();
        highest = std::max(highest, *version);
    }
    // The number is turned back into text to find its entry, so a key spelled differently from
    // that text yields nothing. A highest of 0 means that no positive version was offered.
    const std::string version = transformTableToStr(highest);
    const auto file = offers->find(version);
    if (highest == 0 || file == offers->end()) return std::nullopt;
    if (!file->is_string()) return malformed();
    return ThemeResource{version, file->get<std::string>()};
}

void ThemeInfoDownloadManager::clearCache() {
    cclog("ThemeInfoDownload+++++++++ clearCache");
    _pAssetsManager.reset();
}

void ThemeInfoDownloadManager::checkThemeUpdate() {
    clearCache();
    const Json request = {{"app", buildSettings().APPVersion}, {"res", saveManager()._nThemeResourceVersion}};
    // The `replace` handler substitutes invalid UTF-8, where the default one would throw.
    const std::string body = request.dump(-1, ' ', false, Json::error_handler_t::replace);
    cclog("check theme:" + body);
    HttpSingleton::getInstance().send(HttpSingleton::Method::kPost, buildSettings().themeUpdateUrl, body,
                                      [this](const HttpSingleton::Reply& reply) {
                                          if (reply) onReply(*reply);
                                      });
}

void ThemeInfoDownloadManager::onReply(const std::string& reply) {
    cclog("RequestGet = resposnse：" + reply);
    const std::optional<ThemeResource> newest = maxResource(reply);
    // A lower version counts too: the server may take a package back.
    if (!newest || newest->version == saveManager()._nThemeResourceVersion) return;
    _resource = *newest;
    startDownloadTask();
}

void ThemeInfoDownloadManager::startDownloadTask() {
    const std::string url = buildSettings().themeUpdateDownloadUrl + "/" + _resource.file;
    cclog("beging download theme config:" + url);
    const auto onSuccess = [this] {
        cclog("ThemeInfoDownload+++++++++ success ");
        saveManager().saveThemeResourceVersion(_resource.version);
        _pAssetsManager.reset();
    };
    _pAssetsManager = platform::services().downloader.download({
        .url = url,
        .folder = cst::helpFunc().createDownloadDir(),
        .onSuccess = onSuccess,
        .onError = [this](platform::DownloadError error) { onError(error); },
    });
}

void ThemeInfoDownloadManager::onError(platform::DownloadError error) {
    _pAssetsManager.reset();
    // Only network errors count and are retried. With a limit of 10, the ninth such failure starts
    // the tenth download, and the tenth failure ends the attempts.
    if (error == platform::DownloadError::kNetwork && ++_nFailedAttempts < kMostAttempts) startDownloadTask();
}

}  // namespace glyphora
