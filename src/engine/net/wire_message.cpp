/*
 * Turns a message into MessagePack bytes and back, with a JSON value as the step between. Decoding
 * demands a kind with a known name and parameters that are an object or null, and throws
 * MessageError otherwise.
 */
#include "engine/net/wire_message.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/net/message_json.h"

namespace muster {
namespace {

bool IsInt32(const MessageJson& value) {
    // Unsigned numbers are tested as such, because the largest 64-bit one would turn into -1 when
    // read as signed and pass for an int.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

bool IsArrayOf(const MessageJson& value, bool (*isElement)(const MessageJson&)) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isElement);
}

bool IsText(const MessageJson& value) {
    return value.is_string();
}

/// Nothing for a value of a type that the protocol does not have.
std::optional<KeyValues::Value> ToValue(const MessageJson& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (IsInt32(value)) return value.get<int>();
    if (IsText(value)) return value.get<std::string>();
    // An empty array already passes this test, so it becomes a list of integers and never reaches
    // the test for texts.
    if (IsArrayOf(value, IsInt32)) return value.get<std::vector<int>>();
    if (IsArrayOf(value, IsText)) return value.get<std::vector<std::string>>();
    return std::nullopt;
}

}  // namespace

std::string WireMessage::Encode() const {
    // The parameters start as an empty object, so a message without any still carries an object
    // and not null.
    MessageJson message{{"kind", EnumName(kind)}, {"cmd", cmd}, {"room", room}, {"params", MessageJson::object()}};
    for (const auto& [key, value] : params.Entries()) {
        message["params"][key] = std::visit([](const auto& held) { return MessageJson(held); }, value);
    }
    std::string bytes;
    MessageJson::to_msgpack(message, bytes);
    return bytes;
}

WireMessage WireMessage::Decode(std::string_view bytes) {
    const MessageJson json = ParsePackedMessage(bytes);
    const auto kind = EnumFromName<WireKind>(TextOf(Member(json, "kind")));
    const MessageJson& params = OptionalMember(json, "params");
    if (!kind || !(params.is_object() || params.is_null())) throw MessageError("not a game-server message");

    WireMessage message{*kind, TextOf(OptionalMember(json, "cmd")), TextOf(OptionalMember(json, "room"))};
    for (const auto& [key, held] : params.items()) {
        // A value of another type, such as a fraction or a nested object, is left out, and the
        // rest of the message stands. Null parameters have no items, so the loop does nothing.
        if (auto value = ToValue(held)) message.params.Put(key, std::move(*value));
    }
    return message;
}

}  // namespace muster
