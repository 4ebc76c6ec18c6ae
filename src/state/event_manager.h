#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/facade.h"
#include "engine/core/handle.h"

namespace muster {

/// What an event carries. Each listener gets a copy of its own.
struct EventParam {
    std::string paramString;
    std::vector<std::string> paramStrings;
    int paramInt = 0;
    float paramFloat = 0;
    bool paramBool = false;
};

/// The event bus: a sender announces a named event without knowing who listens. A listener is a method of a tracked
/// object, and is passed over once that object is gone. The application owns the one bus.
///
///     EventManager::StartListening("RefreshSetting", this, &TextReciever::RefreshValue);
class EventManager : public Facade<EventManager> {
public:
    /// Adds a listener behind the name's others. One that is added twice runs twice.
    template <typename T, typename Method>
    static void StartListening(std::string_view eventName, T* target, Method method) {
        Add(eventName, BoundMethod<T, Method>{Handle<T>(target), target, method});
    }

    /// Takes one registration of the listener away, if it has any.
    template <typename T, typename Method>
    static void StopListening(std::string_view eventName, T* target, Method method) {
        RemoveLast(eventName, [&](const Listener& listener) {
            const auto* bound = listener.target<BoundMethod<T, Method>>();
            return bound && bound->identity == target && bound->method == method;
        });
    }

    /// Calls, in order, the listeners that the name has at this moment.
    static void TriggerEvent(std::string_view eventName, const EventParam& eventParam = {});

private:
    using Listener = std::function<void(EventParam)>;

    template <typename T, typename Method>
    struct BoundMethod {
        Handle<T> target;
        const T* identity;
        Method method;

        void operator()(EventParam&& eventParam) const {
            if (target) std::invoke(method, *target, std::move(eventParam));
        }
    };

    static void Add(std::string_view eventName, Listener listener);
    static void RemoveLast(std::string_view eventName, const std::function<bool(const Listener&)>& matches);

    std::map<std::string, std::vector<Listener>, std::less<>> eventDictionary;
};

}  // namespace muster
