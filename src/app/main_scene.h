/*
 * Declares the table of pointers through which the main scene is wired, and the steps that fill
 * it. BuildMainScene sets the save manager, then runs the steps in the order in which they are
 * declared below. A step may read what an earlier one stored, so moving one forward can hand on a
 * null pointer.
 */
#pragma once

namespace muster {

// Forward declarations are enough, as the struct holds just pointers and references; a file that
// uses a manager includes its header.
class Arena_Manager;
class Army_Manager;
class Audio_Manager;
class CameraBattleManager;
class CameraManager;
class CameraManager_EnemyGrid;
class CameraRig;
class ChestManager;
class ConnectionScreen;
class DragTroop_Manager;
class Environment_Manager;
class FixCameraSizeManager;
class GameController;
class GameObject;
class Grid_Manager;
class InternetValidator;
class LeadeboardConnection;
class Level_Manager;
class MultiplayerController;
class PackagesManager;
class PlayerLevel_Manager;
class Save_Manager;
class SaveNotice;
class SetUsernameConnection;
class Siege_Manager;
class SpinerManager;
class Ui_Manager;
struct GameContent;
struct Platform;

/// The managers of the main scene. The world owns them; these are the references by which they are wired together.
struct MainScene {
    // Bound when the struct is made and impossible to rebind, so these three must outlive it. Game
    // makes a fresh struct for each build of the scene.
    Platform& platform;
    const GameContent& content;
    GameObject& root;

    // Set before the first step, because AddArmy already appends to its creations.
    Save_Manager* save_Manager = nullptr;
    SaveNotice* saveNotice = nullptr;

    // The cameras, grids and managers down to the player's level are filled by AddArmy.
    CameraRig* menuCamera = nullptr;
    Army_Manager* army_Manager = nullptr;
    Grid_Manager* grid_Manager = nullptr;
    CameraManager* cameraManager = nullptr;
    CameraManager_EnemyGrid* cameraManager_EnemyGrid = nullptr;
    FixCameraSizeManager* fixCameraSizeManager = nullptr;
    DragTroop_Manager* dragTroop_Manager = nullptr;
    PlayerLevel_Manager* playerLevel_Manager = nullptr;

    // These four come from AddBattle; the game controller gets its multiplayer controller later,
    // in AddOnline.
    GameObject* gameCamera = nullptr;
    GameController* gameController = nullptr;
    Audio_Manager* audio_Manager = nullptr;
    CameraBattleManager* cameraBattleManager = nullptr;

    Level_Manager* level_Manager = nullptr;
    Siege_Manager* siege_Manager = nullptr;
    Arena_Manager* arena_Manager = nullptr;
    ChestManager* chestManager = nullptr;
    SpinerManager* spinerManager = nullptr;

    // Must be set before AddEnvironment, which copies this pointer into the environment manager.
    InternetValidator* internetValidator = nullptr;
    PackagesManager* packagesManager = nullptr;
    ConnectionScreen* connectionScreen = nullptr;
    SetUsernameConnection* setUsernameConnection = nullptr;
    LeadeboardConnection* leadeboardConnection = nullptr;
    MultiplayerController* multiplayerController = nullptr;

    // MenuState follows this without a null test as soon as the scene struct exists.
    Ui_Manager* ui_Manager = nullptr;
    Environment_Manager* environment_Manager = nullptr;
};

/// Adds every manager under `scene.root` and wires them. Call it inside World::Build.
void BuildMainScene(MainScene& scene);

// Its steps, from the wire_<folder>.cpp files.
void AddArmy(MainScene& scene);
// Reads the army manager, the drag manager and the menu camera that AddArmy stored.
void AddBattle(MainScene& scene);
void AddProgression(MainScene& scene);
// Needs the army manager from AddArmy and the game controller from AddBattle.
void AddOnline(MainScene& scene);
void AddEnvironment(MainScene& scene);
void LinkProgression(MainScene& scene);
void AddUi(MainScene& scene);
void AddOnlineUi(MainScene& scene);

}  // namespace muster
