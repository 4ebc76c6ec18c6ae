/*
 * Runs the sieges: which one is under attack, which of its troops still live, what each wave sends
 * out, and how long until the next attack. Saved kills under the siege's nameKey are the lasting
 * state; the living garrison is worked out from them again for each wave. Kills of a battle gather
 * in progress between InitProgress and SetSiegeProgress, which merges them into the save. The
 * cool-down is a routine that is started anew whenever the stored attack time changes through this
 * class.
 */
#include "progression/siege_manager.h"

#include <algorithm>
#include <functional>

#include "army/army_manager.h"
#include "army/camp_content.h"
#include "engine/anim/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/store/encrypted_prefs.h"
#include "engine/store/player_prefs.h"
#include "progression/enemy_army.h"
#include "progression/network_clock.h"
#include "progression/progression_views.h"
#include "progression/reward_text.h"
#include "state/general_functions.h"
#include "state/player_prefs_saves.h"

namespace muster {

using namespace std::chrono_literals;

Siege_Manager::Siege_Manager(const SiegeContent& content)
    : SiegeSettings(content.settings), SiegesValues(content.sieges), authored(content.sieges) {}

void Siege_Manager::Start() {
    SetSiegesChestsTiers();
}

int Siege_Manager::CountSiegesCompleted() const {
    return PlayerPrefs_Saves::LoadSiegesCompleted();
}

bool Siege_Manager::SiegesCompleted() const {
    return CountSiegesCompleted() >= std::ssize(SiegesValues);
}

// After the last siege the target stays on it: with 3 sieges and 3 completed the index is 2. An
// empty list gives -1, which Siege answers with an empty siege.
int Siege_Manager::GetTargetSiege() const {
    return std::min(std::max(CountSiegesCompleted(), 0), static_cast<int>(SiegesValues.size()) - 1);
}

const SiegeValues& Siege_Manager::Siege(int targetIndex) const {
    static const SiegeValues none;
    return SiegesValues.empty() ? none : SiegesValues.at(targetIndex);
}

SiegeProgress Siege_Manager::StoredProgress(int targetIndex) const {
    return SiegeProgress::Parse(EncryptedPrefs::GetString(Siege(targetIndex).nameKey));
}

bool Siege_Manager::IsSiegeCompleted(int targetIndex) const {
    return DeadSiegeArmyCount(targetIndex) >= TotalSiegeArmyCount(targetIndex);
}

int Siege_Manager::DeadSiegeArmyCount(int targetIndex) const {
    return StoredProgress(targetIndex).TotalKills(Siege(targetIndex).ArmyLevels);
}

int Siege_Manager::DeadSiegeTroopCount(std::string_view nameID, int targetIndex) const {
    return StoredProgress(targetIndex).Kills(nameID);
}

int Siege_Manager::TotalSiegeArmyCount(int targetIndex) const {
    return CountTroops(Siege(targetIndex).ArmyLevels);
}

const std::vector<ArmyValues>& Siege_Manager::GetValuesArmySieges(int targetIndex) const {
    return Siege(targetIndex).ArmyLevels;
}

const std::vector<Reward>& Siege_Manager::GetValuesSiegeRewards(int targetIndex) const {
    return Siege(targetIndex).Rewards;
}

Tier Siege_Manager::GetSiegeChestsTier(int targetIndex) const {
    return Siege(targetIndex).chestsTier;
}

const std::string& Siege_Manager::GetDisplayName(int targetIndex) const {
    return Siege(targetIndex).displayName;
}

// Creates records for sieges that have none yet. Existing ones are left alone, so a player's kills
// survive.
void Siege_Manager::SiegeProgress_Creation() {
    for (const SiegeValues& siege : SiegesValues) {
        if (EncryptedPrefs::HasKey(siege.nameKey)) continue;
        EncryptedPrefs::SetString(siege.nameKey, SiegeProgress(siege.ArmyLevels).Text());
        PlayerPrefs::Save();
    }
}

// Discards changes made to the working list, including appended rewards and chest tiers, so
// SetSiegesChestsTiers has to run after it.
void Siege_Manager::SetSiegeValuesInstantiated() {
    SiegesValues = authored;
}

void Siege_Manager::SetSiegesChestsTiers() {
    for (SiegeValues& siege : SiegesValues) SetChestsTier(siege.Rewards, siege.chestsTier);
}

void Siege_Manager::SetSiegeCastle() {
    // The old castle goes first, so that one castle stands at a time.
    for (GameObject& previous : castles->Children()) previous.Destroy();

    const SiegeValues& siege = Siege(GetTargetSiege());
    GameObject& castle = castles->CreateChild(siege.displayName);
    castle.SetPosition({spawnWavePosX, 0, 0});
    auto& model = castle.Add<ModelRenderer>(siege.castle);
    castle.Add<Animator>(AnimatorLibrary::Get("scenery"));
    model.isScenery = true;
    model.sideColor = army_Manager->content.redArmy;
}

void Siege_Manager::ResetWaveIndex() {
    SiegesValues.at(GetTargetSiege()).waveIndex = 0;
}

// Stops at the last wave, which then repeats for as long as the siege goes on.
void Siege_Manager::IncreaseWaveIndex() {
    SiegeValues& siege = SiegesValues.at(GetTargetSiege());
    if (siege.waveIndex + 1 < std::ssize(siege.Waves)) ++siege.waveIndex;
}

int Siege_Manager::GetWaveCount() const {
    return Siege(GetTargetSiege()).GetWaveCount();
}

WaveDifficulty Siege_Manager::GetWaveDifficulty() const {
    return Siege(GetTargetSiege()).GetWaveDifficulty();
}

// The living garrison must be rebuilt before a wave is drawn from it. It is read from the save, so
// kills still waiting in progress are not yet taken out.
void Siege_Manager::SetSiegeWaveBattle() {
    SetSiegeArmy();
    army_Manager->ResetArmyEnemy();
    army_Manager->SetSiegeArmyWave(GetSiegeWave(GetWaveCount()));
    view->SetWavesUI(GetWaveDifficulty());
}

// Gives one entry per living troop: 10 of a kind with 4 killed become 6 entries.
std::vector<ArmyValues> Siege_Manager::Survivors(int targetIndex) const {
    const SiegeProgress kills = StoredProgress(targetIndex);
    std::vector<ArmyValues> survivors;
    for (ArmyValues kind : GetValuesArmySieges(targetIndex)) {
        kind.armyCount -= kills.Kills(kind.nameID);
        // The floor of 0 matters because insert takes an unsigned count, and a negative number
        // would turn into a huge one.
        survivors.insert(survivors.end(), std::max(kind.armyCount, 0), kind);
    }
    return survivors;
}

void Siege_Manager::SetSiegeArmy() {
    SiegeArmy = Survivors(GetTargetSiege());
    GeneralFunctions::ShuffleList(SiegeArmy);
}

// Gives the wave that needs the most room: the largest size in the table, filled with the living
// troops of the highest cellType. The resize can shorten the list but not extend it.
std::vector<ArmyValues> Siege_Manager::LargestWave(int targetIndex) const {
    int waveCount = 0;
    for (const WaveValues& size : Siege(targetIndex).WavesValues) waveCount = std::max(waveCount, size.waveCount);
    std::vector<ArmyValues> wave = Survivors(targetIndex);
    std::ranges::stable_sort(wave, std::greater(), &ArmyValues::cellType);
    wave.resize(std::min<std::size_t>(wave.size(), waveCount));
    return wave;
}

// Takes troops out of SiegeArmy, so one troop is not drawn twice. If fewer are left than asked
// for, the wave is smaller.
std::vector<ArmyValues> Siege_Manager::GetSiegeWave(int waveNumber) {
    std::vector<ArmyValues> wave;
    while (std::ssize(wave) < waveNumber && !SiegeArmy.empty()) {
        wave.push_back(std::move(SiegeArmy.back()));
        SiegeArmy.pop_back();
    }
    // The big ones are placed first, while there is still room for them.
    std::ranges::stable_sort(wave, std::greater(),
                             [](const ArmyValues& troop) { return std::pair(troop.cellType, troop.rarity); });
    return wave;
}

void Siege_Manager::InitProgress() {
    progress = SiegeProgress(GetValuesArmySieges(GetTargetSiege()));
}

void Siege_Manager::SetProgress(std::string_view nameID) {
    progress.AddKill(nameID);
}

void Siege_Manager::SetSiegeProgress() {
    SiegeProgress stored = StoredProgress(GetTargetSiege());
    // The exchange leaves progress empty, so a second call does not merge the same kills again.
    stored.Merge(std::exchange(progress, {}));
    EncryptedPrefs::SetString(Siege(GetTargetSiege()).nameKey, stored.Text());
    PlayerPrefs::Save();
}

void Siege_Manager::CheckCanAttackSiege() {
    Restart(coolDown, CheckCanAttackSiege_CR());
}

// Without a global time the full cool-down is counted. With 10 minutes and an attack 4 minutes
// ago, 360 seconds remain; the first text shows 359 and the price is 359 / 120 + 1 = 3.
Routine Siege_Manager::CheckCanAttackSiege_CR() {
    std::chrono::seconds remaining = std::chrono::minutes(Siege(GetTargetSiege()).attackMinutes);
    if (timeValidator->HasGlobalTime(false)) {
        // The floor of 0 keeps a stored time that lies in the future from lengthening the wait.
        remaining -= std::max(timeValidator->GetTime() - PlayerPrefs_Saves::LoadSiegesAttackTime(), 0s);
    }
    if (remaining > 0s) view->SetAttackOpen(false);
    while (--remaining > 0s) {
        skipBuyPrice = static_cast<int>(remaining / 2min) + 1;
        view->SetTimeBuyPriceText();
        view->SetAttackTimeText(remaining);
        co_await Seconds(1);
    }
    view->CloseTimeSkipOnReward();
    view->SetAttackOpen(true);
}

int Siege_Manager::GetSkipPrice() const {
    return unlimitedSkip ? 0 : skipBuyPrice;
}

// The earliest date makes the elapsed time exceed the cool-down once global time is known.
void Siege_Manager::SkipAttackTime() {
    SetAttackTime(kMinDate);
}

void Siege_Manager::SkipAttackTimeMinutes() {
    const DateTime attackTime = PlayerPrefs_Saves::LoadSiegesAttackTime();
    // Moving the attack into the past shortens the wait: with a skipAdReward of 30, an attack at
    // 12:00 counts as made at 11:30.
    SetAttackTime(std::max<DateTime>(attackTime - std::chrono::minutes(skipAdReward), kMinDate));
}

// The time must be saved before the restart, because the routine reads it back from the save.
void Siege_Manager::SetAttackTime(DateTime attackTime) {
    PlayerPrefs_Saves::SaveSiegesAttackTime(attackTime);
    PlayerPrefs::Save();
    CheckCanAttackSiege();
}

}  // namespace muster
