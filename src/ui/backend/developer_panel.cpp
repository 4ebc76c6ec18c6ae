/*
 * Builds a dialog of backend requests inside the settings panel and shows what comes back. The
 * buttons send through the socket calls, and no handler here waits for an answer. Instead,
 * `Update` copies the connection's `returnMsg` into the output and colours the status dot by
 * whether the client is open. Coins take another path: the "AddCoins" event, heard between
 * `OnEnable` and `OnDisable`, adds to `CoinsCur`.
 */
#include "ui/backend/developer_panel.h"

#include "engine/core/text.h"
#include "online/backend/socket_connection_calls.h"
#include "online/backend/tovra_client.h"
#include "state/event_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/settings/settings_gui.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

using Calls = SocketConnectionCalls;

// A longer message is cut to its first 1500 bytes; a shorter one is shown whole.
constexpr size_t kShownBytes = 1500;
constexpr int kTestCoins = 50;
constexpr int kColumns = 5;

}  // namespace

void EditorSocketsConnectionTest::Init() {
    Widget* sheet = nullptr;
    Button* close_Btn = nullptr;
    // The open button and the dialog both become children of this panel, so the settings must be
    // laid out before `Init` runs.
    Widget& settings = *ui.settings_Gui->thisPanel;
    // clang-format off
    const Node<TextButton> open = RaisedButton("button_slate", "Backend").At(kBottomLeft, 190, 80)
        .Id("EditorSocketsConnectionTest.open_Btn").In(settings);
    const Node<Image> panel = Dimmer().Hidden().Id("EditorSocketsConnectionTest").In(settings).With({
        Make<Dialog>("Backend", Vec2(1700, 920), "panel_slate").At(0, -20).Bind(sheet).With({
            Picture("white_circle").At(kTopLeft, 84, -70).Size(48).PART(Status),
            Picture("inset_dark").Inset(50, 116, 50, 290).With({
                Text("", theme::kSmall).Inset(24).Align(kTopLeft).Wrap().Verbatim().PART(Output),
            }),
            CloseButton().PART(close_Btn),
        }),
    });
    // clang-format on
    AddButtons(*sheet);
    // The handlers run long after `Init` has returned, so they hold the node by value and not by
    // reference to a local.
    OnClick(&*open, [panel] { panel->SetActive(true); });
    OnClick(close_Btn, [panel] { panel->SetActive(false); }, PressSound::Back);
}

void EditorSocketsConnectionTest::AddButtons(Widget& sheet) {
    struct Action {
        std::string name;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"RegisterUser", [this] { RegisterUser(); }},
        {"LoginUser", [this] { LoginUser(); }},
        {"GetPlayerData", Calls::GetPlayerData},
        {"GetGameData", Calls::GetGameData},
        {"GetAllData", Calls::GetAllData},
        {"GetUsers", Calls::GetUsers},
        {"AddCoins", [] { Calls::AddCoins(kTestCoins); }},
        {"ClearStatusText", [this] { ClearStatusText(); }},
        {"CallResetUser", [] { SocketsConnection::Instance().CallResetUser(); }},
    };
    // Buttons fill rows of five from the left. Column 0 stands at x = -640 and column 4 at 640;
    // action 5 wraps to x = -640, one row down at y = 214 - 116 = 98. `i` is raised only after the
    // place is worked out, so it then equals the number of buttons begun, and the comparison with
    // the array's size turns the last one red. A new action therefore belongs before the reset.
    for (int i = 0; const auto& [name, run] : actions) {
        const Vec2 place(320 * (i % kColumns - 2), 214 - 116 * (i / kColumns));
        const char* face = ++i == std::ssize(actions) ? "button_red" : "button_blue";
        OnClick(&*RaisedButton(face, name).At(kBottom, place.x, place.y).Size(306, 104).Id("." + name).In(sheet), run);
    }
}

void EditorSocketsConnectionTest::OnEnable() {
    EventManager::StartListening("AddCoins", this, &EditorSocketsConnectionTest::OnAddCoins);
}

void EditorSocketsConnectionTest::OnDisable() {
    EventManager::StopListening("AddCoins", this, &EditorSocketsConnectionTest::OnAddCoins);
}

void EditorSocketsConnectionTest::Update() {
    // The label is null until `Init` has built the dialog.
    if (!Output) return;
    Output->text.assign(SocketsConnection::Instance().returnMsg, 0, kShownBytes);
    Status->color = TovraClient::Instance().IsOpen() ? theme::kGood : theme::kBad;
}

void EditorSocketsConnectionTest::RegisterUser() const {
    Calls::RegisterUser(PlayerName, "United Kingdom", "GB");
}

void EditorSocketsConnectionTest::LoginUser() const {
    Calls::LoginUser(PlayerUID.empty() ? ServerData::Current().PlayerId : PlayerUID);
}

void EditorSocketsConnectionTest::ClearStatusText() {
    // Both copies have to go: with the label alone emptied, the next `Update` would bring the
    // message back.
    SocketsConnection::Instance().returnMsg.clear();
    Output->text.clear();
}

void EditorSocketsConnectionTest::OnAddCoins(const EventParam& message) {
    const int coins = ParseInt(message.paramString).value_or(0);
    // Text that is no number counts as 0, and an amount outside -32768 to 32767 is ignored, so
    // "40000" leaves the total as it was.
    if (std::in_range<int16_t>(coins)) CoinsCur = SaturatingAdd(CoinsCur, coins);
}

}  // namespace muster
