/*
 * Takes portraits of troops and judges them by counting opaque pixels that pass a test. Thresholds
 * scale with the picture's side, so they hold if kPixels changes.
 */
#include "ui/portraits/portraits.h"

#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

constexpr int kPixels = 96;

// Pixels whose alpha is below 255 are left out, so soft edges and the empty background don't
// count.
template <class Test>
int CountPixels(const ImageData& picture, Test test) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) count += picture.At(x, y)[3] == 255 && test(x, y, picture.At(x, y));
    }
    return count;
}

class PortraitsTest : public testing::Test {
protected:
    Display display;
    Graphics graphics;
    Portraits portraits;
};

TEST_F(PortraitsTest, EveryCardShowsItsTroopLargeAndUncutAtTheTopAndSides) {
    for (const Army army : AllKinds()) {
        SCOPED_TRACE(EnumName(army));
        const ImageData card = portraits.Take(army, Portrait::Card, kPixels);
        // At 96 pixels a side, the troop must fill more than 9216 / 5 = 1843 pixels, and fewer
        // than 12 may touch the top or the sides. The bottom edge is free to cut it.
        EXPECT_GT(CountPixels(card, [](int, int, auto) { return true; }), kPixels * kPixels / 5);
        const auto isAtAnEdge = [](int x, int y, auto) { return y == 0 || x == 0 || x == kPixels - 1; };
        EXPECT_LT(CountPixels(card, isAtAnEdge), kPixels / 8);
    }
}

TEST_F(PortraitsTest, TheEnemyWearsRedAndTakingAPictureLeavesTheGamesWorldCurrent) {
    // Made after the fixture's portraits, this world is the current one and must still be so after
    // both pictures.
    const World world;
    const auto isBlue = [](int, int, const std::uint8_t* pixel) { return pixel[2] > 2 * pixel[0]; };
    EXPECT_GT(CountPixels(portraits.Take(Army::Archer, Portrait::Bust, kPixels), isBlue), kPixels * kPixels / 10);
    EXPECT_EQ(CountPixels(portraits.Take(Army::Archer, Portrait::Enemy, kPixels), isBlue), 0);
    EXPECT_EQ(&World::Current(), &world);
}

}  // namespace
}  // namespace muster
