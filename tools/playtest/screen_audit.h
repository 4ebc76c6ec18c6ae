#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/rect.h"

namespace muster {

struct MainScene;
class Widget;

}  // namespace muster

namespace muster::playtest {

/// What is wrong with the panels as they stand now, a sentence each: text that leaves its box, a control that is too
/// small or partly off the screen, a picture that does not exist, a label of the world that shows through a panel or
/// a text of the screen or that another thing of the world hides, and what the notice of unsaved progress covers: a
/// label or control in play, locked or not, what the screen is about (a chest, a medal, the troop on its pedestal, a
/// hint), and in the main scene the camps, grids and troops of the field and a troop in hand. Ask when nothing is
/// sliding or growing.
std::vector<std::string> AuditScreen(MainScene* scene);

/// The notice that progress is not being saved, while it shows.
const Widget* SaveNotice();

/// Follows the notice of unsaved progress from frame to frame, to tell where it hops: moves again and again while the
/// screen stays the same, with the same popup open over it or none.
class NoticeWatch {
public:
    /// After each frame of the main scene, with the game's time.
    void Observe(double now, const MainScene& scene);
    /// A sentence where the notice has moved `kHops` times or more within the last `kWindow` seconds of one screen.
    std::optional<std::string> Hopping() const;

private:
    static constexpr int kHops = 3;
    static constexpr double kWindow = 5;

    /// Empty while it was not shown.
    Rect last;
    int lastScreen = -1;
    const Widget* lastBackdrop = nullptr;
    std::vector<double> moves;
};

}  // namespace muster::playtest
