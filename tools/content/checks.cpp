#include "content/checks.h"

#include <exception>

#include "engine/core/log.h"

namespace muster::content {

namespace {

constexpr void (*kChecks[])(const GameContent&) = {
    CheckBattle, CheckCampaign, CheckCamps, CheckOnline, CheckScenery, CheckSounds, CheckTroopArt,
};

}  // namespace

bool CheckContent(const GameContent& content) {
    bool allPass = true;
    for (const auto check : kChecks) {
        try {
            check(content);
        } catch (const std::exception& error) {
            LogError("{}", error.what());
            allPass = false;
        }
    }
    return allPass;
}

}  // namespace muster::content
