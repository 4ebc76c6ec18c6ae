/*
 * Makes the online panels and joins them to the scene's online objects. AddOnlineUi creates the
 * relay first, because both helpers copy the ui.online pointer into the connections that send
 * their messages there. Each arena panel is stored in the UI manager, and most also in the object
 * that reports to them. The UI manager, the connections, the multiplayer controller and the arena
 * manager must exist beforehand, since their pointers are followed here.
 */
#include "app/game_content.h"
#include "app/main_scene.h"
#include "engine/core/settings.h"
#include "online/backend/sockets_connection.h"
#include "online/game_server/connection_screen.h"
#include "online/game_server/leadeboard_connection.h"
#include "online/game_server/multiplayer_controller.h"
#include "online/game_server/set_username_connection.h"
#include "progression/arena_manager.h"
#include "ui/arena/arena_panel.h"
#include "ui/arena/daily_wins.h"
#include "ui/arena/name_form.h"
#include "ui/arena/trophy_road.h"
#include "ui/backend/developer_panel.h"
#include "ui/backend/online_relay.h"
#include "ui/backend/quests_page.h"
#include "ui/leaderboard/leaderboard_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

void AddArenaPanels(MainScene& scene, Ui_Manager& ui) {
    ui.connectionScreen = scene.connectionScreen;
    ui.setUsernameConnection = scene.setUsernameConnection;
    ui.leadeboardConnection = scene.leadeboardConnection;

    // The assignments run from right to left: one panel is made, and ui.arena, the controller and
    // the connection screen all point to it.
    scene.connectionScreen->uimanager = scene.multiplayerController->uimanager = ui.arena = ui.AddFamily<ArenaPanel>();
    ui.dailyWins = ui.AddFamily<DailyWins>();
    scene.arena_Manager->view = ui.trophyRoad = ui.AddFamily<TrophyRoad>();
    scene.setUsernameConnection->uimanager = ui.nameForm = ui.AddFamily<NameForm>();
    scene.leadeboardConnection->uimanager = ui.leaderboard = ui.AddFamily<LeaderboardPanel>();
    ui.connectionScreen->messages = ui.setUsernameConnection->messages = ui.leadeboardConnection->messages = ui.online;
}

void AddBackendPanels(MainScene& scene, Ui_Manager& ui) {
    ui.AddFamily<QuestsPage>(scene.content.challenges);
    if (Settings::Get<bool>("developer")) ui.AddFamily<EditorSocketsConnectionTest>();

    SocketsConnection& backend = SocketsConnection::Instance();
    backend.ui = ui.online;
    backend.messages = ui.online;
    // Comes last, so that the loop finds ui and messages already set.
    backend.StartLoginLoop();
}

}  // namespace

void AddOnlineUi(MainScene& scene) {
    Ui_Manager& ui = *scene.ui_Manager;
    ui.online = ui.AddFamily<OnlineRelay>();
    AddArenaPanels(scene, ui);
    AddBackendPanels(scene, ui);
}

}  // namespace muster
