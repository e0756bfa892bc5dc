/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels.
 * Nothing here clamps a result, so sums and products may leave 0 to 1 on the way and ToHex clamps
 * when it writes bytes. Blending is built from these operators, and nearly all of it can run at
 * compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/scalar.h"

namespace engine {

// A colour as it appears on the screen, with straight alpha; channels run from 0 to 1. The default is opaque white.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    // Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    // "#RRGGBBAA".
    std::string ToHex() const;
    // Replaces the alpha instead of scaling it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too, so halving opaque white gives a half-transparent grey.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    // Only declared here, because Color is still incomplete inside its own body; the definitions
    // follow it.
    static const Color WHITE, BLACK, GRAY, CLEAR, RED, GREEN, BLUE, YELLOW;
};

inline constexpr Color Color::WHITE{1.f, 1.f, 1.f};
inline constexpr Color Color::BLACK{0.f, 0.f, 0.f};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::CLEAR{0.f, 0.f, 0.f, 0.f};
inline constexpr Color Color::RED{1.f, 0.f, 0.f};
inline constexpr Color Color::GREEN{0.f, 1.f, 0.f};
inline constexpr Color Color::BLUE{0.f, 0.f, 1.f};
inline constexpr Color Color::YELLOW{1.f, 0.9f, 0.f};

// A fraction outside 0 to 1 carries on past the ends: from 0 to 1 at 1.5 gives 1.5.
constexpr Color LerpUnclamped(Color from, Color to, float fraction) {
    return from + (to - from) * fraction;
}

constexpr Color Lerp(Color from, Color to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

}  // namespace engine
