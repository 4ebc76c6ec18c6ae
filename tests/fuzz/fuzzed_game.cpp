/*
 * Sets up the game that the fuzz targets play and hands each input to the target's Fuzz, where a
 * failed Require aborts the process so that the fuzzer records a crash.
 */
#include "fuzz/fuzzed_game.h"

#include <openssl/crypto.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "online/internet_validator.h"
#include "playtest/commands.h"

namespace muster {

void Require(bool condition, std::source_location place) {
    if (condition) return;
    LogError("{}:{}: does not hold", place.file_name(), place.line());
    std::abort();
}

FuzzedGame::FuzzedGame(std::vector<std::string> overrides)
    : PlaySession({.launch = {.overrides = std::move(overrides)}}) {
    // Run once the session exists and before LaunchToCamp, so that the main scene starts with this
    // progress.
    for (const std::string preset : {"TutorialStep 10", "LevelsCompleted 14", "SiegesCompleted 1", "PlayerLevel 9",
                                     "PvPCode c0de", "Grid1 .|0|0|Knight.|1|1|Cannon"}) {
        RunCommand(*this, "preset " + preset);
    }
}

void FuzzedGame::LaunchToCamp() {
    Current().LaunchMainScene();
    Require(WaitUntil([this] { return Scene().internetValidator->HasGlobalTime(true); }, 1));
}

}  // namespace muster

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A game that lasts from input to input saves once more at exit, and needs the cipher for that.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    // Copied with its length, so zero bytes within the input reach the target.
    muster::Fuzz(std::string(data, data + size));
    return 0;
}
