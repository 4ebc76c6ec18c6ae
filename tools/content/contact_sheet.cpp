/*
 * Draws troops into one large PNG made of equal square tiles. DrawContactSheet hands each kind to
 * a SheetMaker, which photographs its portraits, then chosen moments of its animator's clips, then
 * its low-detail mesh. Each picture is laid over a plain colour with a caption and added to the
 * current row. Finish must come last, as it sizes the sheet by the widest row.
 */
#include "content/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "content/previews.h"
#include "engine/anim/animator_library.h"
#include "engine/anim/still_pose.h"
#include "engine/core/enum_names.h"
#include "engine/gui/font.h"
#include "engine/render/display.h"
#include "state/troop_kind.h"
#include "ui/portraits/photo_studio.h"
#include "ui/portraits/portraits.h"

namespace muster::content {
namespace {

constexpr std::uint8_t kCardColor[] = {0x8F, 0xA6, 0xBF, 0xFF};
constexpr std::uint8_t kGrassColor[] = {0x86, 0xB5, 0x52, 0xFF};
constexpr int kCaptionPixels = 13;
/// A figure that faces right and a little toward the camera.
const Vec3 kBattleAngles{28, 245, 0};

/// Lays `source`, which has straight alpha, over `target`.
void Overlay(ImageData& target, const ImageData& source, int left, int top) {
    // Visits only the pixels that lie on both pictures. With a left of -3, x starts at 3, so a
    // glyph that hangs over the edge is cut off and nothing outside is written.
    for (int y = std::max(0, -top); y < std::min(source.height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(source.width, target.width - left); ++x) {
            const std::uint8_t* over = source.At(x, y);
            std::uint8_t* under = target.At(left + x, top + y);
            // Moves each colour toward the source by its alpha: 100 under 200 at alpha 51 becomes
            // 100 + 100 * 51 / 255 = 120. The target's own alpha is left alone, so an opaque
            // background stays opaque.
            for (int channel = 0; channel < 3; ++channel)
                under[channel] += (over[channel] - under[channel]) * over[3] / 255;
        }
    }
}

ImageData Tile(const ImageData& picture, const std::uint8_t* background, std::string_view caption) {
    ImageData tile(picture.width, picture.height);
    // Repeats the four bytes of the background colour, one for each channel of a pixel.
    for (std::size_t i = 0; i < tile.pixels.size(); ++i) tile.pixels[i] = background[i % 4];
    Overlay(tile, picture, 0, 0);
    float pen = 4;
    for (const char letter : caption) {
        const GlyphPicture glyph = Font::Shared().Rasterise(letter, kCaptionPixels, 0);
        Overlay(tile, glyph.image, RoundToInt(pen + glyph.corner.x), kCaptionPixels + 2 - RoundToInt(glyph.corner.y));
        // The pen keeps its fraction and only the glyph's place is rounded, so rounding errors do
        // not add up along the caption.
        pen += Font::Shared().Advance(letter) * kCaptionPixels;
    }
    return tile;
}

/// The wind-up, the blow and the follow-through of an attack; two moments of anything else.
std::vector<float> Moments(const Clip& clip) {
    if (clip.end == ClipEnd::Loop) return {0, 0.3f};
    if (clip.end == ClipEnd::Hold) return {0.3f, 1};
    // Matches the blow and the shot but not the start of a melee attack, whose name goes on with
    // Start.
    const auto isBlow = [](const AnimationEvent& event) { return event.name.starts_with("AnimationEvent_Attack"); };
    const auto blow = std::ranges::find_if(clip.events, isBlow);
    const float at = blow == clip.events.end() ? 0.5f : blow->at;
    // A blow at 0.5 gives 0.35, 0.5 and 0.7. One at 0.9 would give 1.1 for the last, so that is
    // held at 1.
    return {at * 0.7f, at, std::min(at + 0.2f, 1.0f)};
}

// Collects finished tiles in rows. AddKind makes sure that there is a row before anything calls
// Add, which writes to the last one.
class SheetMaker {
public:
    explicit SheetMaker(const SheetOptions& options) : options(options) {}

