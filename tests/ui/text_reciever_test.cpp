/*
 * Checks how a label bound to a setting finds its text, first from the cached server data and then
 * through events. Bound makes a label with marks around its value and a default, so the expected
 * texts show which parts were applied. The cache is filled before the labels that read it are
 * made.
 */
#include "ui/backend/text_reciever.h"

#include "engine/gui/builder.h"
#include "state/backend/server_data.h"
#include "state/event_manager.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

using Type = EnumVesk::TypeOfSettings;
using BoundLabels = GameFixture;

// The starting text "unset" reveals a binding that never writes to its label.
Label& Bound(TextBinding binding) {
    binding.TextAtBegining = "<";
    binding.TextAtEnd = ">";
    binding.defaultValue = "?";
    return *Text("unset", 20).Having<TextReciever>(binding);
}

TEST_F(BoundLabels, ShowTheirValueOfTheCache) {
    LaunchToCamp();
    ServerData& cache = ServerData::Current();
    cache.RawGameSettings.Settings = {{"rate", 0.1f}};
    cache.RawTroopSettings.Settings = {{.id = "mine", .TroopStatsStrings = {{"hp", {"10", "20", "30"}}}},
                                       {.id = "other", .TroopStatsStrings = {{"hp", {"5", "6"}}}}};
    // The level picks the troop's value by index: "mine" at level 2 shows the third, 30. "other"
    // is not owned and shows its first, 5.
    cache.RawPlayerSettings = {.Settings = {{"guild", "Null"}}, .MyTroopSettings = {{.id = "mine", .Level = 2}}};

    // A player setting of "Null" counts as empty: the marks stay, unless ifNoValueEmptyText clears
    // them too. A game setting that is absent shows 0 even with that flag, and an unknown troop
    // shows the default.
    const std::pair<TextBinding, const char*> cases[] = {
        {{Type::Game, "rate"}, "<0.1>"},
        {{.TypeOfSetting = Type::Game, .StatName = "none", .ifNoValueEmptyText = true}, "<0>"},
        {{Type::Player, "guild"}, "<>"},
        {{.TypeOfSetting = Type::Player, .StatName = "guild", .ifNoValueEmptyText = true}, ""},
        {{Type::Troop, "hp", "mine"}, "<30>"},
        {{Type::Troop, "hp", "other"}, "<5>"},
        {{Type::Troop, "hp", "none"}, "<?>"},
        {{Type::MyTroop, "level", "mine"}, "<2>"},
        {{Type::MyTroop, "level", "other"}, "<>"},
        {{Type::Challenge, "rate"}, "unset"},
        {{Type::UI, "rate"}, "unset"},
    };
    for (const auto& [binding, text] : cases) EXPECT_EQ(Bound(binding).text, text) << binding.StatName << binding.Id;
}

TEST_F(BoundLabels, TakeTheEventsThatAreMeantForThemWhileEnabled) {
    LaunchToCamp();
    ServerData::Current().RawPlayerSettings.MyTroopSettings = {{.id = "mine", .Level = 2}};
    Label& score = Bound({Type::UI, "score"});
    Label& level = Bound({Type::MyTroop, "level"});

    EventManager::TriggerEvent("AssignTroopId", {"mine"});
    EventManager::TriggerEvent("AssignTextAtBegining", {.paramStrings = {"score", "["}});
    EventManager::TriggerEvent("AssignTextAtEnd", {.paramStrings = {"level", "]"}});
    // Assigning an id or a mark does not redraw the label; the new values wait for the next
    // refresh.
    EXPECT_EQ(level.text, "<>");
    EventManager::TriggerEvent("RefreshSetting", {.paramStrings = {"score", "7"}});
    EventManager::TriggerEvent("RefreshSetting", {.paramStrings = {"other", "8"}});
    // The 9 sent after this must not arrive, as a disabled label takes no events.
    score.SetActive(false);
    EventManager::TriggerEvent("RefreshSetting", {.paramStrings = {"score", "9"}});
    EXPECT_EQ(score.text, "[7>");
    // The refreshes named other settings, yet this label read its level from the cache again.
    EXPECT_EQ(level.text, "<2]");
}

}  // namespace
}  // namespace muster
