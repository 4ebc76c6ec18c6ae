#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "army/army_field.h"
#include "battle/battlefield.h"
#include "engine/core/random.h"

namespace muster {

struct GameContent;

}  // namespace muster

namespace muster::skirmish {

/// One side of a skirmish: a grid text, and an army summary that gives the kinds' levels.
struct SkirmishArmy {
    std::string grid;
    std::string levels;
};

/// One battle, in a world of its own with the game's army field and battlefield but no panels and no early-battle
/// easing. The same armies and seed always fight the same way. Needs a Platform.
class Skirmish : BattleView {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// A battle that lasts this long counts as endless.
    static constexpr float kLongestBattle = 600;

    Skirmish(const GameContent& content, std::uint64_t seed);

    /// Lays both armies out and starts the battle. Throws std::invalid_argument for a text that is not sound.
    void Start(const SkirmishArmy& player, const SkirmishArmy& enemy);
    void Frame();
    bool IsOver() const { return result || Seconds() >= kLongestBattle; }

    /// The game time since the start.
    float Seconds() const { return static_cast<float>(frames) * kFrameSeconds; }
    std::optional<BattleResult> Result() const { return result; }
    int TroopsLeft(bool isPlayer) const;

    Random random;
    World world;
    std::optional<ArmyField> field;
    std::optional<Battlefield> battle;

private:
    GameMode GetGameMode() const override { return GameMode::Levels_Mode; }
    bool SkipsTutorial() const override { return true; }
    void SetResults(BattleResult outcome) override { result = outcome; }
    void SetArmyInfoContentBasedOnRemainingTroops(Army /*army*/) override {}
    void SetCountArmyInfoInGame() override {}
    void CloseArmyInfoAnimation(float /*duration*/, float /*delay*/) override {}
    void OpenRate() override {}

    void LayOut(const SkirmishArmy& player, const SkirmishArmy& enemy);

    std::optional<BattleResult> result;
    int frames = 0;
};

}  // namespace muster::skirmish
