#include "engine/net/message_json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

namespace muster {
namespace {

constexpr size_t kMaxDepth = 32;
constexpr size_t kMaxMembers = 1024;

/// Walks a message without building it, and stops where it is malformed or over a limit.
class LimitCheck final : public MessageJson::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return false; }
    bool key(string_t&) override { return ++members.back() <= kMaxMembers; }
    bool start_object(size_t) override { return Enter(); }
    bool start_array(size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t, const std::string&, const MessageJson::exception&) override { return false; }

private:
    bool Enter() {
        members.push_back(0);
        return members.size() <= kMaxDepth;
    }

    bool Leave() {
        members.pop_back();
        return true;
    }

    /// For each open object or array, the keys seen in it.
    std::vector<size_t> members;
};

void CheckLimits(std::string_view message, MessageJson::input_format_t format) {
    LimitCheck check;
    if (!MessageJson::sax_parse(message, &check, format)) throw MessageError("malformed or oversized message");
}

}  // namespace

MessageJson ParseJsonMessage(std::string_view text) {
    CheckLimits(text, MessageJson::input_format_t::json);
    return MessageJson::parse(text);
}

MessageJson ParsePackedMessage(std::string_view messagePack) {
    CheckLimits(messagePack, MessageJson::input_format_t::msgpack);
    return MessageJson::from_msgpack(messagePack);
}

const MessageJson& Member(const MessageJson& object, std::string_view key) {
    const auto found = object.find(std::string(key));
    if (found == object.end()) throw MessageError(fmt::format("missing member \"{}\"", key));
    return *found;
}

const MessageJson& OptionalMember(const MessageJson& object, std::string_view key) {
    static const MessageJson kNull;
    const auto found = object.find(std::string(key));
    return found == object.end() ? kNull : *found;
}

std::string TextOf(const MessageJson& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

std::string Printed(const MessageJson& value) {
    return value.dump(-1, ' ', false, MessageJson::error_handler_t::replace);
}

}  // namespace muster
