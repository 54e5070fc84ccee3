#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Network.h"
#include "platform/Singleton.h"

namespace glyphora {

/// A package of theme resources that the server offers.
struct ThemeResource {
    std::string version;
    std::string file;
};

/// The package of the highest version that the theme server's reply names. Nothing when it names none, and,
/// with a diagnostic line, when it is malformed.
std::optional<ThemeResource> maxResource(const std::string& reply);

/// Fetches the server's newest theme resources in the background, once a run. The player sees nothing of it.
class ThemeInfoDownloadManager : public platform::Singleton<ThemeInfoDownloadManager> {
public:
    void checkThemeUpdate();

private:
    void clearCache();
    void onReply(const std::string& reply);
    void startDownloadTask();
    void onError(platform::DownloadError error);

    ThemeResource _resource;
    std::unique_ptr<platform::Transfer> _pAssetsManager;
    int _nFailedAttempts = 0;
};

}  // namespace glyphora
