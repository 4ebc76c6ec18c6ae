/*
 * Declares the managers, panel families and panel holders by name alone, which is enough for
 * pointers and references to them.
 */
#pragma once

// What the menu controller refers to without knowing it, so that a panel includes only the others that it uses.
namespace muster {

// A source file that calls a member of one of these must include the header that defines it.
class ArenaPanel;
class Arena_Manager;
class Army_Manager;
class Audio_Manager;
class BattleHud;
class CameraBattleManager;
class CameraManager;
class CameraManager_EnemyGrid;
class CampPanel;
class ChestManager;
class CollectionPanel;
class CustomEventsManager;
class DragTroop_Manager;
class Environment_Manager;
class ExtrasPanel;
class FixCameraSizeManager;
class GameController;
class GameObject;
class Grid_Manager;
class InternetValidator;
class LeaderboardPanel;
class Level_Manager;
class LevelsPanel;
class Overlays;
class PackagesManager;
class PlayerLevel_Manager;
class ProfileTexts;
class ResultsPanel;
class RewardedVideos;
class RewardsPanel;
class SettingsPanel;
class ShopPanel;
class SiegePanel;
class Siege_Manager;
class SpinerManager;
class UpgradePanel;
class Widget;
// A `shared_ptr` to a holder can be declared and copied with this much, but making the holder or
// reaching its fields needs the full definition.
struct Arena_Gui;
struct Camp_Gui;
struct ChestInfo_Gui;
struct Collection_Gui;
struct Extras_Gui;
struct FlagsShop_Gui;
struct Game_Gui;
struct Info_Gui;
struct Leaderboard_Gui;
struct Levels_Gui;
struct Loading_Gui;
struct Notification_Gui;
struct Rate_Gui;
struct Results_Gui;
struct Rewards_Gui;
struct Settings_Gui;
struct Shop_Gui;
struct Siege_Gui;
struct TimeSkip_Gui;
struct Upgrade_Gui;

}  // namespace muster
