/*
 * Loads the places from their data files and checks what the field types alone cannot, so that bad
 * data stops the load.
 */
#include "ui/environment/place.h"

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/scene/game_object.h"

namespace muster {

void ReadData(const DataNode& node, PropRule& rule) {
    ReadFields(node, rule);
    node.Require(!rule.models.empty() && !rule.colors.empty(), "needs a model and a colour");
    const Vec4 extent = rule.region.Extent();
    // A rule with a count of 0 uses only its listed spots, so it may leave the region out.
    node.Require(rule.count == 0 || extent.x < extent.z, "needs a region with boxes, paths or rings to scatter over");
}

void Sunshine::ApplyTo(Light& light) const {
    light.intensity = intesity;
    light.shadows = shadow;
    light.Object().SetRotation(Euler(rotation));
}

std::string PlaceName(EnvironmentType type) {
    return std::string(type == EnvironmentType::None ? "Meadow" : EnumName(type));
}

Places LoadPlaces() {
    Places places;
    for (const EnvironmentType type : EnumValues<EnvironmentType>()) {
        const DataNode file = DataNode::Load(DataPath("places/" + PlaceName(type) + ".json"));
        const Place& place = places[type] = file.As<Place>();
        file["climate"].Require(place.climate.fogStart < place.climate.fogEnd, "needs a fog that ends after it starts");
        // The ground's edge must lie hidden in full fog: with a fog that ends at 120, a radius of
        // 120 is refused and 121 passes.
        file["ground"].Require(place.ground.radius > place.climate.fogEnd, "must reach past the end of the fog");
    }
    return places;
}

}  // namespace muster
