#include "online/backend/without_hash.h"

#include <boost/algorithm/string/erase.hpp>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/net/message_json.h"
#include "state/backend/server_data.h"

namespace muster {
namespace {

/// Only so many of a message's own hashes are also looked for in the rest of it, which bounds the work.
constexpr size_t kMaxSecrets = 4;

void BlankHashes(MessageJson& value, std::set<std::string>& secrets) {
    if (!value.is_structured()) return;
    if (const auto hash = value.find("hash"); hash != value.end()) {
        if (secrets.size() < kMaxSecrets) secrets.insert(TextOf(*hash));
        *hash = "";
    }
    for (MessageJson& member : value) BlankHashes(member, secrets);
}

}  // namespace

std::string WithoutHash(const std::string& message) {
    std::set<std::string> secrets{ServerData::Current().HashId};
    std::string text;
    try {
        MessageJson json = ParseJsonMessage(message);
        BlankHashes(json, secrets);
        text = Printed(json);
    } catch (const MessageError&) {
        // There is no telling where a hash ends in a broken message.
        text = message.substr(0, message.find("hash"));
    }
    for (const std::string& secret : secrets) boost::erase_all(text, secret);
    return text;
}

}  // namespace muster
