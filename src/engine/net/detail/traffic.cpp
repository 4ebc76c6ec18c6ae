/*
 * Keeps an entry for each connection end and lets a caller wait until nothing is in flight between
 * them. Reports about an end go through Update, which wakes the waiter to test the entries again.
 * One mutex guards it all, and OtherEnd and IsSettled expect it to be held already.
 */
#include "engine/net/detail/traffic.h"

#include <algorithm>

namespace muster {

// An id that is no longer booked is passed over, so a report may still come after Remove. The
// change runs under the lock and must not take it again.
template <class Change>
void Traffic::Update(Id id, Change change) {
    const std::lock_guard lock(mutex);
    if (const auto found = ends.find(id); found != ends.end()) change(found->second);
    changed.notify_all();
}

Traffic::Id Traffic::Add() {
    const std::lock_guard lock(mutex);
    ends[nextId] = {};
    return nextId++;
}

void Traffic::SetOutgoing(Id id) {
    Update(id, [](End& end) { end.outgoing = true; });
}

void Traffic::Connected(Id id, int port, int remotePort) {
    Update(id, [&](End& end) {
        end.port = port;
        end.remotePort = remotePort;
        // An outgoing end to a port that this process listens on counts as paired even before the
        // other end has been accepted.
        end.paired = end.outgoing && listeningPorts.contains(remotePort);
        if (End* other = OtherEnd(end)) end.paired = other->paired = true;
    });
}

void Traffic::Opened(Id id) {
    Update(id, [](End& end) { end.opened = true; });
}

void Traffic::Sent(Id id) {
    Update(id, [](End& end) { ++end.sent; });
}

void Traffic::Received(Id id) {
    Update(id, [](End& end) { ++end.received; });
}

void Traffic::Closing(Id id) {
    Update(id, [](End& end) { end.closing = true; });
}

void Traffic::Remove(Id id) {
    Update(id, [&](End&) { ends.erase(id); });
}

void Traffic::SetListening(int port, bool listening) {
    const std::lock_guard lock(mutex);
    if (listening) {
        listeningPorts.insert(port);
    } else {
        listeningPorts.erase(port);
    }
}

void Traffic::WaitUntilSettled(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    const auto allSettled = [this] {
        return std::ranges::all_of(ends, [this](const auto& entry) { return IsSettled(entry.second); });
    };
    if (allSettled() || changed.wait_for(lock, limit, allSettled)) return;
    // Ends that outlast the limit are excused for good, so that a stuck one holds up one wait and
    // not the later ones too.
    for (auto& [id, end] : ends) end.excused = end.excused || !IsSettled(end);
}

int Traffic::OutgoingCount() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(ends, [](const auto& entry) { return entry.second.outgoing; }));
}

Traffic::End* Traffic::OtherEnd(const End& end) {
    for (auto& [id, other] : ends) {
        // Ends that are not connected yet have port 0 on both sides and would otherwise match each
        // other. A true pair is mirrored, such as 50000 to 80 and 80 to 50000.
        if (other.port != 0 && other.port == end.remotePort && other.remotePort == end.port) return &other;
    }
    return nullptr;
}

bool Traffic::IsSettled(const End& end) {
    if (end.excused) return true;
    if (!end.opened || end.closing) return false;
    if (!end.paired) return true;
    // A missing other end has yet to be accepted, or has closed and this one has yet to notice.
    const End* other = OtherEnd(end);
    // This compares one direction; the other is compared when the other end's own entry is tested.
    return other && other->received == end.sent;
}

}  // namespace muster
