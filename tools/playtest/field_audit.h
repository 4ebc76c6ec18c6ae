#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace muster {

class Camera;
struct MainScene;

}  // namespace muster

namespace muster::playtest {

/// Whether all of a plot of ground, (least x, least z, greatest x, greatest z), lies in front of the camera and within
/// the screen.
bool IsWhollyOnScreen(const Camera& camera, Vec4 plot);

/// What is wrong with the view of a battle that is being prepared or is starting, a sentence each: the ground of an
/// army that is not wholly on the screen. It holds any view while a battle is prepared, except on a flight, and once
/// the battle is under way only the view from where it starts, as the player may look elsewhere.
std::vector<std::string> AuditBattleGrounds(MainScene& scene);

}  // namespace muster::playtest
