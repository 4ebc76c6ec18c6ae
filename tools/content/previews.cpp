/*
 * Photographs models and particle effects on a lawn and saves the pictures as one PNG. A Studio
 * owns the world, the camera, the sun and the sheet, and every Shoot aims them anew, draws and
 * pastes the result into the next tile. PreviewModels shows one model from many sides or several
 * models once each, while PreviewEffect moves the world's time on between shots. The number of
 * pictures must be known at the start, as it fixes the size of the sheet.
 */
#include "content/previews.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/data.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/model_file.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace muster::content {
namespace {

constexpr int kTilePixels = 400;
constexpr int kColumns = 4;
constexpr Color kBlueSide = Color::Hex(0x2F7DE1);
constexpr Color kRedSide = Color::Hex(0xE0412F);

/// A lawn, a sun and a camera, and a sheet of the pictures taken there.
class Studio {
public:
    // Rounds the rows up: 8 pictures need (8 + 3) / 4 = 2 rows, and 9 need 3.
    explicit Studio(int pictures)
        : sheet(kTilePixels * kColumns, kTilePixels * ((pictures + kColumns - 1) / kColumns)) {
        // Registers the lawn under a name, which the renderer below needs to find it.
        ModelLibrary::Define("lawn", [] {
            return ReadModel(
                DataNode::Parse(R"({"box": [400, 2, 400], "at": [0, -1, 0], "color": "#86B552"})", "lawn"));
        });
        auto& lawn = world.Create("Lawn").Add<ModelRenderer>("lawn");
        lawn.isScenery = true;
        lawn.castsShadow = false;
        camera.orthographic = true;
    }

    /// Adds a picture of the ball around `center`, looking down by `pitch` toward the compass point `yaw`.
    void Shoot(Vec3 center, float radius, float pitch, float yaw) {
        camera.orthographicSize = radius;
        camera.Object().localRotation = Euler({pitch, yaw, 0});
        // Steps back along the view, so the rotation must be set first. The camera is
        // orthographic, so the distance does not change the size of the picture.
        camera.Object().localPosition = center - camera.Object().Forward() * 100.0f;
        // The sun turns with the camera, so the light comes from the same side in every picture.
        sun.Object().localRotation = Euler({52, yaw + 40, 0});
        // Reaches from the origin past the far side of the ball, so the range grows with a subject
        // that is large or stands far out.
        atmosphere.climate.shadowRange = Vec2(glm::length(center) + 2 * radius);
        renderer.Draw(world, camera, target, {.fullDetail = true});
        // Fills the sheet row by row: with 5 taken, the next goes to column 1 of row 1, at 400,
        // 400.
        sheet.Paste(target.ReadPixels(), taken % kColumns * kTilePixels, taken / kColumns * kTilePixels);
        ++taken;
    }

    void ShootModel(const std::string& name, Color side, float pitch, float yaw) {
        GameObject& object = world.Create(name);
        auto& shown = object.Add<ModelRenderer>(name);
        shown.sideColor = side;
        shown.isScenery = !name.starts_with("troops/");
        // Slightly less than the full radius, so the model fills more of its tile.
        Shoot(shown.GetModel().Center(), 0.92f * shown.GetModel().Radius(), pitch, yaw);
        // The object stays in the world, so it is hidden to keep it out of the next picture.
        object.SetActive(false);
    }

    void Save(const std::string& file) const { sheet.WritePng(file, false); }

    // Must stay the first member: the camera, sun and air below are created in it as the Studio is
    // built.
    World world;

private:
    Display display;
    Renderer renderer;
    RenderTarget target{kTilePixels, kTilePixels};
    Camera& camera = world.Create("Camera").Add<Camera>();
    Light& sun = world.Create("Sun").Add<Light>();
    Atmosphere& atmosphere = world.Create("Air").Add<Atmosphere>(Climate());
    ImageData sheet;
    int taken = 0;
};

// Takes 3 + 4 + 1 = 8 pictures, the number that PreviewModels reserves for a single model.
void ShootAllRound(Studio& studio, const std::string& name) {
    for (const float yaw : {180, 270, 0}) studio.ShootModel(name, kBlueSide, 8, yaw);
    // The yaws 215 and 145 are shot in blue, 90 and 35 in red.
    for (const float yaw : {215, 145, 90, 35}) studio.ShootModel(name, yaw > 100 ? kBlueSide : kRedSide, 35, yaw);
    studio.ShootModel(DefineLowDetail(name), kBlueSide, 35, 215);
}

}  // namespace

std::string DefineLowDetail(const std::string& name) {
    const std::string coarse = name + " in low detail";
    // Captures a copy of the name, so the function does not depend on the caller's string.
    ModelLibrary::Define(coarse, [name] {
        Model model = *ModelLibrary::Get(name);
        model.mesh = model.lowDetailMesh;
        return model;
    });
    return coarse;
}

void PreviewModels(const std::vector<std::string>& names, const std::string& file) {
    Studio studio(names.size() == 1 ? 8 : static_cast<int>(names.size()));
    for (const std::string& name : names) {
        const Model& model = *ModelLibrary::Get(name);
        const Vec3 size = model.max - model.min;
        fmt::print("{}: {} triangles, {} in low detail, {} joints, {:.2f} x {:.2f} x {:.2f}\n", name,
                   model.mesh.TriangleCount(), model.lowDetailMesh.TriangleCount(), model.joints.size(), size.x, size.y,
                   size.z);
        if (names.size() == 1) {
            ShootAllRound(studio, name);
        } else {
            // Camps and castles are seen from other sides than figures are.
            studio.ShootModel(name, kBlueSide, 38,
                              name.starts_with("camps/")     ? 270
                              : name.starts_with("castles/") ? 50
                                                             : 205);
        }
    }
    studio.Save(file);
}

void PreviewEffect(const std::string& name, const std::string& file) {
    // Must rise, because time only runs forward between the shots. Their number also sets the size
    // of the sheet.
    constexpr std::array kMoments{0.04f, 0.1f, 0.17f, 0.25f, 0.35f, 0.5f, 0.75f, 1.1f};
    Studio studio(kMoments.size());
    studio.world.Create("Cells").Add<Decal>(DecalShape::Tiles, Vec2(4), Color());
    GameObject& source = studio.world.Create(name);
    source.localPosition = {0, 0.6f, 0};
    source.localRotation = AngleAxis(90, kUp);
    source.Add<ParticleSystem>(name, true);
    // Advances in steps of 0.01 until the moment is reached, so the effect develops in small steps
    // and each picture carries on from the last.
    for (const float moment : kMoments) {
        while (Time::Now() < moment) studio.world.Frame(0.01f);
        studio.Shoot(kUp, 4, 40, 0);
    }
    studio.Save(file);
}

}  // namespace muster::content
