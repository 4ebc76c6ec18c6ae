/*
 * Fills the quests page with a progress line and a scrolling list that has one row per challenge.
 * The progress line updates itself through a `TextReciever`. Each row is paired with a
 * `ChallengeScript`, which gets the row's title label and button by binding and does the work when
 * the button is pressed.
 */
#include "ui/backend/quests_page.h"

#include "online/backend/sockets_connection.h"
#include "ui/backend/text_reciever.h"
#include "ui/extras/extras_gui.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

// Distance between the centres of neighbouring rows, and so also the height that one row adds to
// the list.
constexpr float kEntrySpacing = 148;

}  // namespace

// clang-format off
void QuestsPage::Init() {
    const TextBinding progress{.TypeOfSetting = EnumVesk::TypeOfSettings::Player,
                               .StatName = "challenge_progress",
                               .TextAtBegining = "Next Challenge: ",
                               .ifNoValueEmptyText = true};
    const Node<ScrollView> list = Scroller(ScrollAxis::Vertical).Inset(0, 110, 0, 0);
    Node(*ui.extras_Gui->questsPanel).With({
        Text("", theme::kLarge).Row(kTop, -48, 64, 60).Tint(theme::kGold).Verbatim()
            .Id("extras_Gui.challengeProgress_Txt").Having<TextReciever>(progress),
        list,
    });
    // The content must be as tall as all rows together for the last one to be reachable: 5
    // challenges give 740.
    list->content->SetHeight(kEntrySpacing * static_cast<float>(challenges.size()));
    for (int i = 0; i < std::ssize(challenges); ++i) AddEntry(*list, i);
}

void QuestsPage::AddEntry(Widget& list, int index) {
    const ChallengeValues& values = challenges[index];
    // Not on the entry itself, where leaving the page would end the wait for the completion.
    auto& script = Object().Add<ChallengeScript>();
    // The backend and the id are set before the button is wired, so a press finds the script
    // complete.
    script.backend = &SocketsConnection::Instance();
    script.ChallengeId = values.serial;

    // The half step puts a row's centre in the middle of its slot: row 0 at -74, row 1 at -222.
    // Being 12 lower than the slot, the rows leave a gap of 12 between them.
    Picture("row_light").Row(kTop, -kEntrySpacing * (static_cast<float>(index) + 0.5f), kEntrySpacing - 12)
        .Id("extras_Gui.Challenges[" + std::to_string(index) + "]").In(list).With({
            Picture("rank").At(kMidLeft, 80, 0).Size(104).With({Text(values.serial, 46).Size(64, 54)}),
            Text(values.title, 46).Inset(160, 14, 360, 62).Align(kMidLeft).Bind(script.ChallengeName, ".ChallengeName"),
            Text(values.description, 30).Inset(160, 76, 360, 18).Align(kMidLeft),
            RaisedButton("button_green", "Complete").At(kMidRight, -180, -2).Size(300, 100)
                .Bind(script.CompleteButton, ".CompleteButton"),
        });
    // Capturing by reference works because the script is a component of an object and not a local
    // of this function.
    OnClick(script.CompleteButton, [&script] { script.CompleteIt(); });
}
// clang-format on

}  // namespace muster
