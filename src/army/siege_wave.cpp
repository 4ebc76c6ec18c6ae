// The army manager's siege waves: each is placed on a square of cells of its own, then released troop by troop.
#include <algorithm>

#include "army/army_manager.h"
#include "army/camp_view.h"
#include "army/cell.h"
#include "army/troop_agents.h"
#include "state/army_text.h"
#include "state/general_functions.h"

namespace muster {

namespace {

constexpr float kReleaseInterval = 0.1f;

/// A square around the origin, one cell wider than the smallest that has as many cells as the wave covers.
CellRect WaveSquare(const std::vector<ArmyValues>& wave, const TroopRoster& roster) {
    int covered = 0;
    for (const ArmyValues& troop : wave) covered += static_cast<int>(roster[troop.army].cellType);
    int side = 1;
    while (side * side < covered) ++side;
    ++side;
    const int start = -(side / 2);
    return {{start, start}, {start + side - 1, start + side - 1}};
}

/// Where a troop stands with its middle on the first of the cells that leaves it room.
std::optional<Vec3> FindRoom(const CellGrid& square, CellType cellType) {
    const Vec3 middle = SetGetOffSet(Vec3(0), Vec3(0), cellType);
    for (const Cell& cell : square.cells) {
        Vec3 position = Vec3(cell.cellID.x, 0, cell.cellID.z) - middle;
        if (square.CheckCellsAvailability(FootprintAt(position, cellType))) return position;
    }
    return std::nullopt;
}

}  // namespace

void Army_Manager::SetSiegeArmyWave(const std::vector<ArmyValues>& siegeWave) {
    Restart(waveRelease, SetSiegeArmyWave_CR(siegeWave));
}

Vec4 Army_Manager::WavePlot(const std::vector<ArmyValues>& siegeWave) const {
    const CellRect square = WaveSquare(siegeWave, roster);
    const float nearX = content.offsetCenter - 0.5f;
    return {nearX, square.bottomLeftCell.z - 0.5f, nearX + square.Width(), square.topRightCell.z + 0.5f};
}

std::vector<ArmyValues> Army_Manager::PlaceWave(const std::vector<ArmyValues>& siegeWave, CellGrid& square) {
    std::vector<ArmyValues> summary;
    for (const ArmyValues& entry : siegeWave) {
        // A troop that finds no room stays in the castle for a later wave.
        const std::optional<Vec3> position = FindRoom(square, roster[entry.army].cellType);
        if (!position) continue;
        TroopObject& troop = InstantiateTroop(true, entry.army, {spawnWavePosX, 0, 0}, Euler({0, 270, 0}), nullptr);
        SetupStats(troop, entry.GetArmyLevel(0), false);
        troop.SetActive(false);
        SetArmyRed(troop);
        square.SetCellsAreEmpty(troop, *position, false);
        ArmyEnemy.emplace_back(&troop);
        CountTroop(summary, entry.army, entry.GetArmyLevel(0));
    }
    return summary;
}

Routine Army_Manager::SetSiegeArmyWave_CR(std::vector<ArmyValues> siegeWave) {
    const CellRect corners = WaveSquare(siegeWave, roster);
    wavePlot = WavePlot(siegeWave);
    CellGrid square;
    square.Grow(corners);
    GeneralFunctions::ShuffleList(square.cells);
    const std::vector<ArmyValues> summary = PlaceWave(siegeWave, square);
    GeneralFunctions::ShuffleList(square.cells);

    if (waveView) {
        waveView->SetArmyInfoContentGame(summary);
        waveView->OpenGamePanel();
    }
    SetRaritiesEnemyArmy(summary);

    const Vec3 toField(content.offsetCenter - corners.bottomLeftCell.x, 0, 0);
    for (const Cell& cell : square.cells) {
        if (!cell.IsPrimary()) continue;
        const Vec3 destination = cell.CellsCorners.Center() + toField;
        cell.troop_TR->SetActive(true);
        cell.troop_TR->SetPosition({spawnWavePosX, 0, destination.z});
        if (agents) agents->GoToDestination(*cell.troop_TR, destination);
        co_await Seconds(kReleaseInterval);
    }
}

}  // namespace muster
