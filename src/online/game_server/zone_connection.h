#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/net/key_values.h"
#include "engine/scene/component.h"
#include "online/game_server/server_info.h"

namespace muster {

class GameServerClient;
class OnlineMessages;
class PackagesManager;
struct GameServerListeners;

/// One errand on the game server: a new client connects, logs in to a zone as a guest, and a subclass takes it from
/// there. However an errand fails (no connection, a refusal, a broken reply, silence), it ends in a disconnect, a
/// message to the player and `OnFailure`.
class ZoneConnection : public Component {
public:
    OnlineMessages* messages = nullptr;
    const PackagesManager* packagesManager = nullptr;

    /// Ends the errand without a word.
    void Abort();

    void Update() override;

protected:
    explicit ZoneConnection(std::string zoneName) : zoneName(std::move(zoneName)) {}

    /// Closes whichever client came before, and starts the errand.
    void Open();
    /// Whether the errand has started, and has neither reached its end nor lost its client to another errand.
    bool IsUnderWay() const;
    /// Fails the errand unless it ends, or this is called again, within the time.
    void ExpectAnswer(float seconds);
    /// The errand has reached its end; its client stays as it is.
    void Finish() { patience.Stop(); }
    void Fail(std::string_view info);
    /// Fails with the message that belongs to an "ERROR.CODE".
    void Refuse(int code);

    /// The parameters that describe the player's selected army, added to `params`.
    static void PutArmy(KeyValues& params, const std::string& summary);
    /// Stores the trophy counts that the server reports, or throws before storing either.
    static void StoreTrophies(const KeyValues& params);

    virtual void AddListeners(GameServerListeners& /*listeners*/) {}
    virtual void OnLogin(int userId) = 0;
    /// May throw MessageError, which fails the errand.
    virtual void OnExtensionResponse(const std::string& cmd, const KeyValues& params) = 0;
    virtual void OnFailure() = 0;

    const ServerInfo::Server server = ServerInfo().Selected();
    std::shared_ptr<GameServerClient> sfs;

private:
    bool OwnsConnection() const;
    void Take(const std::string& cmd, const KeyValues& params);

    std::string zoneName;
    RoutineHandle patience;
};

}  // namespace muster
