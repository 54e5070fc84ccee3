/*
 * Carries out HTTP requests on the caller's thread through one libcurl multi handle. `send`
 * creates a job and attaches it, and `poll` moves all transfers on without waiting. Finished
 * transfers first store their response, and the callbacks run afterwards, in a separate pass over
 * the jobs. Nothing proceeds or is reported unless `poll` is called regularly.
 */
#include "host/CurlHttp.h"

#include <curl/curl.h>

#include <optional>

#include "host/Owned.h"
#include "host/WebAddress.h"

namespace host {

using platform::HttpRequest;
using platform::HttpResponse;

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 20;
constexpr long kBufferBytes = 256 << 10;

}  // namespace

// Shared by the jobs, so the handle lasts until the last of them has detached. `running` counts
// the attached transfers.
struct CurlHttp::Multi {
    Owned<CURLM, curl_multi_cleanup> handle{curl_multi_init()};
    int running = 0;
};

class CurlHttp::Job {
public:
    Job(std::shared_ptr<Multi> multi, const HttpRequest& request, Options options, Completion done)
        : _pMulti(std::move(multi)), _options(std::move(options)), _done(std::move(done)) {
        if (!isWebAddress(request.url)) {
            // The refusal is stored, not reported here, so the caller hears of it from `poll` like
            // any other result. Such a job has no curl handle and does not count as running.
            _response = HttpResponse{.error = "not an http or https address"};
            return;
        }
        _pEasy.reset(curl_easy_init());
        describe(request);
        setLimits();
        curl_multi_add_handle(_pMulti->handle.get(), _pEasy.get());
        ++_pMulti->running;
    }
    ~Job() { disconnect(); }

    // Takes the result by value, because curl's message does not survive the removal of its handle
    // in `disconnect`.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_pEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        // This says only that the exchange worked: a 404 arrives here too, with its status and
        // body.
        if (result == CURLE_OK) {
            _response = HttpResponse{static_cast<int>(status), std::move(_strBody)};
        } else {
            // Only `receive` refuses to write.
            const bool tooLarge = result == CURLE_WRITE_ERROR;
            _response =
                HttpResponse{.error = tooLarge ? "the reply is too large" : curl_easy_strerror(result)};
        }
        disconnect();
    }

    /// Runs the callback that is due, if any, and says whether it was the last.
    bool report() {
        if (!_response) {
            reportProgress();
            return false;
        }
        if (_done) _done(*_response);
        return true;
    }

private:
    // curl reads the value as a variadic argument, so its type must be exactly the one the option
    // expects, hence the `long` casts.
    void set(CURLoption option, auto value) { curl_easy_setopt(_pEasy.get(), option, value); }

    // Curl keeps the address of this job for its callbacks, so a job must not move once it is
    // described.
    void describe(const HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        // The size is set first, because it tells curl how many bytes to copy. The copy is needed
        // as the request may be gone before the transfer ends.
        if (request.method == HttpRequest::Method::kPost) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        for (const std::string& header : request.headers) {
            // Appending returns the head of the list, so ownership is given up before the call and
            // taken back after it. Curl does not copy the list, which is why it is a member.
            _pHeaders.reset(curl_slist_append(_pHeaders.release(), header.c_str()));
        }
        set(CURLOPT_HTTPHEADER, _pHeaders.get());
        set(CURLOPT_USERAGENT, "Glyphora");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
        set(CURLOPT_BUFFERSIZE, kBufferBytes);
        set(CURLOPT_WRITEFUNCTION, &Job::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
    }

    // The protocols are limited for redirects as well, since a server chooses where those lead. A
    // transfer that stays below one byte a second for `kStallSeconds` is given up.
    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(_options.connectTimeoutSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        // Abandoning a request must not wait for its name lookup.
        set(CURLOPT_QUICK_EXIT, 1L);
        // Parsing the whole bundle of authorities takes several frames; their folder is read as needed.
        if (curl_version_info(CURLVERSION_NOW)->capath) set(CURLOPT_CAINFO, static_cast<char*>(nullptr));
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        Job& job = *static_cast<Job*>(context);
        // Returning less than `count` makes curl stop with a write error. A reply of exactly
        // `maxBytes` still passes.
        if (job._strBody.size() + count > job._options.maxBytes) return 0;
        job._strBody.append(bytes, count);
        return count;
    }

    void reportProgress() {
        curl_off_t total = 0;
        curl_easy_getinfo(_pEasy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Without a known length the total is not positive, and there is no percentage to give.
        if (!_options.onProgress || total <= 0) return;
        const auto percent = static_cast<int>(_strBody.size() * 100 / total);
        // Reports only a rise, so each percentage comes at most once and 0 never does. With 300 of
        // 1200 bytes it is 25.
        if (percent <= _nPercent) return;
        _nPercent = percent;
        _options.onProgress(percent);
    }

    // Runs after a finished transfer and again from the destructor. The test lets `running` fall
    // only once per job, and the handle leaves the multi handle before it is freed.
    void disconnect() {
        if (!_pEasy) return;
        curl_multi_remove_handle(_pMulti->handle.get(), _pEasy.get());
        --_pMulti->running;
        _pEasy.reset();
    }

    std::shared_ptr<Multi> _pMulti;
    Options _options;
    Completion _done;
    Owned<curl_slist, curl_slist_free_all> _pHeaders;
    Owned<CURL, curl_easy_cleanup> _pEasy;
    std::string _strBody;
    int _nPercent = 0;
    std::optional<HttpResponse> _response;
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _pMulti = std::make_shared<Multi>();
}

std::unique_ptr<platform::Transfer> CurlHttp::send(HttpRequest request, Completion done) {
    return send(std::move(request), {}, std::move(done));
}

std::unique_ptr<platform::Transfer> CurlHttp::send(HttpRequest request, Options options, Completion done) {
    return _tJobs.add(std::make_shared<Job>(_pMulti, request, std::move(options), std::move(done)));
}

bool CurlHttp::isWaitingForServer() const {
    return _pMulti->running > 0;
}

void CurlHttp::poll() {
    // Jobs refused for their address are not counted here, but `advance` below still reports them.
    if (isWaitingForServer()) {
        int left = 0;
        curl_multi_perform(_pMulti->handle.get(), &left);
        while (const CURLMsg* message = curl_multi_info_read(_pMulti->handle.get(), &left)) {
            // This is the job's own address, stored by `describe`.
            void* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            static_cast<Job*>(job)->finish(message->data.result);
        }
    }
    // Callbacks wait until curl's messages are read, so one that sends or abandons a request
    // cannot disturb that loop.
    _tJobs.advance([](Job& job) { return job.report(); });
}

}  // namespace host
