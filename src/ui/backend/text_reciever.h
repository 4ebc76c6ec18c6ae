#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "state/enum_vesk.h"

namespace muster {

class Label;
struct EventParam;

/// Which value of the backend's cache a label shows, and between which texts.
struct TextBinding {
    EnumVesk::TypeOfSettings TypeOfSetting = EnumVesk::TypeOfSettings::Game;
    /// The setting's name; for `UI`, the key that a message must carry.
    std::string StatName;
    /// The troop's id, for `Troop` and `MyTroop`.
    std::string Id;
    std::string TextAtBegining;
    std::string TextAtEnd;
    /// For `Troop`, when the cache has no such troop or statistic.
    std::string defaultValue;
    /// Empties a label that would show only the two texts.
    bool ifNoValueEmptyText = false;
};

/// Keeps the label that it sits on showing a value of the backend's cache. It reads the value when it is enabled and
/// at each "RefreshSetting".
class TextReciever : public Component, public TextBinding {
public:
    explicit TextReciever(TextBinding binding) : TextBinding(std::move(binding)) {}

    void RefreshValue(const EventParam& message);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Nothing where the label is to keep its text.
    std::optional<std::string> Value(const EventParam& message) const;
    /// The second string of a message whose first is this label's `StatName`.
    std::optional<std::string> Addressed(const EventParam& message) const;

    void AssignTroopId(const EventParam& message);
    void AssignTextAtBegining(const EventParam& message);
    void AssignTextAtEnd(const EventParam& message);

    template <class Visit>
    static void ForEachEvent(Visit visit);
};

}  // namespace muster
