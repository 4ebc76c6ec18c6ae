#pragma once

#include <boost/describe.hpp>

#include "engine/core/facade.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace muster {

enum class LightShadows { None, Hard, Soft };
BOOST_DESCRIBE_ENUM(LightShadows, None, Hard, Soft)

/// The sun, shining along its object's +z. The first enabled one lights the world; without one a default sun does.
class Light : public Listed<Light> {
public:
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
};

/// The colours of a place's light and air.
struct Climate {
    Color sunlight{1, 0.94f, 0.78f, 1};
    Color skyLight{0.68f, 0.73f, 0.84f, 1};    ///< Falls on what faces up.
    Color groundLight{0.58f, 0.55f, 0.5f, 1};  ///< Falls on what faces down.
    Color zenith{0.35f, 0.62f, 0.93f, 1};
    Color fog{0.78f, 0.89f, 0.97f, 1};  ///< Also the sky at the horizon.
    float fogStart = 1000;              ///< Distances on the ground from the world's origin.
    float fogEnd = 2000;
    float vignette = 0;      ///< How much darker the corners of the picture are.
    Vec2 shadowRange{8, 8};  ///< How far from the origin, in x and z, shadows fall.
};
BOOST_DESCRIBE_STRUCT(Climate, (),
                      (sunlight, skyLight, groundLight, zenith, fog, fogStart, fogEnd, vignette, shadowRange))

/// Gives the world its climate while it is enabled.
class Atmosphere : public Listed<Atmosphere> {
public:
    explicit Atmosphere(const Climate& climate) : climate(climate) {}

    Climate climate;
};

/// Drawing switches that the game sets as it goes.
class QualitySettings : public Facade<QualitySettings> {
public:
    /// With shadows off only scenery casts any, and those are worked out once instead of every frame.
    static void SetShadows(bool enabled) { Current().shadows = enabled; }
    static bool Shadows() { return Current().shadows; }

private:
    bool shadows = true;
};

}  // namespace muster
