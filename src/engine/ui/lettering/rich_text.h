#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// One character or inline sprite of a text whose tags have been read.
struct Symbol {
    bool IsSprite() const { return !sprite.empty(); }

    char32_t character = 0;
    std::string sprite;          // its number or name, as the tag gives it
    std::optional<Color> color;  // from the innermost open colour tag
};

// Reads UTF-8 with the tags <color=...>, </color>, <sprite=N> and <sprite name="...">. Whatever else stands in angle
// brackets is ordinary text.
std::vector<Symbol> ParseRichText(std::string_view text);

std::string WithoutTags(std::string_view text);

}  // namespace engine
