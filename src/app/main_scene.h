#pragma once

namespace muster {

class GameObject;
class Save_Manager;
struct GameContent;
struct Platform;

/// The managers of the main scene. The world owns them; these are the references by which they are wired together.
struct MainScene {
    Platform& platform;
    const GameContent& content;
    GameObject& root;

    Save_Manager* save_Manager = nullptr;
};

/// Adds every manager under `scene.root` and wires them. Call it inside World::Build.
void BuildMainScene(MainScene& scene);

}  // namespace muster
