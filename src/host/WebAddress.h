#pragma once

#include <strings.h>

#include <string>

namespace host {

/// Whether an address is one of the two kinds that the game may fetch or open: http and https.
inline bool isWebAddress(const std::string& url) {
    const auto hasScheme = [&](const std::string& scheme) {
        return strncasecmp(url.c_str(), scheme.c_str(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) && url.find('\0') == std::string::npos;
}

}  // namespace host
