#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace glyphora {

/// A message as its fields' names and values, in the order of the fields' numbers. A field of a nested
/// message is named by its path: "info.uid".
struct MessageFields {
    using Value = std::variant<std::int64_t, std::string, std::vector<std::string>>;

    std::vector<std::pair<std::string, Value>> fields;

    bool operator==(const MessageFields&) const = default;

    /// Nothing when the field is absent or of another kind.
    template <class T>
    std::optional<T> get(const std::string& name) const {
        for (const auto& [key, value] : fields) {
            if (key == name && std::holds_alternative<T>(value)) return std::get<T>(value);
        }
        return std::nullopt;
    }
};

/// The message schemas registered at run time, and the Protocol Buffers wire format. A downloaded package can
/// replace a schema, so a message or field that is missing or of another type is reported and passed over.
class Schemas {
public:
    Schemas();
    ~Schemas();

    /// Registers a compiled schema file, found through the search paths.
    void registerFile(const std::string& name);

    std::string encode(const std::string& messageName, const MessageFields& message);
    /// The fields that the bytes hold, or nothing when they are no such message.
    std::optional<MessageFields> decode(const std::string& messageName, const std::string& bytes);

private:
    struct Registry;

    std::unique_ptr<Registry> _pRegistry;
};

}  // namespace glyphora
