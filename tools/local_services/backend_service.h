#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/data.h"
#include "engine/core/date_time.h"
#include "engine/net/conversation.h"
#include "engine/net/message_json.h"
#include "local_services/account_book.h"
#include "local_services/tokens.h"

namespace muster::local_services {

/// The stand-in backend: it creates accounts, logs them in and answers the requests that the game sends
/// (docs/backend.md). The login sockets and the game socket share its one port.
class BackendService {
public:
    BackendService(AccountBook& book, Tokens tokens, std::function<DateTime()> clock);

    std::shared_ptr<Conversation> NewConversation();

    /// The port that a login reply names for the game socket. Set before the service's listener accepts anyone.
    int port = 0;

private:
    class Visit;

    MessageJson Login(const std::string& target);
    std::string CreateAccount(const std::string& country);
    /// The account whose id and current hash the target holds; empty if there is none.
    std::string Admit(const std::string& target) const;
    MessageJson Answer(const std::string& id, const MessageJson& request);
    MessageJson ChangeAccount(const std::string& id, const std::string& action, const MessageJson& data);
    MessageJson CompleteChallenge(const std::string& id, const MessageJson& data);
    MessageJson User(const std::string& id) const;
    MessageJson Users() const;

    AccountBook& book;
    Tokens tokens;
    std::function<DateTime()> clock;
    DataNode settings;
    /// The hash of each account's latest login.
    std::map<std::string, std::string> hashes;
};

}  // namespace muster::local_services
