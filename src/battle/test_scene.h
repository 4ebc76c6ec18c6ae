#pragma once

#include <vector>

#include "battle/battle_content.h"
#include "engine/scene/component.h"

namespace muster {

class GameController;

/// A developer's stage for trying troops out: it sets the troops of data/battle/test_scene.json on each other as soon
/// as the scene starts, and shows them in place of the camp. Their battle has no result.
class TestScene : public Component {
public:
    TestScene(const std::vector<TestTroop>& troops, GameController& gameController, GameObject& mainCamera,
              GameObject& testCamera)
        : troops(troops), gameController(gameController), mainCamera(mainCamera), testCamera(testCamera) {}

    /// Does nothing unless both sides have a troop.
    void Start() override;

private:
    const std::vector<TestTroop>& troops;
    GameController& gameController;
    GameObject& mainCamera;
    GameObject& testCamera;
};

}  // namespace muster
