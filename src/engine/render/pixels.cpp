/*
 * Converts, layers, shrinks and saves pictures in memory. Mixing goes through Weighted, which
 * multiplies colours by their alpha, and back through Unweighted, which divides it out again.
 */
#include "engine/render/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/failure.h"

namespace engine {
namespace {

constexpr float FULL = 255.f;

std::uint8_t ToByte(float fraction) {
    // Written so that NaN gives 0 as negatives do; above 1 is cut to 255.
    return fraction > 0.f ? static_cast<std::uint8_t>(std::lround(std::min(fraction, 1.f) * FULL)) : 0;
}

// Colours are mixed with their alpha multiplied in, so that a clear pixel's colour counts for nothing.
Vector4 Weighted(PackedColor color) {
    return Vector4(Vector3(color.r, color.g, color.b) / FULL, 1.f) * (color.a / FULL);
}

PackedColor Unweighted(const Vector4& sum) {
    // Nothing visible was summed, and dividing by its alpha would fail.
    if (sum.w <= 0.f) return CLEAR_PIXEL;
    return {ToByte(sum.x / sum.w), ToByte(sum.y / sum.w), ToByte(sum.z / sum.w), ToByte(sum.w)};
}

}  // namespace

PackedColor Pack(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Unpack(PackedColor color) {
    return Color::FromBytes(color.r, color.g, color.b, color.a);
}

Pixels::Pixels(int width, int height, PackedColor fill) : width(width), height(height), colors(width * height, fill) {}

void Pixels::Overlay(const Pixels& source, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        // The limits clip to both pictures: with x at -3, copying starts at the source's column 3.
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            const Vector4 above = Weighted(source.At(column, row));
            PackedColor& below = At(x + column, y + row);
            // Half-clear white (alpha 128) over solid black gives a solid grey of 128. Skipping
            // clear pixels leaves those below untouched by rounding.
            if (above.w > 0.f) below = Unweighted(above + Weighted(below) * (1.f - above.w));
        }
    }
}

Pixels Pixels::Shrunk(int factor) const {
    // Division drops the remainder: width 10 by factor 4 gives 2 pixels, and the last 2 columns
    // are lost. `factor` must not be 0.
    Pixels result(width / factor, height / factor);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            Vector4 sum(0.f);
            for (int i = 0; i < factor * factor; ++i) {
                // One solid red pixel among three clear ones becomes red with alpha 64, not a
                // darker red.
                sum += Weighted(At(x * factor + i % factor, y * factor + i / factor));
            }
            result.At(x, y) = Unweighted(sum / static_cast<float>(factor * factor));
        }
    }
    return result;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    constexpr int PIXEL_SIZE = sizeof(PackedColor);
    // The surface borrows the pixels without copying or freeing them, so `colors` must stay put
    // until it is saved; the cast is only for SDL's signature.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(colors.data()), width, height, PIXEL_SIZE * 8,
                                           width * PIXEL_SIZE, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Fail("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace engine
