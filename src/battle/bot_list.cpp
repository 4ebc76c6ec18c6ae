#include "battle/bot_list.h"

#include <algorithm>

#include "battle/bot_controller.h"

namespace muster {

void BotList::RefreshPlaces() {
    std::ranges::transform(bots, places.begin(), [](const BotController* bot) { return OnGround(bot->GetPos()); });
}

void BotList::Add(BotController& bot) {
    bots.push_back(&bot);
    places.push_back(OnGround(bot.GetPos()));
}

void BotList::Remove(const BotController& bot) {
    const auto found = std::ranges::find(bots, &bot);
    if (found == bots.end()) return;
    places.erase(places.begin() + (found - bots.begin()));
    bots.erase(found);
}

}  // namespace muster
