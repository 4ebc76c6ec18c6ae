#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace muster {

/// A SHA-256 digest of what is added to it, for telling versions of files apart.
class Digest {
public:
    Digest();
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    /// Adds `bytes`, preceded by their length, so that no two sequences of additions give the same stream.
    void Add(std::string_view bytes);
    /// Adds the file's contents, or a mark that it cannot be read.
    void AddFile(const std::string& path);
    /// Adds every file below `folder` at any depth, in order of their paths: each path relative to it and its contents.
    void AddFolder(const std::string& folder);

    /// The digest so far, in hexadecimal.
    std::string Hex() const;

private:
    struct Free {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> context;
};

/// The build id that the linker stamped on the running program, in hexadecimal, which changes with its code; empty if
/// it has none.
std::string ProgramBuildId();

}  // namespace muster
