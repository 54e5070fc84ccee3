#pragma once

#include "host/CurlHttp.h"
#include "platform/Diagnostics.h"

namespace host {

/// Fetches an archive, unpacks it beside its target on a thread of its own, and moves the files in between
/// two frames once the whole archive has proved good.
class ZipDownloader : public platform::Downloader {
public:
    explicit ZipDownloader(platform::Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

    std::unique_ptr<platform::Transfer> download(platform::DownloadRequest request) override;
    void poll() override;
    bool isBusy() const override { return !_tJobs.isEmpty(); }

private:
    class Job;

    platform::Diagnostics& _diagnostics;
    CurlHttp _http;
    TransferList<Job> _tJobs;
    int _nStarted = 0;
};

}  // namespace host
