/*
 * Renders one posed model into a square picture with a clear background and a dark line around it.
 * `Shoot` fills a short-lived world through `SetUp`, draws it onto a film kept between calls, and
 * outlines the pixels while they are still premultiplied, as `Outline` needs, before it makes
 * their alpha straight. `Sitter::Extent` measures the model in the same camera axes that `Framing`
 * uses.
 */
#include "ui/portraits/photo_studio.h"

#include <algorithm>
#include <limits>

#include "engine/anim/still_pose.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

constexpr float kCameraDistance = 50;
constexpr int kPixelsPerOutlinePixel = 96;
constexpr std::uint8_t kInk[] = {0x1E, 0x17, 0x22};
/// From above the camera's left shoulder.
const Vec3 kKeyLightAngles{32, 42, 0};
const Climate kClimate{
    .sunlight = Color::Hex(0xFFF2D2), .skyLight = Color::Hex(0xB4BEDC), .groundLight = Color::Hex(0x8A7F8C)};

/// Spreads `cover` by a pixel, toward the four nearest neighbours or toward all eight.
void Spread(std::vector<std::uint8_t>& cover, int side, bool diagonally) {
    // Reads come from a copy, so that cover moves on by one pixel and does not run along the row.
    const std::vector<std::uint8_t> before = cover;
    const auto spreadFrom = [&](const std::uint8_t* from, int first, int count, int step) {
        for (int i = first; i < first + count; ++i) {
            cover[i] = std::max(cover[i], from[i + step]);
            cover[i + step] = std::max(cover[i + step], from[i]);
        }
    };
    // Each row stops one short, as its last pixel would else pair with the first of the next row.
    for (int row = 0; row < side; ++row) spreadFrom(before.data(), row * side, side - 1, 1);
    // Going on from the widened rows carries cover round the corners to all eight neighbours; from
    // the untouched copy it reaches four.
    const std::vector<std::uint8_t> column = diagonally ? cover : before;
    spreadFrom(column.data(), 0, side * (side - 1), side);
}

/// Draws a dark line of `width` pixels around what a square, premultiplied picture shows.
void Outline(ImageData& picture, int width) {
    std::vector<std::uint8_t> cover(picture.pixels.size() / 4);
    for (std::size_t i = 0; i < cover.size(); ++i) cover[i] = picture.pixels[4 * i + 3];
    // Taking four and eight neighbours in turn keeps a wide line rounder than either alone.
    for (int round = 0; round < width; ++round) Spread(cover, picture.width, round % 2 == 1);

    for (std::size_t i = 0; i < cover.size(); ++i) {
        std::uint8_t* pixel = &picture.pixels[4 * i];
        // Lays ink behind the picture: with alpha 100 and cover 255, red gains 30 * 155 / 255 =
        // 18. Cover is never below alpha, as `Spread` only raises it. Alpha must change last,
        // since the colours need the old one.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] += kInk[channel] * (cover[i] - pixel[3]) / 255;
        pixel[3] = cover[i];
    }
}

/// Fills an empty world with the sitter and its lights, and returns the camera.
const Camera& SetUp(World& world, const Sitter& sitter, const Framing& framing) {
    auto& figure = world.Create("Sitter").Add<ModelRenderer>(sitter.model);
    figure.sideColor = sitter.side;
    figure.poseSource = &sitter.pose;

    GameObject& lamp = world.Create("Lamp");
    // The lamp turns with the camera, so the light falls from the same side of the picture at any
    // view.
    lamp.localRotation = sitter.view * Euler(kKeyLightAngles);
    lamp.Add<Light>().shadows = LightShadows::None;
    lamp.Add<Atmosphere>(kClimate);

    auto& camera = world.Create("Camera").Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = framing.radius;
    camera.Object().localRotation = sitter.view;
    // The centre is in the camera's axes, so it is turned into the world's. The projection is
    // orthographic, so the distance does not change the model's size.
    camera.Object().localPosition = sitter.view * Vec3(framing.center, -kCameraDistance);
    return camera;
}

}  // namespace

Bounds Sitter::Extent() const {
    const Model& shape = *ModelLibrary::Get(model);
    const std::vector<Mat4> matrices = pose.JointMatrices(shape);
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first vertex sets both corners; a mesh without vertices
    // leaves it so.
    Bounds extent{Vec3(kFar), Vec3(-kFar)};
    for (const MeshVertex& vertex : shape.mesh.vertices) {
        const Vec3 seen = glm::conjugate(view) * Vec3(matrices[vertex.tags[0]] * Vec4(vertex.position, 1));
        extent = {glm::min(extent.min, seen), glm::max(extent.max, seen)};
    }
    return extent;
}

ImageData PhotoStudio::Shoot(const Sitter& sitter, const Framing& framing, int pixels) {
    if (!film || film->Width() != pixels) film.emplace(pixels, pixels);
    // The newest world stands in for the game's, so this one must not outlive the call.
    World world;
    renderer.Draw(world, SetUp(world, sitter, framing), *film, {.background = Color{0, 0, 0, 0}, .fullDetail = true});

    ImageData picture = film->ReadPixels();
    // 288 pixels give a line of 3, and anything below 192 still gets 1.
    Outline(picture, std::max(1, pixels / kPixelsPerOutlinePixel));
    picture.Unpremultiply();
    return picture;
}

}  // namespace muster
