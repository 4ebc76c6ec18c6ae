#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_links.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "progression/siege_progress.h"
#include "progression/siege_values.h"

namespace muster {

class Army_Manager;
class NetworkClock;
class SiegeView;

/// Owns the sieges: their stored kills, the waves of the running attack, the cool-down between attacks and the castle
/// on the field. A siege index counts from 0 and must name an existing siege; calls without one act on the target
/// siege.
class Siege_Manager : public Component, public BattleSiege, public SiegeSettings {
public:
    explicit Siege_Manager(const SiegeContent& content);

    SiegeView* view = nullptr;
    NetworkClock* timeValidator = nullptr;
    Army_Manager* army_Manager = nullptr;
    GameObject* castles = nullptr;  ///< The parent of the castle shown.

    /// This run's copies of the authored sieges, in play order.
    std::vector<SiegeValues> SiegesValues;

    int CountSiegesCompleted() const override;
    bool SiegesCompleted() const;

    /// The siege to attack next; the last one once all are completed.
    int GetTargetSiege() const override;

    /// Whether the whole garrison is dead.
    bool IsSiegeCompleted(int targetIndex) const;
    int DeadSiegeArmyCount(int targetIndex) const override;
    int DeadSiegeTroopCount(std::string_view nameID, int targetIndex) const;
    int TotalSiegeArmyCount(int targetIndex) const override;

    const std::vector<ArmyValues>& GetValuesArmySieges(int targetIndex) const;
    const std::vector<Reward>& GetValuesSiegeRewards(int targetIndex) const;
    Tier GetSiegeChestsTier(int targetIndex) const;
    const std::string& GetDisplayName(int targetIndex) const;

    /// Stores an empty tally for each siege that has none yet.
    void SiegeProgress_Creation();

    /// Makes `SiegesValues` fresh copies of the authored sieges.
    void SetSiegeValuesInstantiated();

    /// Gives every chest reward the chest tier of its siege.
    void SetSiegesChestsTiers();

    /// Replaces the castle on the field by the target siege's.
    void SetSiegeCastle();

    void ResetWaveIndex();
    void IncreaseWaveIndex() override;
    int GetWaveCount() const;
    WaveDifficulty GetWaveDifficulty() const;

    /// The wave of the survivors that would take the most ground: the largest of them, as many as its largest wave
    /// size.
    std::vector<ArmyValues> LargestWave(int targetIndex) const;

    /// Sends the next wave of the surviving garrison out of the gate.
    void SetSiegeWaveBattle() override;

    /// Starts the tally of a wave.
    void InitProgress() override;

    /// Counts a kill in the wave's tally.
    void SetProgress(std::string_view nameID) override;

    /// Adds the wave's tally to the stored kills.
    void SetSiegeProgress() override;

    /// Stores when the cool-down began, and restarts its count-down.
    void SetAttackTime(DateTime attackTime);

    /// Restarts the count-down to the next attack from the stored attack time.
    void CheckCanAttackSiege();

    /// The gems that end the cool-down now.
    int GetSkipPrice() const;

    /// Ends the cool-down.
    void SkipAttackTime();

    /// Takes a video's minutes off the cool-down, if there still is one.
    void SkipAttackTimeMinutes();

    void Start() override;

private:
    const SiegeValues& Siege(int targetIndex) const;
    SiegeProgress StoredProgress(int targetIndex) const;
    /// One element for each troop of the garrison that is still alive.
    std::vector<ArmyValues> Survivors(int targetIndex) const;
    void SetSiegeArmy();
    std::vector<ArmyValues> GetSiegeWave(int waveNumber);
    Routine CheckCanAttackSiege_CR();

    const std::vector<SiegeValues>& authored;
    std::vector<ArmyValues> SiegeArmy;  ///< The survivors, one element a troop, shuffled.
    SiegeProgress progress;             ///< The kills of the running wave.
    int skipBuyPrice = 0;
    RoutineHandle coolDown;
};

}  // namespace muster
