#pragma once

#include <algorithm>
#include <optional>

#include "army/field_fixture.h"
#include "engine/render/model_pick.h"
#include "state/army_text.h"
#include "state/layers.h"

namespace muster {

class DragTest : public FieldFixture {
protected:
    DragTest() { allAvailable = true; }

    int Cost(Army army) const { return roster[army].armyCost; }

    /// The placed troop whose figure is drawn at that point's place on the screen, the front one of several.
    const TroopObject* FigureAt(Vec3 point) { return FigureAtPixel(OnScreen(point)); }
    const TroopObject* FigureAtPixel(Vec2 pixel) {
        const Ray ray = Rig().mainCamera->ScreenPointToRay(pixel);
        const auto hit = RaycastModels(*world, ray, 5000, Layers::Mask(Layers::TroopGrid));
        return hit ? static_cast<const TroopObject*>(hit->object) : nullptr;
    }

    /// The first point of the ground, row by row over the rectangle from `low` to `high` (x, z), at whose place on
    /// the screen a troop's figure is drawn. The points keep clear of the cells' borders, where rounding halves.
    std::optional<Vec3> FigureOver(Vec2 low, Vec2 high) {
        constexpr float kStep = 0.05f;
        constexpr float kClear = 0.013f;
        for (float z = low.y + kClear; z <= high.y; z += kStep) {
            for (float x = low.x + kClear; x <= high.x; x += kStep) {
                if (FigureAt({x, 0, z})) return Vec3(x, 0, z);
            }
        }
        return std::nullopt;
    }

    /// Expects this grid text in the saves, and the cells, the figures, the power and the copies to agree with it.
    void ExpectArmy(std::string_view grid) {
        EXPECT_EQ(PlayerPrefs_Saves::LoadGrid(), grid);
        const std::vector<GridRecord> records = ReadGrid(grid).records;
        int power = 0;
        int covered = 0;
        for (const auto& [cell, army] : records) {
            power += Cost(army);
            covered += static_cast<int>(roster[army].cellType);
            const CellRect footprint = Footprint(cell, roster[army].cellType);
            for (const CellID part : footprint.Cells())
                EXPECT_EQ(Grid().Grid.GetCellValues(part)->CellsCorners, footprint);
            const Handle<TroopObject>& troop = Grid().Grid.GetCellValues(cell)->troop_TR;
            ASSERT_TRUE(troop.Get()) << "no troop stands on " << cell.x << " " << cell.z;
            EXPECT_EQ(troop->Position(), footprint.Center());
        }
        EXPECT_EQ(Kinds().currentArmy, power);
        EXPECT_EQ(std::ranges::count(Grid().Grid.cells, false, &Cell::IsEmpty), covered);
        EXPECT_EQ(std::ranges::size(Grid().gridCamp_Parent->troops->Children()), records.size());
        for (const Army army : AllKinds()) {
            EXPECT_EQ(Kind(army).currentCount, std::ranges::count(records, army, &GridRecord::army));
            EXPECT_EQ(Kind(army).Camp->figure->ActiveSelf(), Kind(army).CanAddTroop());
        }
        EXPECT_FALSE(witness.inputOnTop);
    }
};

}  // namespace muster
