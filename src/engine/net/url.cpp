/*
 * Splits a URL into host, port and target, writes the authority back, and codes and finds query
 * values. Parsing checks the scheme and the characters, cuts the text at the first slash and hands
 * the front part to ParseAuthority, which relies on ParsePort and IsHost. Input that does not fit
 * gives an empty optional.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace muster {
namespace {

constexpr size_t kMaxHostLength = 253;
constexpr int kDefaultPort = 80;
constexpr int kMaxPort = 65535;

bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_';
}

bool IsIpv6(std::string_view text) {
    in6_addr address;
    // inet_pton stops at the first zero byte, so text that holds one is refused beforehand;
    // otherwise whatever followed it would go unchecked.
    return text.find('\0') == text.npos && inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

std::optional<int> ParseDigits(std::string_view text, int base) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The digits must fill the whole text, so "80x" gives nothing. from_chars also accepts a minus
    // sign, hence the test for negative values.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Url> ParseAuthority(std::string_view authority) {
    Url url;
    // The last colon starts the port unless the text ends in a bracket: "[::1]:81" gives host ::1
    // and port 81, while "[::1]" keeps the default port.
    if (const size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        const auto port = ParsePort(authority.substr(colon + 1));
        if (!port) return std::nullopt;
        url.port = *port;
        authority = authority.substr(0, colon);
    }
    if (authority.starts_with('[') && authority.ends_with(']')) authority = authority.substr(1, authority.size() - 2);
    url.host = authority;
    return IsHost(url.host) ? std::optional(url) : std::nullopt;
}

std::string PercentDecode(std::string_view text) {
    std::string value;
    for (size_t i = 0; i < text.size(); ++i) {
        // A percent sign without two hexadecimal digits after it stays as it is: "%41" becomes
        // "A", but "%4" remains "%4".
        const auto code = text[i] == '%' && i + 2 < text.size() ? ParseDigits(text.substr(i + 1, 2), 16) : std::nullopt;
        value += code ? static_cast<char>(*code) : text[i];
        if (code) i += 2;
    }
    return value;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view scheme, std::string_view text) {
    const std::string prefix = fmt::format("{}://", scheme);
    const bool printable = std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c); });
    if (!text.starts_with(prefix) || !printable) return std::nullopt;
    text.remove_prefix(prefix.size());
    const size_t slash = text.find('/');
    auto url = ParseAuthority(text.substr(0, slash));
    // Without a slash the target keeps its default. A query directly after the host is refused,
    // because "?" is not a name character.
    if (url && slash != text.npos) url->target = text.substr(slash);
    return url;
}

std::string Url::Authority() const {
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    const std::string name = IsIpv6(host) ? fmt::format("[{}]", host) : host;
    return port == kDefaultPort ? name : fmt::format("{}:{}", name, port);
}

bool IsHost(std::string_view text) {
    if (text.empty() || text.size() > kMaxHostLength) return false;
    return std::ranges::all_of(text, IsNameCharacter) || IsIpv6(text);
}

std::optional<int> ParsePort(std::string_view text) {
    const auto port = ParseDigits(text, 10);
    // An empty optional compares as less than 1, so a failed parse also ends in nothing.
    return port >= 1 && port <= kMaxPort ? port : std::nullopt;
}

std::string PercentEncode(std::string_view value) {
    std::string encoded;
    for (const unsigned char c : value) {
        encoded += IsNameCharacter(c) || c == '~' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::optional<std::string> QueryValue(std::string_view target, std::string_view key) {
    // Steps from the question mark to each "&" in turn. In "/a?x=1&y=2" the pairs follow positions
    // 2 and 6. The first pair with the key wins; keys are compared undecoded, and a pair without
    // "=" is passed over.
    for (size_t at = target.find('?'); at != target.npos; at = target.find('&', at + 1)) {
        const std::string_view pair = target.substr(at + 1, target.find('&', at + 1) - at - 1);
        const size_t equals = pair.find('=');
        if (equals != pair.npos && pair.substr(0, equals) == key) return PercentDecode(pair.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace muster
