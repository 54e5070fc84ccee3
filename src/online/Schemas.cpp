/*
 * Encodes and decodes messages whose types are known only at run time, from compiled schema files.
 * Registering a file adds its types to a descriptor pool. Encoding and decoding look a type up
 * there by its full name, make an empty message and fill or read it through reflection. Fields of
 * nested messages go by dotted paths such as "info.uid" in both directions. A schema has to be
 * registered before the messages that use it, and after the schemas that it imports.
 */
#include "online/Schemas.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "core/Log.h"
#include "engine/Files.h"

namespace glyphora {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

using Texts = std::vector<std::string>;

bool isSingle(const FieldDescriptor& field, FieldDescriptor::CppType type) {
    return !field.is_repeated() && field.cpp_type() == type;
}

bool isTextList(const FieldDescriptor& field) {
    return field.is_repeated() && field.cpp_type() == FieldDescriptor::CPPTYPE_STRING;
}

/// False when the message has no field of that path that takes such a value.
bool write(Message& message, const std::string& path, const MessageFields::Value& value) {
    // Without a dot, `npos` makes `substr` take the whole path. For "info.uid" the field is
    // "info", and the call repeats with "uid" on the nested message.
    const std::size_t dot = path.find('.');
    const FieldDescriptor* field = message.GetDescriptor()->FindFieldByName(path.substr(0, dot));
    if (!field) return false;

    const auto& access = *message.GetReflection();
    if (dot != std::string::npos) {
        // The type test has to come first, since MutableMessage may be called only on a single
        // message field. It creates the nested message if there is none yet.
        return isSingle(*field, FieldDescriptor::CPPTYPE_MESSAGE) &&
               write(*access.MutableMessage(&message, field), path.substr(dot + 1), value);
    }

    const auto* number = std::get_if<std::int64_t>(&value);
    const auto* text = std::get_if<std::string>(&value);
    const auto* texts = std::get_if<Texts>(&value);
    // Reflection aborts the program when an accessor does not match the field's type, so each
    // setter stands behind a test of the type. A mismatch ends in false, and encode reports it.
    if (number && isSingle(*field, FieldDescriptor::CPPTYPE_INT64)) {
        access.SetInt64(&message, field, *number);
    } else if (number && isSingle(*field, FieldDescriptor::CPPTYPE_INT32)) {
        access.SetInt32(&message, field, static_cast<std::int32_t>(*number));
    } else if (text && isSingle(*field, FieldDescriptor::CPPTYPE_STRING)) {
        access.SetString(&message, field, *text);
    } else if (texts && isTextList(*field)) {
        for (const std::string& item : *texts) access.AddString(&message, field, item);
    } else {
        return false;
    }
    return true;
}

// Both integer widths come out as the 64-bit alternative, so readers need to ask for one type
// only. A bool, an enum or a floating-point field gives nothing, and `read` reports it.
std::optional<MessageFields::Value> valueOf(const Message& message, const FieldDescriptor& field) {
    const auto& access = *message.GetReflection();
    if (isSingle(field, FieldDescriptor::CPPTYPE_INT64)) return access.GetInt64(message, &field);
    if (isSingle(field, FieldDescriptor::CPPTYPE_INT32)) return access.GetInt32(message, &field);
    if (isSingle(field, FieldDescriptor::CPPTYPE_STRING)) return access.GetString(message, &field);
    if (!isTextList(field)) return std::nullopt;

    Texts texts;
    for (int index = 0; index < access.FieldSize(message, &field); ++index) {
        texts.push_back(access.GetRepeatedString(message, &field, index));
    }
    return texts;
}

/// A value sent with the wrong type, such as a text for a number, ends up among the unknown fields.
void reportMistypedFields(const Message& message) {
    const auto& unknown = message.GetReflection()->GetUnknownFields(message);
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor& field = *message.GetDescriptor()->field(index);
        for (int position = 0; position < unknown.field_count(); ++position) {
            if (unknown.field(position).number() != field.number()) continue;
            cclog(fmt::format("{} skipped: it was sent with the wrong type", field.full_name()));
            // One report per field is enough, even if the reply repeats the mistyped value.
            break;
        }
    }
}

