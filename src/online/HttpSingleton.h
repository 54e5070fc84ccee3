#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/Network.h"
#include "platform/Singleton.h"

namespace glyphora {

/// Sends the game's HTTP requests, all with one header, one time-out and one test of success. It never
/// blocks. Requests still under way when it is destroyed are dropped, and their callbacks never run.
class HttpSingleton : public platform::Singleton<HttpSingleton> {
public:
    using Method = platform::HttpRequest::Method;
    /// The reply's text. Nothing after a failure: no address, no connection, a time-out, or a status
    /// outside 200 to 206.
    using Reply = std::optional<std::string>;
    using Callback = std::function<void(const Reply&)>;

    /// `params` is the body of a POST and the query of a GET. `callback` runs once, in a later frame; a
    /// screen that passes one has to guard it against its own removal.
    void send(Method method, const std::string& url, std::string params, Callback callback);

private:
    std::list<std::unique_ptr<platform::Transfer>> _tPending;
};

}  // namespace glyphora
