#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
    enum class Method { kGet, kPost };

    Method method = Method::kGet;
    std::string url;
    std::vector<std::string> headers;  ///< "Name: value"
    std::string body;
    int timeoutMs = 2000;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no reply came; `error` then says why.
    std::string body;
    std::string error;
};

/// A request or a download under way. Destroying it abandons it: none of its callbacks runs afterwards.
/// It may be destroyed inside its own callback.
class Transfer {
public:
    virtual ~Transfer() = default;
};

/// Never blocks. Callbacks run inside `poll` only, which the frame loop calls once a frame.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    [[nodiscard]] virtual std::unique_ptr<Transfer> send(HttpRequest request, Completion done) = 0;
    virtual void poll() = 0;
    virtual bool isBusy() const = 0;
};

enum class DownloadError { kNetwork, kCreateFile, kUncompress };

struct DownloadRequest {
    std::string url;
    std::string folder;
    int connectTimeoutSeconds = 3;
    std::function<void(int percent)> onProgress;
    std::function<void()> onSuccess;
    std::function<void(DownloadError)> onError;
};

/// Fetches a zip archive and unpacks it into a folder, all of it or nothing. Exactly one of `onSuccess`
/// and `onError` ends a download. Callbacks run inside `poll` only.
class Downloader {
public:
    virtual ~Downloader() = default;

    [[nodiscard]] virtual std::unique_ptr<Transfer> download(DownloadRequest request) = 0;
    virtual void poll() = 0;
    virtual bool isBusy() const = 0;
};

}  // namespace platform
