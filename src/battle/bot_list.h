#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace muster {

class BotController;

/// The live troops of one side, in the order of registration. It also keeps their places side by side, so that a
/// search for a target runs through one short array instead of visiting every troop.
class BotList {
public:
    auto begin() const { return bots.begin(); }
    auto end() const { return bots.end(); }
    bool empty() const { return bots.empty(); }
    size_t size() const { return bots.size(); }
    BotController* operator[](size_t index) const { return bots[index]; }

    /// Where each troop stood on the ground, as (x, z), when `RefreshPlaces` was last called.
    std::span<const Vec2> Places() const { return places; }
    void RefreshPlaces();

    void Add(BotController& bot);
    void Remove(const BotController& bot);

private:
    std::vector<BotController*> bots;
    std::vector<Vec2> places;
};

}  // namespace muster
