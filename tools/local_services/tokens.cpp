/*
 * Turns random bytes or a SHA-256 digest into lower-case hexadecimal text, two digits for each
 * byte.
 */
#include "local_services/tokens.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace muster::local_services {
namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    // The padding keeps the length fixed: a byte of 10 becomes "0a", not "a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

Tokens::Tokens(std::optional<std::uint64_t> seed) {
    if (seed) repeatable.emplace(*seed);
}

std::string Tokens::Next(size_t bytes) {
    std::vector<unsigned char> token(bytes);
    if (repeatable) {
        // Takes the low eight bits of one draw per byte, so a token also depends on how many bytes
        // were asked for before it.
        for (unsigned char& byte : token) byte = static_cast<unsigned char>(repeatable->Next());
    } else if (RAND_bytes(token.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("the system gives no random numbers");
    }
    return Hex(token);
}

std::string Tokens::Digest(std::string_view secret) {
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Hex(digest);
}

}  // namespace muster::local_services
