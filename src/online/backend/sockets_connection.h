#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/facade.h"
#include "engine/net/message_json.h"
#include "engine/scene/component.h"
#include "progression/challenge_script.h"
#include "state/backend/server_data.h"
#include "state/enum_vesk.h"

namespace muster {

class BackendView;
class OnlineMessages;
struct PlayerRefresh;

/// A request's data entries, in the order in which they are sent.
using RequestData = std::vector<std::pair<std::string, std::string>>;
/// Cards by troop, in the order in which they are sent.
using CardCounts = std::vector<std::pair<std::string, int>>;

/// The game's connection to the backend (docs/backend.md). It logs the player in, or has an account created, until
/// that succeeds; wraps the requests of `SocketConnectionCalls`; and routes every message to its effect.
class SocketsConnection : public Component,
                          public Facade<SocketsConnection>,
                          public LoginFollowUp,
                          public ChallengeReporter {
public:
    SocketsConnection();

    static SocketsConnection& Instance() { return Current(); }

    BackendView* ui = nullptr;
    OnlineMessages* messages = nullptr;

    /// The last message taken up, without the login hash.
    std::string returnMsg;
    /// How many envelopes have been built.
    int Counter = 0;
    /// Logs every message in and out, without the login hash.
    bool debug;
    bool FinishedLoading = false;

    /// Starts the login loop, or starts it afresh.
    void StartLoginLoop();
    bool IsLoggingIn() const { return loginLoop.IsRunning(); }

    /// Opens the game socket, or a login socket for an account.
    void Connect();
    void Connect(const std::string& id);

    /// The text of a request; each takes the next number.
    std::string SocketData(EnumVesk::NetEntity entity, EnumVesk::NetAction action, const RequestData& data);
    std::string SocketDataChest(EnumVesk::NetEntity entity, EnumVesk::NetAction action, const RequestData& data,
                                const CardCounts& dataChest);
    /// Drops the text while no socket is open.
    void SendDataCustom(const std::string& sendData);

    /// Handles one message from the backend. One that is malformed is logged and goes no further.
    void GetData(const std::string& DataLog);

    void CallResetUser();

    void GetSiegeCountdownTime() override;
    void GetAllTimeLeaderboard() override;
    void StartChallenge() override;
    void CompleteChallenge(const std::string& challengeSerial, const std::string& result) override;

    void Update() override;

private:
    Routine ConnectToOrchestrator();
    void Announce();
    Routine RefreshStats();

    void HandleLoginReply(const MessageJson& reply);
    void TakeLogin(const MessageJson& reply);
    void HandleReply(const MessageJson& reply, const std::string& text);
    void HandleError(double code);
    void HandleUserReply(const std::string& action, const MessageJson& reply, const std::string& text);
    void HandlePush(const MessageJson& push, const std::string& text);
    void RefreshPlayer(const PlayerRefresh& user);
    void RefreshTrophies(int trophies);

    RoutineHandle loginLoop;
    RoutineHandle announcement;
};

/// The bridge from the client's receive event to the dispatcher.
struct ClientControllerSample {
    /// The bytes are UTF-8, as every text of the game is.
    static void OutPutLogFromShiftJISBytes(const std::string& b) { SocketsConnection::Instance().GetData(b); }
};

}  // namespace muster
