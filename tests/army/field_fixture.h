/*
 * Builds a world that holds the army field with the game's own data, lets a test touch it as a
 * finger would, and records what the field reports back. Open saves a grid and replaces the world
 * and field, so references taken from Kinds, Grid or Hand hold only until the next call, and none
 * may be used before the first. Down, Move and Up each pass one event to the hand and then run one
 * frame. Witness stands in for the screen and the speakers and keeps the last thing it was told.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "army/army_field.h"
#include "army/camp_view.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "progression/player_level_manager.h"
#include "state/player_prefs_saves.h"
#include "state/save_manager.h"
#include "support/run_frames.h"
#include "support/saves_fixture.h"

namespace muster {

/// Writes down what the army field tells the screen and the speakers.
struct Witness : CampView, CampSounds {
    void SetCampArmyText() override {}
    void SetResetGridButton() override {}
    void SetDragTroopAnim() override {}
    // Deselecting reports None, so a tooltip left open after a drop would show up as some other
    // kind.
    void SetTroopInfo(Army army, bool isSelected, Color, Color) override { tooltip = isSelected ? army : Army::None; }
    void CloseFocusTroop() override {}
    void ShowInfo(std::string_view info, Vec3, bool, std::string_view) override { toast = info; }
    void OnFocusEnded() override { ++flightsEnded; }
    void SetInputOnTop(bool onTop) override { inputOnTop = onTop; }

    void TapOnCamp() override {}
    void TapOnTroop() override {}
    // Cleared when a drag starts, so a sound found afterwards comes from that drag's end.
    void TroopDrag() override { sound = ""; }
    void TroopPlace() override { sound = "place"; }
    void TroopPlaceFail() override { sound = "fail"; }

    Army tooltip = Army::None;
    std::string toast;
    std::string sound;
    int flightsEnded = 0;
    bool inputOnTop = false;
};

/// The army field on its own, with the game's data. Write the saves, then call `Open`.
class FieldFixture : public SavesFixture {
protected:
    void Open(std::string_view grid = "", const LevelEditing& editing = {}) {
        // The text is saved before anything is built, so that the new field can find it.
        PlayerPrefs_Saves::SaveGrid(grid);
        // The field was built on the old world, so it has to go before that world is replaced.
        field.reset();
        world.emplace();
        world->Build([&] {
            Save_Manager& saves = world->Create("Saves").Add<Save_Manager>();
            field.emplace(*world, roster, content);
            saves.creations.push_back([this] { Kinds().ArmyValues_Creation(); });
            playerLevel = &field->root.Add<PlayerLevel_Manager>(levels, Kinds());
            Kinds().campView = &witness;
            Kinds().allAvailable = allAvailable;
            Kinds().levelEditing = editing;
            Hand().audio_Manager = &witness;
        });
        // Lets the new world run some frames before the first touch.
        Wait(0.1f);
    }

    void Wait(float seconds) { RunFor(*world, seconds); }
    Army_Manager& Kinds() { return field->army_Manager; }
    ArmyInspector& Kind(Army army) { return Kinds().GetValuesBasedOnID(army); }
    Grid_Manager& Grid() { return field->grid_Manager; }
    DragTroop_Manager& Hand() { return field->dragTroop_Manager; }
    CameraRig& Rig() { return field->menuCamera; }

    // Uses the camera as it is now, so a pixel must be worked out again after the camera moves or
    // changes size.
    Vec2 OnScreen(Vec3 point) { return Rig().mainCamera->WorldToScreenPoint(point); }
    Vec2 AtCell(float x, float z) { return OnScreen({x, 0, z}); }
    Vec2 AtCamp(Army army) { return OnScreen(Kind(army).Camp->Position()); }

    void Down(Vec2 position, int finger = 0) { Send(&DragTroop_Manager::OnPointerDown, {finger, position}); }
    void Move(Vec2 position, int finger = 0) { Send(&DragTroop_Manager::OnDrag, {finger, position}); }
    void Up(Vec2 position, int finger = 0) { Send(&DragTroop_Manager::OnPointerUp, {finger, position}); }

    void Send(void (DragTroop_Manager::*handler)(const PointerEvent&), const PointerEvent& event) {
        (Hand().*handler)(event);
        world->Frame(1.0f / 60);
    }

    /// Presses, holds long enough to pick a placed troop up, drags and lets go.
    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        // A little longer than timeDelay, so the hold is complete before the finger moves; a
        // shorter one would turn into a pan.
        Wait(content.timeDelay + 0.05f);
        Move(to);
        Up(to);
    }

    Graphics graphics;
    Input input;
    Gui gui{input};
    const TroopRoster roster = LoadTroopRoster();
    CampContent content = LoadCampContent();
    std::vector<PlayerLevelValues> levels = LoadPlayerLevels();
    // Open hands this to the new field, so it has to be set beforehand, as in a derived fixture's
    // constructor.
    bool allAvailable = false;
    Witness witness;
    // Declared after the data and the witness, with the field last: members are destroyed in
    // reverse, so the field goes first, then the world, then what they refer to.
    std::optional<World> world;
    std::optional<ArmyField> field;
    // Points into the current field's root and is set anew by each Open; null before the first.
    PlayerLevel_Manager* playerLevel = nullptr;
};

}  // namespace muster
