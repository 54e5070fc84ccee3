/*
 * Runs each download as a job with two stages, an HTTP transfer and then unpacking on a separate
 * thread. `poll` lets HTTP move on first and then has each job report, so progress, installation
 * and the final callback happen on the polling thread. A failure at either stage, or while
 * installing, ends up in `_failure`, which decides between the error and the success callback.
 */
#include "host/ZipDownloader.h"

#include <fmt/core.h>

#include <future>
#include <optional>

#include "host/ZipUnpacker.h"

namespace host {

using namespace platform;

namespace {

constexpr int kStatusOk = 200;
constexpr int kComplete = 100;

// Trailing slashes are cut so that the staging folder lies beside the target and not in it:
// "packs/a/" with number 3 gives "packs/a.incoming-3".
std::string stagingFolderBeside(const std::string& folder, int number) {
    return fmt::format("{}.incoming-{}", folder.substr(0, folder.find_last_not_of('/') + 1), number);
}

}  // namespace

class ZipDownloader::Job {
public:
    Job(DownloadRequest request, int number, CurlHttp& http)
        : _request(std::move(request)), _unpacker(stagingFolderBeside(_request.folder, number)) {
        _pFetch = http.send({.url = _request.url, .timeoutMs = 0},
                            {.maxBytes = ZipUnpacker::kMaxBytes,
                             .connectTimeoutSeconds = _request.connectTimeoutSeconds,
                             .onProgress = [this](int percent) { _nPercent = percent; }},
                            [this](const HttpResponse& response) { startUnpacking(response); });
    }
    // Runs before the members are destroyed, so the wait for the thread ends when the unpacker
    // next checks its token, not after the whole archive.
    ~Job() { _stop.request_stop(); }

    /// Runs the callback that is due, if any, and says whether it was the last.
    bool report(Diagnostics& diagnostics) {
        // Progress takes a round of its own, which keeps a call to at most one callback. Success
        // thus comes no earlier than the round after 100 percent was reported. A percentage that
        // has not risen is not repeated.
        if (_nPercent > _nReportedPercent && _request.onProgress) {
            _nReportedPercent = _nPercent;
            _request.onProgress(_nPercent);
            return false;
        }
        if (!_failure && !isUnpacked()) return false;
        if (!_failure) install();
        if (_failure) {
            diagnostics.print(fmt::format("the download of {} failed: {}", _request.url, _failure->what()));
            if (_request.onError) _request.onError(_failure->kind);
        } else if (_request.onSuccess) {
            _request.onSuccess();
        }
        return true;
    }

private:
    void startUnpacking(const HttpResponse& response) {
        if (response.status != kStatusOk) {
            _failure.emplace(DownloadError::kNetwork, response.status == 0
                                                          ? response.error
                                                          : fmt::format("status {}", response.status));
            return;
        }
        _nPercent = kComplete;
        // The reply lives as long as `_pFetch`, so the thread can read it in place.
        _unpacking = std::async(std::launch::async,
                                [this, &response] { _unpacker.unpack(response.body, _stop.get_token()); });
    }

    bool isUnpacked() const {
        // The future is invalid until the reply has arrived, and waiting on an invalid one is
        // undefined, so `valid` is asked first. Waiting for zero seconds only polls.
        return _unpacking.valid() &&
               _unpacking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void install() {
        try {
            // `get` rethrows here what the thread threw, so errors from unpacking and from
            // installing share one handler.
            _unpacking.get();
            _unpacker.install(_request.folder);
        } catch (const UnpackError& error) {
            _failure = error;
        }
    }

    DownloadRequest _request;
    ZipUnpacker _unpacker;
    std::unique_ptr<Transfer> _pFetch;
    int _nPercent = 0;
    int _nReportedPercent = 0;
    std::optional<UnpackError> _failure;
    std::stop_source _stop;
    std::future<void> _unpacking;  ///< Last, because destroying it waits for the thread that uses the rest.
};

std::unique_ptr<Transfer> ZipDownloader::download(DownloadRequest request) {
    // The number rises with every download, so two running at once into the same folder still get
    // separate staging folders.
    return _tJobs.add(std::make_shared<Job>(std::move(request), ++_nStarted, _http));
}

void ZipDownloader::poll() {
    _http.poll();
    _tJobs.advance([this](Job& job) { return job.report(_diagnostics); });
}

}  // namespace host
