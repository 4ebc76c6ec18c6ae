/*
 * Keeps a label's text equal to a prefix, a value and a suffix. Events drive it: "RefreshSetting"
 * rebuilds the text, and the three assign events change the troop id or the outer texts, which
 * show at the next refresh. `Value` picks the source by `TypeOfSetting`: the backend's cache or,
 * for `UI`, the message itself.
 */
#include "ui/backend/text_reciever.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/gui/label.h"
#include "state/backend/server_data.h"
#include "state/event_manager.h"

namespace muster {

using Type = EnumVesk::TypeOfSettings;

// `OnEnable` and `OnDisable` both walk this one list, so an event added here is also unregistered.
template <class Visit>
void TextReciever::ForEachEvent(Visit visit) {
    visit("RefreshSetting", &TextReciever::RefreshValue);
    visit("AssignTroopId", &TextReciever::AssignTroopId);
    visit("AssignTextAtBegining", &TextReciever::AssignTextAtBegining);
    visit("AssignTextAtEnd", &TextReciever::AssignTextAtEnd);
}

void TextReciever::OnEnable() {
    ForEachEvent([this](std::string_view name, auto method) { EventManager::StartListening(name, this, method); });
    // The empty message is enough for the cached types; a `UI` label returns early and keeps its
    // text until a message brings one.
    RefreshValue({});
}

void TextReciever::OnDisable() {
    ForEachEvent([this](std::string_view name, auto method) { EventManager::StopListening(name, this, method); });
}

void TextReciever::RefreshValue(const EventParam& message) {
    if (!ServerData::Instance() || (TypeOfSetting == Type::UI && message.paramStrings.size() < 2)) return;
    std::string& text = dynamic_cast<Label&>(Object()).text;
    if (const auto value = Value(message)) text = TextAtBegining + *value + TextAtEnd;
    // An empty value leaves just the two outer texts: "Player ID: " plus nothing equals the
    // prefix, so the label is cleared.
    if (ifNoValueEmptyText && text == TextAtBegining + TextAtEnd) text.clear();
}

std::optional<std::string> TextReciever::Value(const EventParam& message) const {
    const ServerData& cache = ServerData::Current();
    // A troop that the player lacks, or whose level is no number, is read at level 0. The level
    // matters to the `Troop` case alone.
    const int level = cache.HasTroop(Id) ? ParseInt(cache.RetMyTroopSetting(Id, "level", "0")).value_or(0) : 0;
    switch (TypeOfSetting) {
        case Type::Game: return fmt::to_string(cache.GetRawGameSetting(StatName, 0));
        case Type::Player: return cache.GetRawPlayerSetting(StatName, "");
        case Type::Troop: return cache.GetRawTroopSetting(Id, StatName, defaultValue, level);
        case Type::MyTroop: return cache.HasTroop(Id) ? cache.RetMyTroopSetting(Id, StatName, "") : "";
        case Type::UI: return Addressed(message);
        default: return std::nullopt;
    }
}

std::optional<std::string> TextReciever::Addressed(const EventParam& message) const {
    const auto& strings = message.paramStrings;
    // A message for another key yields nothing, which leaves the label as it is.
    return strings.size() >= 2 && strings[0] == StatName ? std::optional(strings[1]) : std::nullopt;
}

void TextReciever::AssignTroopId(const EventParam& message) {
    // Other types ignore the id, since their values do not depend on a troop.
    if (TypeOfSetting == Type::Troop || TypeOfSetting == Type::MyTroop) Id = message.paramString;
}

void TextReciever::AssignTextAtBegining(const EventParam& message) {
    // Without a match the present text is assigned back, so a message for another label changes
    // nothing.
    TextAtBegining = Addressed(message).value_or(TextAtBegining);
}

void TextReciever::AssignTextAtEnd(const EventParam& message) {
    TextAtEnd = Addressed(message).value_or(TextAtEnd);
}

}  // namespace muster
