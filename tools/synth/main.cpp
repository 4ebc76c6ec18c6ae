/*
 * Renders each recipe to a sound file and records how long it lasts. The instruments are loaded
 * once and shared by all recipes. The first exception ends the run with code 1, before the list of
 * lengths is written.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "synth/mixdown.h"

// Makes assets/sounds from the recipes in data/sounds: a WAV file for each, and a list of their lengths.
int main() try {
    using namespace muster;
    using namespace muster::synth;
    std::filesystem::create_directories(AssetPath("sounds"));
    const auto instruments = DataNode::Load(DataPath("sounds/instruments.json")).As<Instruments>();
    nlohmann::json lengths;
    for (const std::string& file : ListFiles(DataPath("sounds/recipes"), ".json")) {
        // One file may hold many recipes. A member's name becomes the sound's file name, so it
        // must be unique across all the recipe files, or the later sound replaces the earlier.
        for (const auto& [name, recipe] : DataNode::Load(DataPath("sounds/recipes/" + file + ".json")).Members()) {
            const Stereo sound = Mixdown(recipe, instruments);
            WriteWav(sound, AssetPath("sounds/" + name + ".wav"));
            lengths[name] = static_cast<double>(sound.size()) / kSampleRate;
        }
    }
    // The stream tests false if opening or writing failed, which gives exit code 1.
    return std::ofstream(AssetPath("sounds/lengths.json")) << lengths.dump(2) ? 0 : 1;
} catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
