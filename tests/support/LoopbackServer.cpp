/*
 * Runs a real HTTP server on the loopback interface, so that a test can decide what a client
 * receives and see what it sent. The test sets handlers by path, and the server's threads record
 * each request, run the handler for its path and turn the Reply into a response. A mutex guards
 * the handlers and the recorded requests, which both sides use, and an atomic flag holds back
 * replies until release.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBodyType = "application/octet-stream";

void deliver(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.delivery != Reply::Delivery::kCutOff) return response.set_content(reply.body, kBodyType);
    // Announces the full length but writes half of it, then returns false to break off the
    // connection; of 10 bytes the client gets 5. The body is copied into the lambda because it
    // runs after this function has returned.
    response.set_content_provider(reply.body.size(), kBodyType,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

class LoopbackServer::Server {
public:
    Server() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            deliver(replyTo({request.method, request.path, request.target,
                             request.get_header_value("Content-Type"), request.body}),
                    response);
        };
        // A connection kept open would hold up the end of the test.
        http.set_keep_alive_max_count(1);
        http.Get(".*", serve).Post(".*", serve);
        port = http.bind_to_any_port(kHost);
        if (port < 0) throw std::runtime_error("cannot listen on the loopback interface");
        // The port is bound before the thread starts, so url() is valid once construction ends.
        // The loop below waits for the listener because stop() has no effect on a server that is
        // not yet running, and the destructor's join would then never return.
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    Reply replyTo(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests answered with 404 are listed too, and a held one
        // is visible while it waits.
        requests.push_back(request);
        if (!handlers.contains(request.path)) return {.status = 404};
        // The handler is copied and the lock given up before it runs. It may therefore call the
        // server's own methods, or be replaced meanwhile, without a deadlock.
        const Handler handler = handlers[request.path];
        lock.unlock();
        const Reply reply = handler(request);
        // Returns at once when the flag is already true, which is why nothing is held after a
        // release.
        if (reply.delivery == Reply::Delivery::kHeld) released.wait(false);
        return reply;
    }

    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::atomic<bool> released = false;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _pServer(std::make_unique<Server>()) {}

LoopbackServer::~LoopbackServer() {
    // Must come first: a thread still waiting on a held reply would keep the join from finishing.
    release();
    _pServer->http.stop();
    _pServer->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(_pServer->port) + path;
}

void LoopbackServer::answer(const std::string& path, Reply reply) {
    answerWith(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::answerWith(const std::string& path, Handler handler) {
    const std::scoped_lock lock(_pServer->mutex);
    _pServer->handlers[path] = std::move(handler);
}

void LoopbackServer::release() {
    _pServer->released = true;
    _pServer->released.notify_all();
}

std::vector<Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(_pServer->mutex);
    return _pServer->requests;
}

std::vector<Request> LoopbackServer::requests(const std::string& path) const {
    // This call takes the lock and returns a copy, so the filtering needs no lock and leaves the
    // server's record untouched.
    std::vector<Request> matching = requests();
    std::erase_if(matching, [&](const Request& request) { return request.path != path; });
    return matching;
}

}  // namespace support
