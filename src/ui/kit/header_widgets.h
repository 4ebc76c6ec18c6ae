#pragma once

#include "ui/kit/controls.h"
#include "ui/kit/progress_bar.h"

namespace muster {

/// A count of gold or gems with a plus that leads to the shop. `ProfileTexts` keeps its number current.
class CurrencyButton : public Button {
public:
    explicit CurrencyButton(Sprite currency) : currency(std::move(currency)) {}

    Image* icon = nullptr;
    Label* amount = nullptr;

private:
    void Build() override;

    Sprite currency;
};

/// The two counters, in the places that they have on every screen.
Node<CurrencyButton> GoldCounter();
Node<CurrencyButton> GemsCounter();

/// A player level on its star, 128x128.
class LevelStar : public Image {
public:
    LevelStar() : Image("exp_star") {}

    Label* label = nullptr;

private:
    void Build() override;
};

/// The player's level, name, experience and trophies, 600x128. `ProfileTexts` keeps it current.
class ProfileBadge : public Widget {
public:
    Label* playerLevel = nullptr;
    Label* playerName = nullptr;
    Label* trophies = nullptr;
    ProgressBar* experience = nullptr;

private:
    void Build() override;
};

}  // namespace muster
