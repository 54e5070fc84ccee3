/*
 * Translates between the game's structs and the named fields of the message schemas. The build
 * functions list names with values and leave the encoding to Schemas. The decode functions let
 * Schemas parse the bytes, then pick fields by name and check their ranges. The schemas have to be
 * registered first: without them a request encodes to an empty text and a reply decodes to
 * nothing.
 */
#include "online/MessageCodec.h"

#include <fmt/core.h>

#include "core/BuildSettings.h"
#include "core/Date.h"
#include "core/Log.h"
#include "online/Schemas.h"

namespace glyphora {

namespace {

/// The start of the year 9999. Later moments have no date number.
constexpr std::int64_t kLatestServerTime = 253'370'764'800;
constexpr const char* kNoVersion = "0";

// Numbers arrive as 64 bits, whatever their width in the schema. The range check comes before the
// narrowing, so with a 32-bit int 3'000'000'000 gives nothing instead of a wrapped negative
// number.
std::optional<int> intOf(const MessageFields& message, const std::string& name) {
    const auto number = message.get<std::int64_t>(name);
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

// A missing code becomes 0, which is not `kSuccess`, so such a reply counts as failed. A time out
// of range is dropped alone and the code stays: 1'700'000'000'000, a time in milliseconds, lies
// above the limit and is skipped.
ReplyStatus statusOf(const MessageFields& message) {
    ReplyStatus status{intOf(message, "code").value_or(0), message.get<std::int64_t>("serverTime")};
    if (status.serverTime && (*status.serverTime < 0 || *status.serverTime > kLatestServerTime)) {
        cclog(fmt::format("serverTime skipped: {} is no time in seconds", *status.serverTime));
        status.serverTime.reset();
    }
    return status;
}

}  // namespace

MessageCodec::MessageCodec() : _pSchemas(std::make_unique<Schemas>()) {}

// Defined here because the header only forward-declares Schemas, and deleting it through the
// unique_ptr needs the complete type.
MessageCodec::~MessageCodec() = default;

void MessageCodec::registProtobuf() {
    for (const char* file : {"Game.pb", "GameLog.pb", "Ad.pb", "Gold.pb"}) _pSchemas->registerFile(file);
}

std::string MessageCodec::buildGameInfo(std::int64_t uid, const std::string& fid, kType::kNetAct act) const {
    return _pSchemas->encode(requestMessageNameGameInfo, {{{"uid", uid},
                                                           {"fid", fid},
                                                           {"version", buildSettings().APPVersion},
                                                           {"syncTime", deviceTime()},
                                                           {"act", static_cast<int>(act)}}});
}

std::string MessageCodec::buildLog(const std::vector<std::string>& lines) const {
    return _pSchemas->encode(requestMessageNameLog, {{{"time", deviceTime()}, {"data", lines}}});
}

std::string MessageCodec::buildADSRequest(std::int64_t uid) const {
    return _pSchemas->encode(requestMessageAdRequest,
                             {{{"country", ""}, {"uid", uid}, {"version", buildSettings().APPVersion}}});
}

std::string MessageCodec::buildCoinRequest() const {
    return _pSchemas->encode(requestMessageCoinRequest,
                             {{{"country", ""}, {"version", buildSettings().APPVersion}}});
}

std::optional<Result> MessageCodec::decodeResult(const std::string& bytes) const {
    const auto message = _pSchemas->decode(responseMessageNameResult, bytes);
    if (!message) return std::nullopt;

    Result result{statusOf(*message)};
    // Encoders that leave zeros out send no act for `getUid`.
    result.act = static_cast<kType::kNetAct>(intOf(*message, "info.act").value_or(0));
    // An empty optional compares less than any number, so this one test turns away an absent uid
    // as well as 0 and negative ones.
    if (const auto uid = message->get<std::int64_t>("info.uid"); uid > 0) result.uid = uid;
    // An absent version passes both comparisons, as an empty optional differs from any text, but
    // it then only assigns empty to a field that is empty already.
    if (const auto version = message->get<std::string>("info.version");
        version != kNoVersion && version != "") {
        result.version = version;
    }
    return result;
}

std::optional<ReplyStatus> MessageCodec::decodeLogResponse(const std::string& bytes) const {
    const auto message = _pSchemas->decode(responseMessageNameLog, bytes);
    if (!message) return std::nullopt;
    return statusOf(*message);
}

std::optional<AdResponse> MessageCodec::decodeAdResponse(const std::string& bytes) const {
    const auto message = _pSchemas->decode(responseMessageAdResponse, bytes);
    if (!message) return std::nullopt;

    AdResponse response;
    for (const auto& [key, value] : message->fields) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            response.push_back({key, *text});
        } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
            response.push_back({key, *texts});
        } else if (const auto number = intOf(*message, key)) {
            response.push_back({key, *number});
        }
    }
    return response;
}

std::optional<GoldResponse> MessageCodec::decodeGoldResponse(const std::string& bytes) const {
    const auto message = _pSchemas->decode(responseMessageCoinResponse, bytes);
    if (!message) return std::nullopt;
    // An absent field stays empty, which responseCoinInfo takes as no change to that reward.
    return GoldResponse{.initGold = intOf(*message, "initGold"),
                        .videoGold = message->get<std::string>("videoGold"),
                        .extraWords = message->get<std::string>("extraWords"),
                        .dailyBonus = message->get<std::string>("dailyBonus")};
}

}  // namespace glyphora
