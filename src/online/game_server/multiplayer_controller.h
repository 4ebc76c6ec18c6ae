#pragma once

#include <string>
#include <vector>

#include "battle/battle_links.h"
#include "engine/scene/component.h"
#include "state/army.h"

namespace muster {

class ArenaView;

/// The other side of an arena match, with an army that has been checked.
struct Opponent {
    std::string name;
    int level = 0;
    /// The rating, which is shown as trophies.
    int elo = 0;
    std::string grid;
    std::vector<ArmyValues> armyLevels;
    bool isPlayer = false;
};

/// Starts the arena battle and sends the match room's messages. Without a connection, a message is dropped.
class MultiplayerController : public Component, public ArenaReporter {
public:
    ArenaView* uimanager = nullptr;

    void Receive_AddEnemie(const Opponent& opponent);

    void Send_UserJoined(const std::string& name);
    void Send_Won() override;
    void Send_Draw() override;
    void Send_Lost() override;
};

}  // namespace muster
