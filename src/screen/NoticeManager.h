#pragma once

#include <string>

#include "platform/Singleton.h"

namespace glyphora {

/// Puts short notices in the middle of the screen. Each goes by itself, and a later one lies over an earlier.
class NoticeManager : public platform::Singleton<NoticeManager> {
public:
    void showStaticNotice(const std::string& text);
};

}  // namespace glyphora
