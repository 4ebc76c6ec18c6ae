/*
 * Moves four-channel pictures between PNG files and memory, and converts them in place between
 * straight and premultiplied colour in whole bytes, so a round trip can lose a step.
 */
#include "engine/render/image_data.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace muster {

ImageData::ImageData(int width, int height)
    : width(width), height(height), pixels(4 * static_cast<std::size_t>(width) * height) {}

ImageData ImageData::ReadPng(const std::filesystem::path& file) {
    ImageData image;
    // Asking for four channels gives every picture an alpha byte, whatever the file holds. The
    // pointer's deleter frees stb's buffer even if the copy below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &image.width, &image.height, nullptr, 4), stbi_image_free);
    if (!bytes) throw std::runtime_error("cannot read " + file.string() + ": " + stbi_failure_reason());
    image.pixels.assign(bytes.get(), bytes.get() + 4 * static_cast<std::size_t>(image.width) * image.height);
    return image;
}

void ImageData::WritePng(const std::filesystem::path& file, bool withAlpha) const {
    const int channels = withAlpha ? 4 : 3;
    std::vector<std::uint8_t> packed(pixels.size() / 4 * channels);
    // Without alpha every fourth byte is left out: pixel 2 goes from bytes 8 to 10 to bytes 6 to
    // 8.
    for (std::size_t i = 0; i < pixels.size() / 4; ++i) std::copy_n(&pixels[4 * i], channels, &packed[channels * i]);
    if (!stbi_write_png(file.c_str(), width, height, channels, packed.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void ImageData::Paste(const ImageData& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) std::copy_n(source.At(0, row), 4 * source.width, At(x, y + row));
}

void ImageData::Premultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest step: 101 at alpha 128 becomes 51, where plain
            // division would give 50.
            pixels[i + channel] = (pixels[i + channel] * pixels[i + 3] + 127) / 255;
        }
    }
}

void ImageData::Unpremultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Alpha 0 would divide by zero, so such a pixel keeps its bytes. Below, a channel greater
        // than its alpha stops at 255 instead of wrapping.
        if (pixels[i + 3] == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixels[i + channel] = std::min(255, pixels[i + channel] * 255 / pixels[i + 3]);
        }
    }
}

}  // namespace muster
