#pragma once

#include "online/game_server/zone_connection.h"

namespace muster {

class Army_Manager;
class ConnectionScreen;
class InternetValidator;
class NameView;

/// Registers the player's name with the game server, and stores the PvP code and the trophies that it answers with.
class SetUsernameConnection : public ZoneConnection {
public:
    SetUsernameConnection();

    NameView* uimanager = nullptr;
    Army_Manager* army_Manager = nullptr;
    const InternetValidator* internetValidator = nullptr;
    const ConnectionScreen* connectionScreen = nullptr;

    void Connect(const std::string& name);

private:
    void OnLogin(int userId) override;
    void OnExtensionResponse(const std::string& cmd, const KeyValues& params) override;
    void OnFailure() override;
    void OnRegistered(const KeyValues& params);
    void OnRefused(int code);
};

}  // namespace muster
