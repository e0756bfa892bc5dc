#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// A colour as vertices and pixels store it. Alpha is straight, not multiplied in.
struct PackedColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const PackedColor&) const = default;
};

constexpr PackedColor CLEAR_PIXEL{0, 0, 0, 0};

PackedColor Pack(const Color& color);
Color Unpack(PackedColor color);

// A picture in memory, top row first.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, PackedColor fill = CLEAR_PIXEL);

    PackedColor& At(int x, int y) { return colors[Index(x, y)]; }
    PackedColor At(int x, int y) const { return colors[Index(x, y)]; }

    // Lays `source` over this picture with its top left corner at (x, y). What falls outside is dropped.
    void Overlay(const Pixels& source, int x, int y);
    // Each `factor` by `factor` block averaged into one pixel.
    Pixels Shrunk(int factor) const;
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<PackedColor> colors;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace engine
