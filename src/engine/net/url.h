#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muster {

/// Where a connection goes.
struct Url {
    std::string host;
    int port = 80;
    /// The path and the query.
    std::string target = "/";

    /// Reads `scheme://host[:port][/target]`. Nothing when the scheme differs or a piece is not what it should be.
    static std::optional<Url> Parse(std::string_view scheme, std::string_view text);

    /// `host[:port]`, as an address and the Host header have it.
    std::string Authority() const;
};

/// True for a host name, an IPv4 address or an IPv6 address without brackets, and for nothing that holds more.
bool IsHost(std::string_view text);

/// The number from 1 to 65535 that `text` is the digits of.
std::optional<int> ParsePort(std::string_view text);

/// Makes `value` safe to stand in a query.
std::string PercentEncode(std::string_view value);

/// The decoded value of `key` in the query of `target`.
std::optional<std::string> QueryValue(std::string_view target, std::string_view key);

}  // namespace muster
