#pragma once

#include <deque>
#include <optional>
#include <string>

namespace muster {

/// The backend's messages that wait for their frame, oldest first.
class ClientDataBuffer {
public:
    static constexpr size_t kMaxMessages = 4096;
    static constexpr size_t kMaxBytes = 8 << 20;

    /// Empties the queue.
    void Initialize() { *this = {}; }
    bool IsEmpty() const { return ReceivedBytes.empty(); }

    /// False when there is no room for the message.
    [[nodiscard]] bool Add(std::string message) {
        if (ReceivedBytes.size() >= kMaxMessages || size + message.size() > kMaxBytes) return false;
        size += message.size();
        ReceivedBytes.push_back(std::move(message));
        return true;
    }

    std::optional<std::string> Take() {
        if (IsEmpty()) return std::nullopt;
        std::string message = std::move(ReceivedBytes.front());
        ReceivedBytes.pop_front();
        size -= message.size();
        return message;
    }

private:
    std::deque<std::string> ReceivedBytes;
    size_t size = 0;
};

}  // namespace muster
