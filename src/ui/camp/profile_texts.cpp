/*
 * Copies the player's saved values into labels that panels have registered. Registration keeps
 * plain pointers, so the widgets must outlive their use here, and one added after Init stays
 * unwritten until the matching setter next runs. Each setter reads its value again and rewrites
 * the labels of its kind, so calling one twice does no harm.
 */
#include "ui/camp/profile_texts.h"

#include "army/army_manager.h"
#include "progression/player_level_manager.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"
#include "ui/kit/header_widgets.h"
#include "ui/kit/theme.h"
#include "ui/ui_manager.h"

namespace muster {

void ProfileTexts::Show(CurrencyButton& gold, CurrencyButton& gems) {
    goldLabels.push_back(gold.amount);
    gemsLabels.push_back(gems.amount);
}

void ProfileTexts::Init() {
    SetNameTexts();
    SetTrophiesTexts();
    SetExpInfos();
    SetGoldTexts();
    SetGemsTexts();
    SetTotalCardsText();
}

void ProfileTexts::SetNameTexts() {
    for (ProfileBadge* badge : badges) badge->playerName->text = PlayerPrefs_Settings::LoadName();
}

void ProfileTexts::SetTrophiesTexts() {
    for (ProfileBadge* badge : badges) badge->trophies->SetNumber(PlayerPrefs_Saves::LoadTrophies());
}

void ProfileTexts::SetExpInfos() {
    const int level = PlayerPrefs_Saves::LoadPlayerLevel();
    const int needed = ui.playerLevel_Manager->GetExpForLevelUpBasedOnPlayerLevel(level);
    for (ProfileBadge* badge : badges) {
        badge->playerLevel->SetNumber(level);
        badge->experience->SetRatio(PlayerPrefs_Saves::LoadExp(), needed);
        // A need of 0 experience stands for the highest level; this must follow SetRatio so that
        // the words replace the ratio.
        if (needed == 0) badge->experience->label->text = "Max Lvl";
    }
}

void ProfileTexts::SetGoldTexts() {
    for (Label* label : goldLabels) label->text = GroupDigits(PlayerPrefs_Saves::LoadGold());
}

void ProfileTexts::SetGemsTexts() {
    for (Label* label : gemsLabels) label->text = GroupDigits(PlayerPrefs_Saves::LoadGems());
    // Raised after the labels are written, and on every call, even if the amount is the same as
    // before.
    gemsShown();
}

void ProfileTexts::SetTotalCardsText() {
    const auto owned = static_cast<int>(ui.army_Manager->GetArmyAvailable().size());
    for (Label* label : totalCardsLabels) label->text = "Own: " + RatioText(owned, kKindCount);
}

}  // namespace muster
