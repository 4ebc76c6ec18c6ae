#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/socket.h"

namespace muster {

/// One plain HTTP GET whose response is read as far as its header. Destroying it cancels it.
class HttpHeaderRequest {
public:
    explicit HttpHeaderRequest(const Url& url) : socket(Protocol::Http, url) {}

    /// True once the response is in, or the request has failed or timed out.
    bool IsDone();

    /// The value of a header field, by its name in any case. Nothing after a failure or an error status.
    std::optional<std::string> Header(std::string_view name) const;

private:
    Socket socket;
    std::string fields;
    bool done = false;
};

/// Reads exactly the form "Tue, 15 Nov 1994 08:12:31 GMT".
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);
std::string FormatHttpDate(std::chrono::sys_seconds time);

}  // namespace muster