void read(const Message& message, const std::string& prefix, MessageFields& result) {
    // Each nested message keeps unknown fields of its own, so the check runs at every level of the
    // recursion.
    reportMistypedFields(message);
    std::vector<const FieldDescriptor*> present;
    // ListFields leaves out fields that are not set. In a schema without field presence that
    // includes a 0 or an empty text, so the caller sees such a value as absent.
    message.GetReflection()->ListFields(message, &present);
    for (const FieldDescriptor* field : present) {
        const std::string path = prefix + field->name();
        if (isSingle(*field, FieldDescriptor::CPPTYPE_MESSAGE)) {
            read(message.GetReflection()->GetMessage(message, field), path + ".", result);
        } else if (auto value = valueOf(message, *field)) {
            result.fields.emplace_back(path, std::move(*value));
        } else {
            cclog(fmt::format("{} skipped: the game reads no field of its type", field->full_name()));
        }
    }
}

}  // namespace

// The order of the members matters: the factory is destroyed before the pool, whose descriptors
// its prototypes refer to. Messages must be gone before either, which holds here because encode
// and decode keep them as locals.
struct Schemas::Registry {
    google::protobuf::DescriptorPool pool;
    google::protobuf::DynamicMessageFactory factory;

    std::unique_ptr<Message> newMessage(const std::string& name) {
        if (const auto* type = pool.FindMessageTypeByName(name)) {
            // The prototype belongs to the factory. `New` makes a separate message that the caller
            // owns.
            return std::unique_ptr<Message>(factory.GetPrototype(type)->New());
        }
        cclog(fmt::format("no registered schema defines {}", name));
        return nullptr;
    }
};

Schemas::Schemas() : _pRegistry(std::make_unique<Registry>()) {}

Schemas::~Schemas() = default;

void Schemas::registerFile(const std::string& name) {
    engine::Files::getInstance().load(name, [this](const std::string& path, const std::string& bytes) {
        google::protobuf::FileDescriptorSet set;
        // Empty bytes parse as a valid set without files, so the count is tested as well.
        bool usable = set.ParseFromString(bytes) && set.file_size() > 0;
        // BuildFile gives null when a file is invalid or imports one that the pool does not hold
        // yet. After the first failure `usable` keeps the remaining files from being built.
        for (const auto& file : set.file()) usable = usable && _pRegistry->pool.BuildFile(file);
        if (!usable) throw engine::ResourceError(path + ": not a compiled message schema");
        return usable;
    });
}

std::string Schemas::encode(const std::string& messageName, const MessageFields& message) {
    const std::unique_ptr<Message> encoded = _pRegistry->newMessage(messageName);
    if (!encoded) return {};
    for (const auto& [path, value] : message.fields) {
        // A field that cannot be written is logged and left out, and the rest of the message is
        // still encoded.
        if (!write(*encoded, path, value)) cclog(fmt::format("{} has no such field: {}", messageName, path));
    }
    return encoded->SerializePartialAsString();
}

std::optional<MessageFields> Schemas::decode(const std::string& messageName, const std::string& bytes) {
    const std::unique_ptr<Message> decoded = _pRegistry->newMessage(messageName);
    if (!decoded) return std::nullopt;
    // The partial form accepts a message that lacks required fields, so only malformed bytes fail
    // here. Missing fields show up later as absent values.
    if (!decoded->ParsePartialFromString(bytes)) {
        cclog(fmt::format("a reply of {} bytes is no {}", bytes.size(), messageName));
        return std::nullopt;
    }
    MessageFields result;
    read(*decoded, "", result);
    return result;
}

}  // namespace glyphora
