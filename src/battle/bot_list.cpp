/*
 * Keeps troops beside a copy of their ground positions, with a bounding box for each run of
 * `kSquadSize` places. Troop and place share an index, so both lists change together and the boxes
 * are then rebuilt.
 */
#include "battle/bot_list.h"

#include <algorithm>

#include "battle/bot_controller.h"

namespace muster {

void BotList::RefreshPlaces() {
    std::ranges::transform(bots, places.begin(), [](const BotController* bot) { return OnGround(bot->GetPos()); });
    BoundSquads();
}

void BotList::Add(BotController& bot) {
    bots.push_back(&bot);
    places.push_back(OnGround(bot.GetPos()));
    BoundSquads();
}

void BotList::Remove(const BotController& bot) {
    const auto found = std::ranges::find(bots, &bot);
    if (found == bots.end()) return;
    places.erase(places.begin() + (found - bots.begin()));
    bots.erase(found);
    BoundSquads();
}

// With a squad size of 8, 20 places give boxes over 8, 8 and 4.
void BotList::BoundSquads() {
    squads.clear();
    for (size_t first = 0; first < places.size(); first += kSquadSize) {
        Box box{places[first], places[first]};
        for (size_t index = first; index < std::min(first + kSquadSize, places.size()); ++index) {
            box = {glm::min(box.least, places[index]), glm::max(box.most, places[index])};
        }
        squads.push_back(box);
    }
}

}  // namespace muster
