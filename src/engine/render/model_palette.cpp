/*
 * Follows a colour's text through the palettes, name by name, until it comes to "side" or a colour
 * that can be parsed, and multiplies the factors met on the way.
 */
#include "engine/render/model_palette.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/render/color_vectors.h"

namespace muster {
namespace {

/// Takes a closing "*factor" off `text`.
float TakeFactor(std::string& text, const DataNode& source) {
    // Cuts at the first star, and the number must fill the rest: "steel*0.8" leaves "steel" and
    // gives 0.8, while "steel*2*3" fails.
    const std::size_t star = text.find('*');
    if (star == std::string::npos) return 1;
    float factor = 1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + star + 1, end, factor);
    source.Require(error == std::errc() && stop == end, "needs a number after the *");
    text.resize(star);
    return factor;
}

}  // namespace

Surface ReadSurface(const DataNode& color, std::span<const DataNode> palettes) {
    // Each entry serves once, so "steel": "steel*0.8" darkens the next definition instead of going round in a circle.
    std::vector<const void*> used;
    float factor = 1;
    for (DataNode source = color;;) {
        auto text = source.As<std::string>();
        factor *= TakeFactor(text, source);
        // Tested before the palettes, so no palette can give "side" or a literal colour another
        // meaning.
        if (text == "side") return {.color = Vec3(factor), .side = true};
        if (const auto parsed = Color::Parse(text)) return {.color = Rgb(*parsed) * factor};

        const auto palette = std::ranges::find_if(palettes, [&](const DataNode& names) {
            // Entries are told apart by the address of their value, not by name. As each is used
            // once at most, the loop must end.
            return names.Has(text) && std::ranges::count(used, &names[text].Json()) == 0;
        });
        if (palette == palettes.end()) source.Fail("\"" + text + "\" is in no palette");
        source = (*palette)[text];
        used.push_back(&source.Json());
    }
}

}  // namespace muster
