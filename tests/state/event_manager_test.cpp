/*
 * Checks how EventManager delivers to listeners that are registered twice, leave in the middle of
 * a delivery or are destroyed while registered. Each Listener logs what it hears as text, so one
 * string shows both the count and the order of calls.
 */
#include "state/event_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace muster {
namespace {

struct Listener : Tracked {
    // The mark goes onto the by-value parameter first; a shared one would reach the next listener
    // as "a!!".
    void Hear(EventParam param) { heard += param.paramString += "!"; }
    void HearOnce(const EventParam& param) {
        // Hear still runs for the event being delivered, hence "a?a!", and neither hears "b".
        EventManager::StopListening("Ping", this, &Listener::HearOnce);
        EventManager::StopListening("Ping", this, &Listener::Hear);
        heard += param.paramString + "?";
    }

    std::string heard;
};

TEST(EventManagerTest, EachRegistrationRunsOnceWithItsOwnCopy) {
    const EventManager bus;
    Listener first, second;
    // One StopListening takes off one of first's two registrations.
    for (Listener* listener : {&first, &first, &second})
        EventManager::StartListening("Ping", listener, &Listener::Hear);
    EventManager::TriggerEvent("Ping", {"a"});
    EventManager::TriggerEvent("ping", {"x"});
    EventManager::StopListening("Ping", &first, &Listener::Hear);
    EventManager::TriggerEvent("Ping", {"b"});
    EXPECT_EQ(first.heard, "a!a!b!");
    EXPECT_EQ(second.heard, "a!b!");
}

TEST(EventManagerTest, ADeliveryIsNotChangedByListenersThatLeave) {
    const EventManager bus;
    Listener listener;
    auto gone = std::make_unique<Listener>();
    EventManager::StartListening("Ping", gone.get(), &Listener::Hear);
    EventManager::StartListening("Ping", &listener, &Listener::HearOnce);
    EventManager::StartListening("Ping", &listener, &Listener::Hear);
    gone.reset();
    EventManager::TriggerEvent("Ping", {"a"});
    EventManager::TriggerEvent("Ping", {"b"});
    EXPECT_EQ(listener.heard, "a?a!");
}

}  // namespace
}  // namespace muster
