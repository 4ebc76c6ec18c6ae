#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/game_object.h"
#include "state/game_mode.h"
#include "state/rewards.h"
#include "ui/panel_family.h"
#include "ui/ui_fwd.h"

namespace muster {

/// The main scene's menu controller. It holds the menu state, the game mode, the back key and the panel holders, and
/// owns the panel families, which reach the managers and each other through it.
class Ui_Manager : public Component {
public:
    /// The completed levels that open the sieges, and the completed sieges that open the arena.
    static constexpr int siegeCompletedLevels = 5;
    static constexpr int arenaCompletedSieges = 1;
    /// The power on the field that opens the levels while none is completed.
    static constexpr int currentArmyLevelTutorial = 15;

    // The managers of the scene.
    Army_Manager* army_Manager = nullptr;
    Grid_Manager* grid_Manager = nullptr;
    DragTroop_Manager* dragTroop_Manager = nullptr;
    FixCameraSizeManager* fixCameraSizeManager = nullptr;
    CameraManager* cameraManager = nullptr;
    CameraManager_EnemyGrid* cameraManager_EnemyGrid = nullptr;

    GameController* gameController = nullptr;
    Audio_Manager* audio_Manager = nullptr;
    CameraBattleManager* cameraManager_Battle = nullptr;

    Level_Manager* level_Manager = nullptr;
    Siege_Manager* siege_Manager = nullptr;
    Arena_Manager* arena_Manager = nullptr;
    PlayerLevel_Manager* playerLevel_Manager = nullptr;
    ChestManager* chestManager = nullptr;
    SpinerManager* spinerManager = nullptr;

    InternetValidator* internetValidator = nullptr;
    ConnectionScreen* connectionScreen = nullptr;
    SetUsernameConnection* setUsernameConnection = nullptr;
    LeadeboardConnection* leadeboardConnection = nullptr;
    Environment_Manager* environment_Manager = nullptr;
    CustomEventsManager* customEventsManager = nullptr;
    PackagesManager* packagesManager = nullptr;

    GameObject* gameCamera = nullptr;
    GameObject* menuCamera = nullptr;

    // The panel holders, each made by its family with `Hold`.
    std::shared_ptr<Camp_Gui> camp_Gui;
    std::shared_ptr<Arena_Gui> arena_Gui;
    std::shared_ptr<Siege_Gui> siege_Gui;
    std::shared_ptr<TimeSkip_Gui> timeSkip_Gui;
    std::shared_ptr<Levels_Gui> levels_Gui;
    std::shared_ptr<FlagsShop_Gui> flagsShop_Gui;
    std::shared_ptr<Upgrade_Gui> upgrade_Gui;
    std::shared_ptr<Shop_Gui> shop_Gui;
    std::shared_ptr<Extras_Gui> extras_Gui;
    std::shared_ptr<Collection_Gui> collection_Gui;
    std::shared_ptr<ChestInfo_Gui> chestInfo_Gui;
    std::shared_ptr<Game_Gui> game_Gui;
    std::shared_ptr<Results_Gui> results_Gui;
    std::shared_ptr<Rewards_Gui> rewards_Gui;
    std::shared_ptr<Leaderboard_Gui> leaderboard_Gui;
    std::shared_ptr<Settings_Gui> settings_Gui;
    std::shared_ptr<Notification_Gui> notification_Gui;
    std::shared_ptr<Info_Gui> info_Gui;
    std::shared_ptr<Rate_Gui> rate_Gui;
    std::shared_ptr<Loading_Gui> loading_Gui;

    // The panel families, each made with `AddFamily`.
    CampPanel* camp = nullptr;
    ProfileTexts* profile = nullptr;
    Overlays* overlays = nullptr;
    SettingsPanel* settings = nullptr;

    LevelsPanel* levels = nullptr;
    BattleHud* hud = nullptr;
    ResultsPanel* results = nullptr;
    RewardsPanel* rewards = nullptr;
    RewardedVideos* videos = nullptr;

    SiegePanel* sieges = nullptr;

    ArenaPanel* arena = nullptr;
    DailyWins* dailyWins = nullptr;
    TrophyRoad* trophyRoad = nullptr;
    NameForm* nameForm = nullptr;
    LeaderboardPanel* leaderboard = nullptr;
    OnlineRelay* online = nullptr;

    UpgradePanel* upgrade = nullptr;
    CollectionPanel* collection = nullptr;
    ShopPanel* shop = nullptr;
    ExtrasPanel* extras = nullptr;

    /// Lifts the first battles' easing and shows the troop tooltip from the start. Cleared when the scene starts.
    bool skipTutorial = false;
    /// Raised after each change of the menu state, with the new one.
    Signal<WhichGuiIsOpen> stateChanged;

    template <class Holder>
    static Holder& Hold(std::shared_ptr<Holder>& field) {
        return *(field = std::make_shared<Holder>());
    }

    /// Makes a family from this controller and `args`.
    template <class Family, class... Args>
    Family* AddFamily(Args&&... args) {
        Family& family = Object().Add<Family>(*this, std::forward<Args>(args)...);
        families.push_back(&family);
        return &family;
    }

    void Awake() override;
    void Start() override { CanvasInit(); }
    void Update() override;

    /// Has every family fill its panels and bind its buttons, in the order of their steps.
    void CanvasInit();

    WhichGuiIsOpen GetWhichGuiIsOpen() const { return whichGuiIsOpen; }
    /// Entering the camp clears the field's selection, leaving it closes the focus frame; the shadows follow the state.
    void SetWhichGuiIsOpen(WhichGuiIsOpen guiIsOpen);
    GameMode GetGameMode() const { return gameMode; }
    void SetGameMode(GameMode mode) { gameMode = mode; }

    /// Names the operation that closes the panel of a state. In a state with none, the back key quits.
    void OnBack(WhichGuiIsOpen state, std::function<void()> close) { closers[state] = std::move(close); }
    /// The back key does nothing while this widget is active.
    void IgnoreBackWhile(const Widget& widget) { backBlockers.push_back(&widget); }
    /// Runs the close operation of the present state, without a sound; false when it has none.
    bool CloseFrontPanel();

    /// Shows or hides the camp's panel, the camps and the camp grid.
    void SetCampState(bool state);
    /// Shows the toast, offset from the middle of the screen. `infoID` picks its icon, as in "Info_Power".
    void ShowInfo(std::string_view info, Vec3 tempPos, bool useIcon, std::string_view infoID);
    /// The same in the middle, with an icon unless the id is "None".
    void ShowInfo(std::string_view info, std::string_view infoID = "None");
    /// Says so in a toast when no troop is.
    bool CheckArmyIsOnField();
    void OpenGameCamera();
    void OpenMenuCamera();

    static Tier GetChestTierBasedOnCurrentTrophies();
    static std::string GetTierTitle(Tier tier);

private:
    void Android_BackButton();

    GameMode gameMode = GameMode::None;
    WhichGuiIsOpen whichGuiIsOpen = WhichGuiIsOpen::Camp_Gui;
    std::vector<PanelFamily*> families;
    std::map<WhichGuiIsOpen, std::function<void()>> closers;
    std::vector<const Widget*> backBlockers;
};

}  // namespace muster
