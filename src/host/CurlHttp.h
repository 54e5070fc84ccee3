#pragma once

#include "host/TransferList.h"

namespace host {

/// HTTP through libcurl's multi interface. It speaks http and https only, also when redirected, verifies
/// certificates, and fails a reply that outgrows its limit.
class CurlHttp : public platform::Http {
public:
    static constexpr std::size_t kMaxReplyBytes = 8 << 20;

    /// What a long transfer needs beyond an `HttpRequest`.
    struct Options {
        std::size_t maxBytes = kMaxReplyBytes;
        int connectTimeoutSeconds = 0;  ///< 0 leaves it to the request's time-out.
        std::function<void(int percent)> onProgress;
    };

    CurlHttp();

    std::unique_ptr<platform::Transfer> send(platform::HttpRequest request, Completion done) override;
    /// A request whose `timeoutMs` is 0 may take any time, as long as it does not stall.
    /// The response that `done` is given stays valid for as long as the transfer is held.
    [[nodiscard]] std::unique_ptr<platform::Transfer> send(platform::HttpRequest request, Options options,
                                                           Completion done);
    void poll() override;
    bool isBusy() const override { return !_tJobs.isEmpty(); }
    /// Whether a request is out on the network. One that failed before it left does not count.
    bool isWaitingForServer() const;

private:
    class Job;
    struct Multi;

    std::shared_ptr<Multi> _pMulti;  ///< Shared with the jobs, whose transfers may outlive this client.
    TransferList<Job> _tJobs;
};

}  // namespace host
