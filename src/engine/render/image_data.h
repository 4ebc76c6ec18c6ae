#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace muster {

/// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    ImageData() = default;
    /// Transparent black.
    ImageData(int width, int height);

    /// Both throw std::runtime_error, naming the file.
    static ImageData ReadPng(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file, bool withAlpha = true) const;

    std::uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }

    /// Copies `source` in with its top left corner at (x, y). It must fit.
    void Paste(const ImageData& source, int x, int y);
    void Premultiply();
    void Unpremultiply();
};

}  // namespace muster
