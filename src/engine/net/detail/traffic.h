#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace muster {

/// Books what every connection end of the process has sent and taken up, so that it can tell when nothing is in
/// flight. Two ends belong together when each one's port is the other's remote port. Safe on any thread.
class Traffic {
public:
    using Id = int;

    /// Books a new end, which counts as busy until it has opened.
    Id Add();
    void SetOutgoing(Id id);
    void Connected(Id id, int port, int remotePort);
    void Opened(Id id);
    void Sent(Id id);
    void Received(Id id);
    void Closing(Id id);
    void Remove(Id id);

    void SetListening(int port, bool listening);

    void WaitUntilSettled(std::chrono::milliseconds limit);
    int OutgoingCount() const;

private:
    struct End {
        int port = 0;
        int remotePort = 0;
        long sent = 0;
        long received = 0;
        bool outgoing = false;
        bool opened = false;
        bool closing = false;
        /// The other end is in this process.
        bool paired = false;
        /// It once outlasted a wait.
        bool excused = false;
    };

    template <class Change>
    void Update(Id id, Change change);
    End* OtherEnd(const End& end);
    bool IsSettled(const End& end);

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<Id, End> ends;
    std::set<int> listeningPorts;
    Id nextId = 0;
};

}  // namespace muster
