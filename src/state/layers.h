#pragma once

namespace muster {

/// The layers that the game puts its objects on, for rays and cameras to choose from.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int Area = 1;          ///< The ground around the camp grid.
inline constexpr int Grid = 2;          ///< The camp grid.
inline constexpr int Camp = 3;          ///< The camps.
inline constexpr int Troop = 4;         ///< A troop in hand, or not yet registered for a battle.
inline constexpr int TroopGrid = 5;     ///< A figure standing on a grid.
inline constexpr int Bot1 = 6;          ///< The player's troops in battle.
inline constexpr int Bot2 = 7;          ///< The enemy's troops in battle.
inline constexpr int CameraGround = 8;  ///< What the cameras' rays hit.

constexpr unsigned Mask(int layer) {
    return 1u << layer;
}

}  // namespace Layers
}  // namespace muster
