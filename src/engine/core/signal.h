#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace muster {

/// A list of listeners that are called in the order of adding. Adding or removing one while the signal is being
/// raised does not change who hears that raising.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener that lives at least as long as the signal.
    void Add(Listener listener) { entries.push_back({std::move(listener), nullptr, false}); }

    /// Adds a listener that is not called once `owner` is gone.
    void Add(const Tracked& owner, Listener listener) {
        std::erase_if(entries, [](const Entry& entry) { return entry.IsOrphan(); });
        entries.push_back({std::move(listener), &owner, true});
    }

    /// Removes every listener that was added for `owner`.
    void Remove(const Tracked& owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.owner == &owner; });
    }

    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }

    void operator()(Args... args) const {
        for (const std::vector<Entry> heard = entries; const Entry& entry : heard) {
            if (!entry.IsOrphan()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        Handle<const Tracked> owner;
        bool hasOwner;

        bool IsOrphan() const { return hasOwner && !owner; }
    };

    std::vector<Entry> entries;
};

}  // namespace muster
