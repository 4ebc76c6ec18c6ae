/*
 * Keeps the listeners of each event name in one map on the current bus, in the order they were
 * added. Without a bus, adding and triggering log an error and do nothing.
 */
#include "state/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace muster {

namespace {

EventManager* Instance() {
    if (EventManager::Exists()) return &EventManager::Current();
    LogError("One active EventManager is needed in the scene.");
    return nullptr;
}

}  // namespace

void EventManager::Add(std::string_view eventName, Listener listener) {
    if (EventManager* bus = Instance()) bus->eventDictionary[std::string(eventName)].push_back(std::move(listener));
}

void EventManager::RemoveLast(std::string_view eventName, const std::function<bool(const Listener&)>& matches) {
    // Checked without `Instance()`, so that a listener which stops listening after the bus is gone
    // logs no error.
    if (!Exists()) return;
    std::vector<Listener>& listeners = Current().eventDictionary[std::string(eventName)];
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), matches);
    // A reverse iterator's base lies one past its element: for A, B, A a match on A must erase
    // index 2, not 3.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void EventManager::TriggerEvent(std::string_view eventName, const EventParam& eventParam) {
    const EventManager* bus = Instance();
    if (!bus) return;
    const auto entry = bus->eventDictionary.find(eventName);
    if (entry == bus->eventDictionary.end()) return;

    // A copy, since a listener may start or stop listening.
    const std::vector<Listener> listeners = entry->second;
    for (const Listener& listener : listeners) listener(eventParam);
}

}  // namespace muster
