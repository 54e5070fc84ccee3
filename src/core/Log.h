#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"

namespace glyphora {

/// Prints a diagnostic line, and shows it in the on-screen log when that is open. Ignores an empty line.
void cclog(std::string_view line);

/// Keeps the last diagnostic lines for the on-screen log, from the moment that is opened.
class LogManager : public platform::Singleton<LogManager> {
public:
    static constexpr std::size_t kMaxLines = 50;

    /// Is given the lines kept, oldest first, each behind a line break.
    using Listener = std::function<void(const std::string& text)>;

    /// Opens the on-screen log. An empty listener closes it.
    void setListener(Listener listener) { _pListener = std::move(listener); }
    void printScreenLog(std::string_view line);
    /// The next line shows alone.
    void forgetLines() { _tScreenDebugContent.clear(); }

private:
    Listener _pListener;
    std::vector<std::string> _tScreenDebugContent;
};

}  // namespace glyphora
