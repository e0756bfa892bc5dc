/*
 * Converts colours to and from hexadecimal text by way of whole bytes, so a round trip keeps each
 * channel only to the nearest 1/255.
 */
#include "engine/base/color.h"

#include <array>
#include <charconv>

#include "engine/base/text.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Five digits get width 2 as well, and then fail the length check.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

    std::array<unsigned, 4> bytes{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < text.size(); ++channel) {
        const char* first = text.data() + channel * width;
        if (std::from_chars(first, first + width, bytes[channel], 16).ptr != first + width) return std::nullopt;
        // Doubles a single digit: 8 becomes 8 * 17 = 136, which is 0x88.
        if (width == 1) bytes[channel] *= 0x11;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.f); };
    return Format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
