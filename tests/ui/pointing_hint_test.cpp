#include "ui/tutorial/pointing_hint.h"

#include <gmock/gmock.h>

#include "engine/gui/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "ui/kit/controls.h"

namespace muster {
namespace {

/// A screen of the reference size, with one button near its bottom edge for the hint to point at.
class PointingHints : public testing::Test {
protected:
    PointingHints() {
        hint = &*Make<PointingHint>([this] { return std::vector<HintTarget>{{target, "Press here."}}; }).In(canvas);
    }

    void Frames(int count = 30) {
        for (int i = 0; i < count; ++i) world.Frame(1 / 60.0f);
    }

    /// Whether the bubble or the arrow lies on any of these.
    bool Covers(const std::vector<Rect>& areas) const {
        for (const Widget* part : hint->Parts()) {
            for (const Rect& area : areas) {
                if (!part->ScreenRect().Overlap(area).IsEmpty()) return true;
            }
        }
        return false;
    }

    Screen screen{1920, 1080};
    World world;
    Canvas& canvas = *Make<Canvas>();
    Widget* target = &*Pressable().At(kBottom, 0, 150).Size(200, 100).In(canvas);
    PointingHint* hint = nullptr;
};

TEST_F(PointingHints, StandAboveTheirTargetUnlessThatCoversAnotherLabelOrControl) {
    Frames();
    ASSERT_EQ(hint->Target(), target);
    EXPECT_GT(hint->Parts()[0]->ScreenRect().min.y, target->ScreenRect().max.y);

    // A row of labels over the target, a button on its right, and a hand of its own that points at it from its left.
    std::vector<Rect> others;
    for (const float x : {-600.0f, -200.0f, 200.0f, 600.0f}) {
        others.push_back(Text("Words", 60).At(kBottom, x, 330).Size(380, 80).In(canvas)->ScreenRect());
    }
    others.push_back(Pressable().At(kBottom, 300, 150).Size(100).In(canvas)->ScreenRect());
    others.push_back(Picture().At(kMidLeft, -60, 0).Size(120).In(*target)->ScreenRect());
    Frames();
    EXPECT_FALSE(Covers(others));
    EXPECT_FALSE(Covers({target->ScreenRect()}));
    EXPECT_LT(hint->Parts()[0]->ScreenRect().max.x, others.back().min.x);
}

}  // namespace
}  // namespace muster
