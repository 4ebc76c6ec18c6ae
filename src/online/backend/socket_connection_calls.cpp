/*
 * Turns each game action into an entity, an action and a list of text entries, and hands them to
 * SocketsConnection, which builds the envelope and sends it. Requests with cards take the second
 * path, through SendWithCards, because a card list cannot be written as a plain text entry.
 * Nothing is returned: results come back later as messages, which the dispatcher in
 * SocketsConnection matches by entity and action.
 */
#include "online/backend/socket_connection_calls.h"

// The keys "_id " and "_guild_id " end with a blank at the backend too.
namespace muster {
namespace {

using Entity = EnumVesk::NetEntity;
using Action = EnumVesk::NetAction;
using std::to_string;

// Building the envelope uses up a request number even if SendDataCustom then drops the text.
void Send(Entity entity, Action action, const RequestData& data = {}) {
    SocketsConnection& backend = SocketsConnection::Instance();
    backend.SendDataCustom(backend.SocketData(entity, action, data));
}

// The data must hold at least one entry, because SocketDataChest puts a comma before the card
// list. Each caller here passes one.
void SendWithCards(Entity entity, Action action, const RequestData& data, const CardCounts& cards) {
    SocketsConnection& backend = SocketsConnection::Instance();
    backend.SendDataCustom(backend.SocketDataChest(entity, action, data, cards));
}

// Works on its own copy, so the caller's list keeps its names. Order and counts stay, and two
// stacks of one troop stay two.
CardCounts ByTroopId(CardCounts byName) {
    for (auto& [troop, count] : byName) troop = ServerData::Current().RetTroopByName(troop).id;
    return byName;
}

}  // namespace

// The reply makes the dispatcher send LoginUser for the cached player id.
void SocketConnectionCalls::ResetUser(Text userId) {
    Send(Entity::user, Action::reset, {{"_id", userId}});
}

void SocketConnectionCalls::RegisterUser(Text name, Text countryName, Text countrytCode) {
    Send(Entity::user, Action::create, {{"name", name}, {"country_name", countryName}, {"country_code", countrytCode}});
}

void SocketConnectionCalls::LoginUser(Text id) {
    Send(Entity::user, Action::login, {{"_id", id}});
}

void SocketConnectionCalls::GetUserInfo(Text useId) {
    Send(Entity::user, Action::info, {{"_id ", useId}});
}

void SocketConnectionCalls::SetUserNickname(Text nickname) {
    Send(Entity::user, Action::set_name, {{"name", nickname}});
}

// The JSON travels as a text value, and SocketData turns square brackets into braces inside it
// too: [3,7] arrives as {3,7}. SetSiegeData is subject to the same change.
void SocketConnectionCalls::SetArmyDatav2(Text armyId, Text dataJson) {
    Send(Entity::user, Action::set_army_data, {{"id", armyId}, {"value", dataJson}});
}

void SocketConnectionCalls::SelectArmy(Text armyId) {
    // With no stored selection, army "1" counts as selected, so choosing it sends nothing.
    if (armyId == ServerData::Current().GetRawPlayerSetting("selected_army", "1")) return;
    Send(Entity::user, Action::select_army, {{"id", armyId}});
}

void SocketConnectionCalls::SetSiegeData(Text dataJson) {
    Send(Entity::user, Action::set_siege_data, {{"value", dataJson}});
}

void SocketConnectionCalls::GetSiegeCountdownTime() {
    Send(Entity::user, Action::get_siege_countdown_time);
}

// The reply carries no time to the cache; it makes the dispatcher ask for it with
// GetSiegeCountdownTime.
void SocketConnectionCalls::StartSiegeCountdown() {
    Send(Entity::user, Action::start_siege_countdown);
}

// On the reply the dispatcher stores the gems it names and sets the cached countdown to 0.
void SocketConnectionCalls::SiegeCountdownReset(int gems) {
    Send(Entity::user, Action::siege_countdown_reset, {{"gems", to_string(gems)}});
}

void SocketConnectionCalls::SiegeCountdownDecrease(int minutes) {
    Send(Entity::user, Action::siege_countdown_decrease, {{"offset", to_string(minutes)}});
}

void SocketConnectionCalls::StartChallenge() {
    Send(Entity::user, Action::start_challenge);
}

void SocketConnectionCalls::CompleteChallenge(Text challengeSerial, Text result) {
    Send(Entity::user, Action::complete_challenge, {{"serial", challengeSerial}, {"success", result}});
}

void SocketConnectionCalls::CancelFight() {
    Send(Entity::fight, Action::cancel_fight);
}

// Goes out as set_data, so the number is the new balance and not the increase: the shortcut in
// SocketsConnection::Update adds its 50 first and passes 170 for a balance of 120.
void SocketConnectionCalls::AddCoins(int Coins) {
    Send(Entity::user, Action::set_data, {{"coins", to_string(Coins)}});
}

void SocketConnectionCalls::AddGems(int Gems) {
    Send(Entity::user, Action::set_data, {{"gems", to_string(Gems)}});
}

void SocketConnectionCalls::AddReward(int coins, int gems, int stones_common, int stones_rare, int stones_epic,
                                      int stones_legendary, const CardCounts& troopsIds) {
    // Coins are entered even when 0, which keeps the data from being empty for SocketDataChest.
    RequestData data{{"coins", to_string(coins)}};
    for (const auto& [key, amount] : {std::pair{"gems", gems},
                                      {"stones_common", stones_common},
                                      {"stones_epic", stones_epic},
                                      {"stones_rare", stones_rare},
                                      {"stones_legendary", stones_legendary}}) {
        // Only zero is left out; a negative amount is sent.
        if (amount != 0) data.emplace_back(key, to_string(amount));
    }
    CardCounts cards = ByTroopId(troopsIds);
    std::erase_if(cards, [](const auto& stack) { return stack.second < 1; });
    // The coins entry makes the size at least 1, so a size above 1 means gems or stones. With 0
    // coins and 5 gems the size is 2 and the request goes out; with all amounts 0 and no cards
    // left it does not.
    if (coins != 0 || data.size() > 1 || !cards.empty()) SendWithCards(Entity::user, Action::add_rewards, data, cards);
}

void SocketConnectionCalls::PurchaseEndurance(int extraEndurance, int gems) {
    Send(Entity::user, Action::endurance_purchase,
         {{"gems", to_string(gems)}, {"endurance", to_string(extraEndurance)}});
}

void SocketConnectionCalls::UpgradeTroop(Text TroopId, Text method) {
    Send(Entity::troop, Action::level_up, {{"_troop_id", TroopId}, {"method", method}});
}

void SocketConnectionCalls::UnlockTroop(Text TroopId) {
    Send(Entity::troop, Action::unlock, {{"_troop_id", TroopId}});
}

void SocketConnectionCalls::GetTime() {
    Send(Entity::settings, Action::time);
}

void SocketConnectionCalls::GetUsers() {
    Send(Entity::settings, Action::users);
}

void SocketConnectionCalls::GetGameData() {
    Send(Entity::settings, Action::settings);
}

void SocketConnectionCalls::GetAllData() {
    Send(Entity::settings, Action::get_all_settings);
}

void SocketConnectionCalls::GetPlayerData() {
    Send(Entity::settings, Action::get_player_settings);
}

void SocketConnectionCalls::GetAllTimeLeaderboard() {
    Send(Entity::leaderboard, Action::alltime);
}

void SocketConnectionCalls::GetByCountryLeaderboard(Text country_code) {
    Send(Entity::leaderboard, Action::by_country, {{"country_code", country_code}});
}

void SocketConnectionCalls::GetGuildLeaderboard(Text guildId) {
    Send(Entity::leaderboard, Action::by_guild, {{"_guild_id ", guildId}});
}

// The cards are passed on as they are, since they are keyed by id already. OpenChest has to
// translate its names first.
void SocketConnectionCalls::PurchaseChest(Text _chest_id, const CardCounts& rewards) {
    if (!rewards.empty()) SendWithCards(Entity::chest, Action::purchase, {{"_chest_id", _chest_id}}, rewards);
}

void SocketConnectionCalls::OpenChest(Text _chest_id, int coins, const CardCounts& rewardsIds) {
    if (rewardsIds.empty()) return;
    SendWithCards(Entity::chest, Action::open, {{"_chest_id", _chest_id}, {"coins", to_string(coins)}},
                  ByTroopId(rewardsIds));
}

}  // namespace muster
