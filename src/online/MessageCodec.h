#pragma once

#include <memory>

#include "online/Messages.h"
#include "platform/Singleton.h"

namespace glyphora {

class Schemas;

/// Turns requests into Protocol Buffers bytes and replies back into the structs of Messages.h. Each request
/// carries the game's version and the device's time where it has a field for them. Bytes that are no such
/// reply decode to nothing, with a diagnostic line.
class MessageCodec : public platform::Singleton<MessageCodec> {
public:
    MessageCodec();
    ~MessageCodec();

    /// Reads the four schema files. Comes before the first message.
    void registProtobuf();

    std::string buildGameInfo(std::int64_t uid, const std::string& fid, kType::kNetAct act) const;
    std::string buildLog(const std::vector<std::string>& lines) const;
    std::string buildADSRequest(std::int64_t uid) const;
    std::string buildCoinRequest() const;

    std::optional<Result> decodeResult(const std::string& bytes) const;
    std::optional<ReplyStatus> decodeLogResponse(const std::string& bytes) const;
    std::optional<AdResponse> decodeAdResponse(const std::string& bytes) const;
    std::optional<GoldResponse> decodeGoldResponse(const std::string& bytes) const;

private:
    std::unique_ptr<Schemas> _pSchemas;
};

}  // namespace glyphora
