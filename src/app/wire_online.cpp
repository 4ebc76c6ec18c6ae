/*
 * Builds the online side of the main scene under two child objects, one for the backend and one
 * for the game server. The parts find each other through plain pointers set here, several of them
 * in both directions. The battle's game controller is linked as well, so AddBattle must have run.
 */
#include "app/game_content.h"
#include "app/main_scene.h"
#include "battle/game_controller.h"
#include "engine/scene/game_object.h"
#include "online/backend/sockets_connection.h"
#include "online/backend/tovra_client.h"
#include "online/game_server/connection_screen.h"
#include "online/game_server/leadeboard_connection.h"
#include "online/game_server/message_handler.h"
#include "online/game_server/multiplayer_controller.h"
#include "online/game_server/network_utils.h"
#include "online/game_server/set_username_connection.h"
#include "online/internet_validator.h"
#include "online/packages_manager.h"

namespace muster {
namespace {

void AddBackend(GameObject& object) {
    auto& cache = object.Add<ServerData>();
    // The cache sends its requests through the connection that sits on the same object.
    cache.requests = &object.Add<SocketsConnection>();
    auto& client = object.CreateChild("Client").Add<TovraClient>();
    client._receiveCallBack.Add(ClientControllerSample::OutPutLogFromShiftJISBytes);
}

void AddGameServer(MainScene& scene, GameObject& object) {
    object.Add<NetworkUtils>();
    // Each of these lines adds a component, stores its address in the scene, and keeps a reference
    // for the links below.
    auto& search = *(scene.connectionScreen = &object.Add<ConnectionScreen>());
    auto& registration = *(scene.setUsernameConnection = &object.Add<SetUsernameConnection>());
    auto& ranking = *(scene.leadeboardConnection = &object.Add<LeadeboardConnection>());
    // One packages manager is shared by the three; the chain copies the pointer as it is now, so
    // it must already be set.
    search.packagesManager = registration.packagesManager = ranking.packagesManager = scene.packagesManager;
    search.army_Manager = registration.army_Manager = scene.army_Manager;
    registration.internetValidator = scene.internetValidator;
    registration.connectionScreen = &search;

    search.messageHandler = &object.Add<MessageHandler>(scene.content.troops);
    // The screen and the handler point at each other, so one link has to wait until both exist.
    search.messageHandler->connectionScreen = &search;
    // One controller goes to both the scene and the handler, and the next line gives it to the
    // battle.
    search.messageHandler->multiplayerController = scene.multiplayerController = &object.Add<MultiplayerController>();
    scene.gameController->multiplayerController = scene.multiplayerController;
}

}  // namespace

// The validator and the packages manager come first, because AddGameServer copies their pointers
// and would otherwise hand on null.
void AddOnline(MainScene& scene) {
    scene.internetValidator = &scene.root.Add<InternetValidator>();
    scene.packagesManager = &scene.root.Add<PackagesManager>();
    AddBackend(scene.root.CreateChild("Backend"));
    AddGameServer(scene, scene.root.CreateChild("Game server"));
}

}  // namespace muster
