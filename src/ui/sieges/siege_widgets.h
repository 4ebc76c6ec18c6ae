#pragma once

#include <string>
#include <vector>

#include "state/waves.h"
#include "ui/campaign/enemy_army_list.h"

namespace muster {

/// A siege's castle on the map, over its name.
class SiegeButton : public Button {
public:
    SiegeButton(Sprite castle, std::string title) : Button(std::move(castle)), title(std::move(title)) {}

    Widget* completedMark = nullptr;
    Widget* lockedMark = nullptr;

    /// A locked castle is grey and does not answer; the one to attack bears an arrow.
    void SetState(bool locked, bool completed);

private:
    void Build() override;

    std::string title;
    Widget* targetMark = nullptr;
};

/// One kind of a garrison, with a bar of how many of it have been killed.
class GarrisonTile : public EnemyTile {
public:
    ProgressBar* kills = nullptr;

    void SetKills(int dead, int total);

private:
    void Build() override;
};

/// The badge of one wave difficulty, over the number of troops in such a wave.
class WaveMarker : public Image {
public:
    explicit WaveMarker(Sprite face) : Image(std::move(face)) {}

    Widget* icon = nullptr;
    Label* count = nullptr;

private:
    void Build() override;
};

/// A siege's wave difficulties in a row, of which one may be marked as the wave now on the field.
class WaveStrip : public Widget {
public:
    std::vector<WaveMarker*> markers;
    Widget* highlight = nullptr;

    void Show(const std::vector<WaveValues>& waves);
    /// `None` marks no wave.
    void SetCurrent(WaveDifficulty difficulty);

private:
    void Build() override;
    WaveMarker& MarkerOf(WaveDifficulty difficulty) const { return *markers.at(static_cast<size_t>(difficulty) - 1); }

    Widget* board = nullptr;
};

}  // namespace muster
