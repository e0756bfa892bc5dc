#pragma once

#include <span>
#include <vector>

#include "engine/ui/lettering/rich_text.h"

namespace engine {

class Font;

// Symbols measured and broken into lines. All measures are in ems, so one paragraph serves every font size.
class Paragraph {
public:
    static constexpr float LINE_HEIGHT = 1.15f;
    static constexpr float SPRITE_SIDE = 1.15f;

    // The symbols from `first` up to `end`, without the spaces at which the line was broken.
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0.f;
    };

    Paragraph() = default;
    // `tracking` is added to every character's width.
    Paragraph(std::vector<Symbol> symbols, Font& font, float tracking);

    // Breaks at new lines, and at spaces to stay within `maxWidth`. A word is never split, so it may stick out.
    void Break(float maxWidth);

    std::span<const Symbol> Symbols() const { return mSymbols; }
    float Advance(std::size_t symbol) const { return mAdvances[symbol]; }
    std::span<const Line> Lines() const { return mLines; }
    Vector2 Size() const;

private:
    std::vector<Symbol> mSymbols;
    std::vector<float> mAdvances;
    std::vector<Line> mLines;
};

}  // namespace engine
