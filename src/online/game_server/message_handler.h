#pragma once

#include <string>

#include "engine/scene/component.h"

namespace muster {

class ConnectionScreen;
class KeyValues;
class MultiplayerController;
struct TroopRoster;

/// Reads the messages of the match room.
class MessageHandler : public Component {
public:
    explicit MessageHandler(const TroopRoster& roster) : roster(roster) {}

    MultiplayerController* multiplayerController = nullptr;
    ConnectionScreen* connectionScreen = nullptr;

    /// Announces the player in the room that was just joined.
    void Begin();

    /// Starts the battle when the message describes the opponent. Throws MessageError, having changed nothing, when
    /// that description cannot be used.
    void HandleMessage(const std::string& e, const KeyValues& objIn);

private:
    const TroopRoster& roster;
};

}  // namespace muster
