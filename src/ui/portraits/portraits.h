#pragma once

#include <boost/describe.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/render/image_data.h"
#include "state/army.h"

namespace muster {

class PhotoStudio;

/// The pictures of a kind. The sprite of one is "troop_<picture in lower case>_<Army name>".
BOOST_DEFINE_ENUM_CLASS(Portrait, Bust, Enemy, Card, Reward, Collection)

/// How one picture of one kind is posed and framed.
struct PortraitShot {
    int pixels = 256;
    Color side;
    std::string state;  ///< The animator state whose first clip gives the pose.
    float at = 0;
    float yaw = 0;  ///< How far the camera has gone round from the front, toward the figure's right.
    float pitch = 0;
    std::string joint;  ///< The picture is centred on this joint; without one it takes in the whole figure.
    float crop = 0;     ///< The share of a whole figure that may be lost below the picture.
    float zoom = 1;
    Vec2 pan{0};  ///< Moves the camera, in halves of the picture.
};
BOOST_DESCRIBE_STRUCT(PortraitShot, (), (pixels, side, state, at, yaw, pitch, joint, crop, zoom, pan))

/// Renders the troops' pictures from their models, as data/portraits.json directs.
class Portraits {
public:
    /// Throws DataError.
    Portraits();
    ~Portraits();

    /// Offers every picture as a sprite, to be rendered when it is first shown.
    static void OfferSprites();

    const PortraitShot& Shot(Army army, Portrait portrait) const { return shots.at({army, portrait}); }

    /// A square picture with straight alpha. Needs a Display.
    ImageData Take(Army army, Portrait portrait, int pixels);

private:
    std::map<std::pair<Army, Portrait>, PortraitShot> shots;
    std::unique_ptr<PhotoStudio> studio;
};

std::string PortraitSprite(Army army, Portrait portrait);

}  // namespace muster
