#pragma once

#include "engine/scene/component.h"
#include "progression/level_values.h"

namespace muster {

class Army_Manager;

/// Turns the camp into a designer's table for laying out a level's army, and logs the result when the game quits.
class LevelEditor : public Component {
public:
    /// Switches the army field to editing; make it before the field wakes.
    explicit LevelEditor(Army_Manager& army_Manager);

    /// Starts from the army of the level of that number, on a grid of its size unless `refreshGridSize`.
    void LoadEditLevel(int number, const LevelValues& editLevelValue, bool refreshGridSize);

    void OnApplicationQuit() override;

private:
    Army_Manager& army_Manager;
    /// The number of the level being edited; 0 for a new one.
    int editedNumber = 0;
};

}  // namespace muster
