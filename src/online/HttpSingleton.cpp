/*
 * Sends each request through the platform's HTTP service and holds its transfer in a list until
 * the response comes. The response handler takes the transfer off the list and passes the caller
 * either the body or nothing. Destroying the list drops what is still under way.
 */
#include "online/HttpSingleton.h"

#include <fmt/core.h>

#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace glyphora {

namespace {

constexpr const char* kContentType = "Content-Type: application/x-protobuf;charset=utf-8";
constexpr int kTimeoutMs = 2000;
constexpr int kFirstSuccess = 200;
constexpr int kLastSuccess = 206;

HttpSingleton::Reply replyOf(const platform::HttpResponse& response, const std::string& url) {
    // Any status from 200 to 206 counts, even with an empty body, so an empty string is a success
    // and differs from no reply.
    if (response.status >= kFirstSuccess && response.status <= kLastSuccess) return response.body;
    platform::services().diagnostics.print(fmt::format("request to \"{}\" failed: status {}{}{}", url,
                                                       response.status, response.error.empty() ? "" : ", ",
                                                       response.error));
    return std::nullopt;
}

}  // namespace

void HttpSingleton::send(Method method, const std::string& url, std::string params, Callback callback) {
    platform::HttpRequest request{
        .method = method, .url = url, .headers = {kContentType}, .timeoutMs = kTimeoutMs};
    if (method == Method::kGet) {
        // Appended as given, so the caller must have encoded the query already.
        request.url += "?" + params;
    } else {
        request.body = std::move(params);
    }

    // The slot is made first so that the handler can capture its position, which stays valid while
    // other requests come and go in the list. The handler erases the slot, so it must not run
    // before `send` has returned and the transfer is stored.
    const auto entry = _tPending.emplace(_tPending.end());
    *entry = platform::services().http.send(
        std::move(request),
        [this, entry, url, callback = std::move(callback)](const platform::HttpResponse& response) {
            // Moved out so that the transfer outlives its slot and is released only after the
            // callback has returned.
            const std::unique_ptr<platform::Transfer> finished = std::move(*entry);
            // Erased before the callback, which may itself send another request.
            _tPending.erase(entry);
            callback(replyOf(response, url));
        });
}

}  // namespace glyphora
