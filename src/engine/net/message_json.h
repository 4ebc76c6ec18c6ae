#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace muster {

/// JSON that keeps the order of its members.
using MessageJson = nlohmann::ordered_json;

/// A message from outside is not what it should be. The text never quotes the message, which may hold a secret.
class MessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Read a message from outside. They throw MessageError for one that is malformed, or nested so deeply or with an
/// object so large that working on it could overflow the stack or stall a frame.
MessageJson ParseJsonMessage(std::string_view text);
MessageJson ParsePackedMessage(std::string_view messagePack);

/// The member `key` of `object`; throws MessageError when there is none.
const MessageJson& Member(const MessageJson& object, std::string_view key);

/// The member `key` of `object`, or a null value.
const MessageJson& OptionalMember(const MessageJson& object, std::string_view key);

/// The characters of a string; the empty text for a value of any other type.
std::string TextOf(const MessageJson& value);

/// The compact JSON text of a value.
std::string Printed(const MessageJson& value);

}  // namespace muster
