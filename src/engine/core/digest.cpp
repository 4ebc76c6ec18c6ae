/*
 * Computes SHA-256 digests of texts, files and folders, and finds the running program's build id.
 * Additions flow into one OpenSSL context: a folder is fed as a count and then as path and
 * contents for each file, so the order of additions matters. Hex reads the state without ending
 * it. The build id is separate from the digest: it comes from the ELF notes that the loader has
 * mapped into memory.
 */
#include "engine/core/digest.h"

#include <elf.h>
#include <fmt/format.h>
#include <link.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace muster {

namespace {

namespace fs = std::filesystem;

std::string HexOf(const unsigned char* bytes, std::size_t count) {
    std::string hex;
    for (std::size_t i = 0; i < count; ++i) hex += fmt::format("{:02x}", bytes[i]);
    return hex;
}

/// The build id among the notes of one loaded segment, or empty.
std::string BuildIdNote(const unsigned char* notes, std::size_t size) {
    // Names and descriptions are padded to 4 bytes: a length of 5 takes 8, and 4 stays 4.
    constexpr auto align = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
    for (std::size_t at = 0; at + sizeof(ElfW(Nhdr)) <= size;) {
        const auto* header = reinterpret_cast<const ElfW(Nhdr)*>(notes + at);
        const std::size_t name = at + sizeof(ElfW(Nhdr));
        const std::size_t description = name + align(header->n_namesz);
        // Ends the search when a note claims more than the segment holds, before its name or
        // description is read.
        if (description + header->n_descsz > size) break;
        // The length of 4 counts the null that ends "GNU", and the comparison covers it too.
        if (header->n_type == NT_GNU_BUILD_ID && header->n_namesz == 4 &&
            std::equal(notes + name, notes + name + 4, "GNU")) {
            return HexOf(notes + description, header->n_descsz);
        }
        at = description + align(header->n_descsz);
    }
    return "";
}

}  // namespace

void Digest::Free::operator()(evp_md_ctx_st* context) const {
    EVP_MD_CTX_free(context);
}

Digest::Digest() : context(EVP_MD_CTX_new()) {
    // If this throws, the context is still freed, because the member that owns it is already
    // built.
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 is not available");
}

Digest::~Digest() = default;

void Digest::Add(std::string_view bytes) {
    // Adding "ab" and "c" feeds 2:ab1:c, while "a" and "bc" feed 1:a2:bc.
    const std::string length = fmt::format("{}:", bytes.size());
    EVP_DigestUpdate(context.get(), length.data(), length.size());
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
}

void Digest::AddFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // The mark carries no length, so it differs from an empty file, which feeds 0: instead.
        EVP_DigestUpdate(context.get(), "!", 1);
        return;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    Add(bytes.view());
}

void Digest::AddFolder(const std::string& folder) {
    fs::path root(folder);
    // Turns "data/" into "data", so that both spellings give the same root.
    if (!root.has_filename()) root = root.parent_path();
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
        if (!entry.is_directory()) files.push_back(entry.path());
    }
    // Directory iteration has no set order; unsorted, the same folder could give different
    // digests.
    std::ranges::sort(files);
    // Tells where the folder's entries end in the stream. A folder that does not exist adds "0
    // files".
    Add(fmt::format("{} files", files.size()));
    for (const fs::path& file : files) {
        Add(file.lexically_relative(root).generic_string());
        AddFile(file);
    }
}

std::string Digest::Hex() const {
    // Finalising ends a context, so a copy is finalised and more can be added after this call.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> copy(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned int length = 0;
    if (!copy || !EVP_MD_CTX_copy_ex(copy.get(), context.get()) ||
        !EVP_DigestFinal_ex(copy.get(), bytes.data(), &length))
        throw std::runtime_error("SHA-256 failed");
    return HexOf(bytes.data(), length);
}

std::string ProgramBuildId() {
    std::string id;
    // The first object that the loader lists is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            auto& result = *static_cast<std::string*>(found);
            // A program can have several note segments, so the search goes on until one of them
            // yields an id.
            for (int i = 0; i < info->dlpi_phnum && result.empty(); ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE) continue;
                // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives the segment's place as a number
                result = BuildIdNote(reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr),
                                     segment.p_memsz);
            }
            // A nonzero result stops the iteration, which keeps the libraries' own ids out.
            return 1;
        },
        &id);
    return id;
}

}  // namespace muster
