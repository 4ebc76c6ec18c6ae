#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace muster {

/// What a game is started with.
struct LaunchOptions {
    /// The folder of the saves; without one they live in memory only.
    std::filesystem::path saves;
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;

    /// Settings, each as KEY=VALUE.
    std::vector<std::string> overrides;
};

/// Adds --saves, --size, --seed and --set to a command line. The saves default to the user's data folder.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

}  // namespace muster
