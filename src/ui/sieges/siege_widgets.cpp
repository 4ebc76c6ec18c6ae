/*
 * Builds the castle buttons, garrison tiles and wave strip of the sieges screens and sets their
 * look for a given state. Build makes the children that the setters dereference, so it has to run
 * before them. The strip keeps one marker for each wave difficulty: Show places those that a siege
 * uses, and SetCurrent then marks one of them.
 */
#include "ui/sieges/siege_widgets.h"

namespace muster {
namespace {

constexpr float kMarkerSpacing = 140;
constexpr float kMarkerY = 20;
constexpr float kMarkerScale = 0.8f;
constexpr float kCurrentMarkerScale = 0.95f;

}  // namespace

// clang-format off
void SiegeButton::Build() {
    // The pivot is the foot of the walls, which is what stands on the road.
    Node(*this).Size(300, 310).Pivot({0.5f, 0.24f}).With({
        Picture("plate").At(kBottom, 0, -6).Size(360, 64).With({
            Text(title, theme::kBody).Inset(18, 6, 18, 6),
        }),
        Picture("check").At(kBottomRight, 24, 0).Size(88).PART(completedMark),
        Picture("lock").At(0, -40).Size(104).PART(lockedMark),
        Picture("arrow_down").At(kTop, 0, 30).Size(96).Having<Bob>().Bind(targetMark),
    });
}

void GarrisonTile::Build() {
    // The base builds first, since its count badge is hidden on the next line; the kill bar tells
    // the numbers instead.
    EnemyTile::Build();
    countBadge->SetActive(false);
    Make<ProgressBar>("bar_red").At(kBottom, 0, 16).Size(kWidth - 8, 46).PART(kills).In(*this);
    kills->label->id = ".label";
}

void WaveMarker::Build() {
    Node(*this).Size(120).With({
        Picture("icon_shield").At(0, 10).Size(68).Alpha(0.85f).Bind(icon),
        Picture("plate").At(kBottom, 0, 6).Size(96, 50).With({
            Text("", 40).Inset(8, 2, 8, 2).PART(count),
        }),
    });
}

void WaveStrip::Build() {
    Node(*this).Size(0).With({
        Picture("tooltip").At(0, kMarkerY - 8).Size(0, 164).Bind(board),
        Make<WaveMarker>("button_round_green").Bind(markers, ".markers"),
        Make<WaveMarker>("button_round_blue").Bind(markers, ".markers"),
        Make<WaveMarker>("button_round_amber").Bind(markers, ".markers"),
        Make<WaveMarker>("button_round_red").Bind(markers, ".markers"),
        Make<WaveMarker>("button_round_purple").Bind(markers, ".markers"),
        Group().Size(0).PART(highlight).With({
            Picture("frame_selected").At(0, -9).Size(148, 170),
            Picture("icon_swords").At(0, 12).Size(72).Having<Bob>(Vec2(0, 3)),
        }),
    });
}
// clang-format on

void SiegeButton::SetState(bool locked, bool completed) {
    interactable = !locked;
    grey = locked;
    lockedMark->SetActive(locked);
    completedMark->SetActive(completed);
    targetMark->SetActive(!locked && !completed);
    if (completed) sprite = "castle_taken";
}

void GarrisonTile::SetKills(int dead, int total) {
    kills->SetRatio(dead, total);
    // Equality counts as defeated: 12 of 12 does, 11 of 12 does not.
    SetDefeated(dead >= total);
}

void WaveStrip::Show(const std::vector<WaveValues>& waves) {
    for (WaveMarker* marker : markers) marker->SetActive(false);
    // Three waves give a span of 280, markers at -140, 0 and 140, and a board 460 wide. The cast
    // comes before the subtraction, so an empty list gives -140 instead of a wrapped size, and a
    // board of 40.
    const float span = kMarkerSpacing * (static_cast<float>(waves.size()) - 1);
    for (float x = -span / 2; const WaveValues& wave : waves) {
        WaveMarker& marker = MarkerOf(wave.waveDifficulty);
        marker.SetActive(true);
        marker.count->SetNumber(wave.waveCount);
        marker.PlaceAt({x, kMarkerY});
        x += kMarkerSpacing;
    }
    board->SetWidth(span + kMarkerSpacing + 40);
}

void WaveStrip::SetCurrent(WaveDifficulty difficulty) {
    // `None` has no marker, so it must not reach MarkerOf.
    const WaveMarker* current = difficulty == WaveDifficulty::None ? nullptr : &MarkerOf(difficulty);
    for (WaveMarker* marker : markers) {
        marker->icon->SetActive(marker != current);
        marker->SetScale(marker == current ? kCurrentMarkerScale : kMarkerScale);
    }
    highlight->SetActive(current != nullptr);
    // The position is copied once, so Show must have placed the markers before this.
    if (current) highlight->localPosition = current->localPosition;
}

}  // namespace muster
