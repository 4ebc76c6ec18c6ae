#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"

namespace muster {

class BotController;

/// The live troops of one side, in the order of registration. It also keeps their places side by side, so that a
/// search for a target passes over whole squads that are too far away.
class BotList {
public:
    auto begin() const { return bots.begin(); }
    auto end() const { return bots.end(); }
    bool empty() const { return bots.empty(); }
    size_t size() const { return bots.size(); }
    BotController* operator[](size_t index) const { return bots[index]; }

    /// Notes where each troop stands now.
    void RefreshPlaces();

    /// Calls `visit(troop, squaredDistance)`, in order, for each troop whose noted place is nearer to `place` than
    /// `squaredLimit`. The visitor may lower the limit as it goes.
    template <class Visitor>
    void ForEachNearer(Vec2 place, const float& squaredLimit, Visitor visit) const {
        for (size_t first = 0; first < places.size(); first += kSquadSize) {
            const Box& box = squads[first / kSquadSize];
            if (SqrMagnitude(glm::clamp(place, box.least, box.most) - place) >= squaredLimit) continue;
            for (size_t index = first; index < std::min(first + kSquadSize, places.size()); ++index) {
                const float distance = SqrMagnitude(places[index] - place);
                if (distance < squaredLimit) visit(*bots[index], distance);
            }
        }
    }

    void Add(BotController& bot);
    void Remove(const BotController& bot);

private:
    static constexpr size_t kSquadSize = 16;

    struct Box {
        Vec2 least;
        Vec2 most;
    };

    void BoundSquads();

    std::vector<BotController*> bots;
    std::vector<Vec2> places;
    /// The ground that each run of troops covers. Neighbours in the list tend to be neighbours on the field.
    std::vector<Box> squads;
};

}  // namespace muster
