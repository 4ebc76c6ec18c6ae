#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace muster {

struct Url;

/// How messages travel over a TCP connection.
enum class Protocol {
    /// One GET request and the head of its response.
    Http,
    /// Text frames out, text or binary frames in.
    WebSocket,
    /// Each message behind its length, four bytes with the highest first.
    Framed,
};

/// A peer that sends a longer message is disconnected.
inline constexpr size_t kMaxMessageBytes = 1 << 20;

/// The one thread on which every socket of the process does its work.
class Network {
public:
    /// Hands what has arrived so far to the sockets' owners. Called once before each frame, so that a frame never
    /// sees the answer to something it sent itself.
    static void Deliver();

    /// Waits until no connection is being opened or closed and every message between two ends in this process has
    /// been taken up. A run that settles before each frame gets each answer on the same frame every time. Returns at
    /// once when nothing is in flight. A connection that outlasts `limit` is not waited for again.
    static void Settle(std::chrono::milliseconds limit = std::chrono::seconds(3));

    /// How many outgoing connections are open, opening or closing.
    static int SocketCount();

    /// Sends one UDP datagram to the host and port. Nothing tells whether it arrived.
    static void SendDatagram(const Url& to, std::string bytes);
};

}  // namespace muster
