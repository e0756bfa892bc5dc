#pragma once

#include <map>

#include "engine/ui/graphic.h"
#include "engine/ui/lettering/font.h"
#include "engine/ui/lettering/paragraph.h"

namespace engine {

class Sprite;

// A label. Its text may hold <color=#RRGGBB>, <color=red>, </color>, <sprite=N> and <sprite name="...">. What is too
// large for the rectangle is drawn smaller, down to a limit, and then sticks out: it is never cut.
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    // Canvas units to the em.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    bool Wraps() const { return wrap; }

    // The rectangle that holds the text at its full font size. A wrapping text is broken at its present width.
    Vector2 PreferredSize() const;
    // The font size after shrinking to fit.
    float ShownFontSize() const;
    // Whether, even at its smallest, the text sticks out of its rectangle.
    bool Overflows() const;
    // What the letters cover of the rectangle, in its own units, at the shown size: a neighbour may touch the
    // rectangle and still stand clear of the words.
    Rect InkRect() const;

    void AddQuads(Painter& painter) const override;

private:
    struct Fitting {
        Vector2 box;
        float fontSize;
        float shownFontSize;
    };

    // Breaks the lines as they would be at that font size.
    Vector2 SizeAt(float size) const;
    bool FitsAt(float size) const;
    float LargestSizeThatFits() const;
    // Calls `visit(symbol, pen)` with the start of each symbol on its baseline.
    void ForEachSymbol(float size, auto visit) const;
    void AddGlyph(Painter& painter, const Symbol& symbol, Vector2 pen, const Stroke& stroke, Color ink) const;
    void AddSprite(Painter& painter, const Symbol& symbol, Vector2 pen) const;

    std::string text;
    float fontSize = 40.f;
    FontWeight weight = FontWeight::ExtraBold;
    Anchor align;
    bool wrap = false;
    float shrinkTo = 0.5f;  // the smallest fraction of the font size; 1 never shrinks
    float tracking = 0.f;   // ems between letters
    float outline = 0.f;    // ems
    float drop = 0.f;       // ems by which the outline reaches further down
    Color outlineColor = Color::BLACK;

    mutable std::optional<Paragraph> mParagraph;
    mutable std::optional<Fitting> mFitting;  // while set, the paragraph is broken for it
    mutable std::map<std::string, Ref<Sprite>> mSprites;
};

}  // namespace engine
