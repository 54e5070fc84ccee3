#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A request as the server received it.
struct Request {
    std::string method;
    std::string path;    ///< Decoded, without the query.
    std::string target;  ///< As it was sent, with the query.
    std::string contentType;
    std::string body;
};

/// What the server does with a request, as in `{.body = "ok"}`, `{.status = 500}` or `Reply::never()`.
struct Reply {
    enum class Delivery {
        kWhole,
        kCutOff,  ///< The connection closes halfway through the body.
        kHeld,    ///< Nothing is sent until the server's `release`.
    };

    int status = 200;
    std::string body;
    Delivery delivery = Delivery::kWhole;
    std::string location;  ///< For a redirect.

    static Reply late(std::string body) { return {.body = std::move(body), .delivery = Delivery::kHeld}; }
    static Reply never() { return late(""); }
    static Reply cutOff(std::string body) { return {.body = std::move(body), .delivery = Delivery::kCutOff}; }
    /// A success whose body is neither text nor any message or archive.
    static Reply garbage() { return {.body = std::string(64, '\xff')}; }
};

/// An HTTP server on a free port of this machine. A path that it was not told about gets a 404.
class LoopbackServer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// `path` begins with "/" or is empty.
    std::string url(const std::string& path = "") const;

    /// Sets or replaces the answer for a path, whatever the method.
    void answer(const std::string& path, Reply reply);
    void answerWith(const std::string& path, Handler handler);
    /// Lets the held replies go, and holds no later one.
    void release();

    std::vector<Request> requests() const;
    std::vector<Request> requests(const std::string& path) const;

private:
    class Server;

    std::unique_ptr<Server> _pServer;
};

}  // namespace support
