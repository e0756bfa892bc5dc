/*
 * Measures each symbol once, in the constructor, then fills lines from those advances whenever
 * Break is given a width. Size reads the lines, so it is zero until Break has run.
 */
#include "engine/ui/lettering/paragraph.h"

#include "engine/ui/lettering/font.h"

namespace engine {

Paragraph::Paragraph(std::vector<Symbol> symbols, Font& font, float tracking) : mSymbols(std::move(symbols)) {
    for (const Symbol& symbol : mSymbols) {
        mAdvances.push_back(symbol.IsSprite() ? SPRITE_SIDE : font.Advance(symbol.character) + tracking);
    }
}

void Paragraph::Break(float maxWidth) {
    // A box given exactly the text's width must not wrap it through rounding.
    constexpr float TOLERANCE = 0.001f;
    mLines.clear();
    if (mSymbols.empty()) return;

    Line line;  // up to the end of its last whole word
    std::size_t wordStart = 0;
    float wordLeft = 0.f;
    float pen = 0.f;
    // The step past the last symbol acts as a new line, which closes the last word and line. A
    // text ending in a new line therefore gets an empty last line.
    for (std::size_t i = 0; i <= mSymbols.size(); ++i) {
        const char32_t character = i < mSymbols.size() ? mSymbols[i].character : U'\n';
        if (character != U' ' && character != U'\n') {
            pen += mAdvances[i];
            continue;
        }
        if (i > wordStart) {
            // The second condition keeps a first word that is too wide on its line, instead of
            // pushing an empty line before it.
            if (pen > maxWidth + TOLERANCE && line.end > line.first) {
                mLines.push_back(line);
                line.first = wordStart;
                // With words of 1 em, a space of 0.25 and a `maxWidth` of 1.5, the second word
                // ends at 2.25; less its start at 1.25, it begins the new line with a width of 1.
                pen -= wordLeft;
            }
            line.end = i;
            line.width = pen;
        }
        wordStart = i + 1;
        if (character == U'\n') {
            mLines.push_back(line);
            line = {wordStart, wordStart};
        }
        wordLeft = pen = character == U'\n' ? 0.f : pen + mAdvances[i];
    }
}

Vector2 Paragraph::Size() const {
    if (mLines.empty()) return {};
    Vector2 size(0.f, 1.f + LINE_HEIGHT * static_cast<float>(mLines.size() - 1));
    for (const Line& line : mLines) size.x = std::max(size.x, line.width);
    return size;
}

}  // namespace engine
