/*
 * Turns preference keys into salted digests, which cannot be turned back, and values into
 * enciphered Base64, which can. Encipher runs AES and then Base64; Decipher undoes the two in
 * reverse and gives nothing as soon as either step fails. The helpers work on whole strings in
 * memory and keep no state between calls.
 */
#include "engine/store/prefs_cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/settings.h"

namespace muster {

namespace {

// The numbers are those that EVP_CipherInit expects for its last argument.
enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL reads 32 bytes from `key` whatever its size, so the caller must supply that many.
// Padding is on by default: 5 bytes encipher to 16, and 16 bytes to 32, hence the spare block in
// `output`. Deciphering fails at the final step where the input is not whole blocks or its padding
// does not fit, as a wrong key usually causes.
std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    int tail = 0;
    if (!EVP_CipherInit(context.get(), EVP_aes_256_ecb(), Bytes(key), nullptr, static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &length, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + length, &tail)) {
        return std::nullopt;
    }
    output.resize(length + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte holds the terminating zero that EVP_EncodeBlock writes but does not count: 5
    // bytes need 8 characters, so 9 are reserved and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    // The decoder counts a zero byte for each padding character.
    const auto padding = std::ranges::count(text, '=');
    // A failed decode returns -1, which is below even a padding of zero. For "QQ==" the decoder
    // reports 3, less 2 for padding, which leaves 1 byte.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace

CipherSettings CipherSettings::FromSettings() {
    const auto part = [](std::string_view name, size_t length) { return ReadPart(Settings::Field(name), length); };
    return {.key = part("cipher_key", kKeyLength),
            .textSalt = part("salt_text", kSaltLength),
            .intSalt = part("salt_int", kSaltLength),
            .floatSalt = part("salt_float", kSaltLength),
            .boolSalt = part("salt_bool", kSaltLength)};
}

std::string CipherSettings::ReadPart(const DataNode& value, std::size_t length) {
    auto text = value.As<std::string>();
    value.Require(text.size() == length, fmt::format("must be {} bytes long", length));
    return text;
}

std::string PrefsCipher::StoredKey(std::string_view salt, std::string_view key) {
    const std::string salted = fmt::format("{}{}", salt, key);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(Bytes(salted), salted.size(), digest.data());
    // Two digits for each byte keep the length fixed: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string PrefsCipher::Encipher(std::string_view text) const {
    return text.empty() ? "" : ToBase64(RunAes(Direction::Encipher, settings.key, text).value());
}

std::optional<std::string> PrefsCipher::Decipher(std::string_view stored) const {
    // Text that is not empty enciphers to at least one block, so an empty stored value can only
    // stand for the empty text.
    if (stored.empty()) return "";
    const std::optional<std::string> bytes = FromBase64(stored);
    return bytes ? RunAes(Direction::Decipher, settings.key, *bytes) : std::nullopt;
}

}  // namespace muster
