/*
 * Loads both account maps from one JSON file and writes them back whole. After the constructor the
 * maps in memory are what counts, and a change reaches the disk only through Save.
 */
#include "local_services/account_book.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace muster::local_services {

// Reading through these macros throws when a listed key is absent, so a field added here makes an
// older file count as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BackendAccount, name, country_code, coins, gems, challengesCompleted)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ArenaAccount, name, codeDigest, trophies, maxTrophies, previousTrophies, level, grid,
                                   summary)

AccountBook::AccountBook(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file = folder / "accounts.json";
    std::ifstream stream(file);
    if (!stream) return;
    try {
        const auto json = nlohmann::json::parse(stream);
        json.at("backend").get_to(backend);
        json.at("arena").get_to(arena);
    } catch (const nlohmann::json::exception&) {
        LogWarning("{} is damaged and was set aside", file.string());
        std::filesystem::rename(file, file.string() + ".damaged");
    }
}

void AccountBook::Save() const {
    if (file.empty()) return;
    std::filesystem::create_directories(file.parent_path());
    const std::string draft = file.string() + ".new";
    const nlohmann::json json{{"backend", backend}, {"arena", arena}};
    std::ofstream stream(draft);
    // Invalid UTF-8 in a name is replaced instead of making dump throw.
    stream << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    stream.close();
    // Checked after close, which flushes, so a late write error still keeps the draft from
    // replacing the good file.
    if (!stream) throw std::runtime_error(draft + " cannot be written");
    std::filesystem::rename(draft, file);
}

}  // namespace muster::local_services