    void AddKind(Army army) {
        // Without a column count each kind opens its own row. With one, only the first kind does,
        // and later kinds carry on where the last stopped.
        if (options.columns == 0 || rows.empty()) rows.emplace_back();
        for (const Portrait portrait : EnumValues<Portrait>()) {
            if (!IsWanted(EnumName(portrait))) continue;
            // The bust carries the name of the kind, which tells the reader whose pictures follow.
            const std::string_view caption = portrait == Portrait::Bust ? EnumName(army) : EnumName(portrait);
            Add(Tile(portraits.Take(army, portrait, options.tile), kCardColor, caption));
        }
        for (const AnimatorState& state : AnimatorLibrary::Get(TroopArtName(army)).states) {
            if (state.name != "portrait" && IsWanted(state.name)) AddState(army, state);
        }
        if (IsWanted("far")) AddFarView(army);
    }

    ImageData Finish() const {
        // At least one kind must have been added, as there is no widest of no rows.
        const auto columns = std::ranges::max(rows, {}, &std::vector<ImageData>::size).size();
        if (columns == 0) throw std::runtime_error("no picture has any of those names");
        // Five columns and two rows of 128 pixel tiles make a sheet of 640 by 256. Shorter rows
        // leave the rest of their width unpainted.
        ImageData sheet(static_cast<int>(columns) * options.tile, static_cast<int>(rows.size()) * options.tile);
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) sheet.Paste(rows[y][x], x * options.tile, y * options.tile);
        }
        return sheet;
    }

private:
    bool IsWanted(std::string_view picture) const {
        return options.pictures.empty() || std::ranges::count(options.pictures, picture) > 0;
    }

    void AddState(Army army, const AnimatorState& state) {
        // States with behaviours are shown in the side colour of the Enemy portrait, the others in
        // that of the Bust.
        const Color side = portraits.Shot(army, state.behaviours.empty() ? Portrait::Bust : Portrait::Enemy).side;
        for (const Clip& clip : state.clips) {
            for (const float at : Moments(clip))
                Add(Tile(Shoot(army, TroopArtName(army), clip, at, side), kGrassColor, state.name));
        }
    }

    /// The low-detail mesh, which is what a large battle shows.
    void AddFarView(Army army) {
        // Takes the first clip of the first state, whatever its name, so that state must have a
        // clip.
        const Clip& idle = AnimatorLibrary::Get(TroopArtName(army)).states.front().clips.front();
        const Color side = portraits.Shot(army, Portrait::Bust).side;
        Add(Tile(Shoot(army, DefineLowDetail(TroopArtName(army)), idle, 0, side), kGrassColor, "far"));
    }

    ImageData Shoot(Army army, const std::string& model, const Clip& clip, float at, Color side) {
        // The animator is found by the kind and not by `model`, since the low-detail copy has a
        // model name of its own but no animator.
        const StillPose pose(AnimatorLibrary::Get(TroopArtName(army)), clip, at);
        const Sitter sitter{model, pose, Euler(kBattleAngles), side};
        return studio.Shoot(sitter, {sitter.Extent().Center(), ModelLibrary::Get(model)->Radius()}, options.tile);
    }

    void Add(ImageData tile) {
        // With four columns, the fifth picture opens a new row. With 0 a row grows without end.
        if (options.columns > 0 && std::ssize(rows.back()) == options.columns) rows.emplace_back();
        rows.back().push_back(std::move(tile));
    }

    const SheetOptions& options;
    // Declared ahead of the portraits and the studio, so it is made before them and outlives them.
    Display display;
    Portraits portraits;
    PhotoStudio studio;
    std::vector<std::vector<ImageData>> rows;
};

}  // namespace

void DrawContactSheet(const SheetOptions& options, const std::string& file) {
    SheetMaker maker(options);
    for (const std::string& name : options.kinds) {
        const auto army = KindFromName(name);
        // An unknown name stops the run before any file is written.
        if (!army) throw std::runtime_error("there is no troop kind " + name);
        maker.AddKind(*army);
    }
    if (options.kinds.empty()) {
        for (const Army army : AllKinds()) maker.AddKind(army);
    }
    maker.Finish().WritePng(file, false);
}

}  // namespace muster::content
