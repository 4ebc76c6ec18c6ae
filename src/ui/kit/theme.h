#pragma once

#include <string>
#include <string_view>

#include "engine/gui/sprites.h"
#include "state/army.h"

namespace muster {

/// The colours and type sizes that all panels share.
namespace theme {

constexpr Color kCream = Color::Hex(0xFFE5C5);
constexpr Color kGold = Color::Hex(0xF2B632);
constexpr Color kMuted = Color::Hex(0xB9C6D6);
constexpr Color kGood = Color::Hex(0x7FE04A);
constexpr Color kBad = Color::Hex(0xFF5A48);
/// For text on parchment.
constexpr Color kInk = Color::Hex(0x4A2F1A);
constexpr Color kSlate = Color::Hex(0x263241);
/// Lies between a dialog and what it interrupts.
constexpr Color kDim = Color::Hex(0x0B1018, 0.72f);

constexpr float kTitle = 56;
constexpr float kLarge = 48;
constexpr float kBody = 38;
constexpr float kSmall = 28;

}  // namespace theme

/// The picture of a family for one rarity: "card_" and `Rare` give "card_rare". None for `Rarity::None`.
Sprite RaritySprite(std::string_view family, Rarity rarity);

/// A kind's head and shoulders, and its large picture for a card. Both are rendered from its model.
Sprite ArmySp(Army army);
Sprite UiSp(Army army);

/// "1 234 567".
std::string GroupDigits(int number);
/// Up to two decimals and no trailing zeros: "1.2".
std::string RealText(float number);
/// "Lvl 3".
std::string LevelText(int level);
/// "3/5".
std::string RatioText(int part, int whole);

}  // namespace muster
