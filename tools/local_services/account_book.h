#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace muster::local_services {

struct BackendAccount {
    std::string name;
    std::string country_code;
    int coins = 0;
    int gems = 0;
    int challengesCompleted = 0;
};

struct ArenaAccount {
    std::string name;
    /// The SHA-256 digest of the PvP code; the code itself is kept on the device only.
    std::string codeDigest;
    int trophies = 0;
    int maxTrophies = 0;
    /// The count before the latest match, from which the leaderboard tells a rise or fall.
    int previousTrophies = 0;
    int level = 1;
    std::string grid;
    std::string summary;
};

/// The accounts of the backend and of the game server, kept in accounts.json.
class AccountBook {
public:
    /// With an empty `folder` the accounts live in memory only. A damaged file is set aside.
    explicit AccountBook(const std::filesystem::path& folder);

    /// Replaces the file in one step.
    void Save() const;

    /// By account id.
    std::map<std::string, BackendAccount> backend;
    /// By name in lower case.
    std::map<std::string, ArenaAccount> arena;

private:
    std::filesystem::path file;
};

}  // namespace muster::local_services
