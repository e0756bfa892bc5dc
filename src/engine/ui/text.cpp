/*
 * Measures a label's text in ems and turns it into glyph and sprite quads. The text is parsed at
 * the first measurement and kept until it changes, while the lines are broken anew for each font
 * size that is measured. Drawing and InkRect begin with ShownFontSize, because it leaves the
 * paragraph parsed and broken for the size it returns. Measuring clears the cached fitting, so a
 * set fitting tells that the present line breaks belong to it.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/drawing/painter.h"
#include "engine/ui/lettering/inline_sprites.h"

namespace engine {
namespace {

constexpr int FITTING_STEPS = 8;
constexpr float FITTING_TOLERANCE = 0.01f;  // canvas units

}  // namespace

ENGINE_REGISTER(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    ENGINE_FIELDS(fields, text, fontSize, weight, align, wrap, shrinkTo, tracking, outline, drop, outlineColor);
}

// Both caches must go together: with a fitting left behind, ShownFontSize would return at once and
// its callers would read a paragraph that is no longer there.
void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    mParagraph.reset();
    mFitting.reset();
}

// The paragraph works in ems, so the width is divided by the size and the result multiplied by it:
// a box 200 units wide at size 40 breaks lines at 5 ems. A size of 0 takes the unlimited width,
// which avoids a division by zero.
Vector2 Text::SizeAt(float size) const {
    if (!mParagraph) mParagraph.emplace(ParseRichText(text), Font::Of(weight), tracking);
    mFitting.reset();
    mParagraph->Break(wrap && size > 0.f ? Rectangle().Size().x / size : INFINITE);
    return mParagraph->Size() * size;
}

Vector2 Text::PreferredSize() const {
    return SizeAt(fontSize);
}

// A side without length sets no limit, so that a text can hang on a point.
bool Text::FitsAt(float size) const {
    const Vector2 box = Rectangle().Size();
    const Vector2 excess = SizeAt(size) - box;
    return (box.x <= 0.f || excess.x < FITTING_TOLERANCE) && (box.y <= 0.f || excess.y < FITTING_TOLERANCE);
}

// Bisects between the smallest allowed size and the full one. From 20 to 40 it tries 30; if that
// fits, it tries 35 next, else 25. The lower limit itself is not tested, so the result may still
// overflow.
float Text::LargestSizeThatFits() const {
    if (FitsAt(fontSize)) return fontSize;
    float small = fontSize * shrinkTo;
    float large = fontSize;
    for (int step = 0; step < FITTING_STEPS; ++step) {
        const float middle = (small + large) / 2.f;
        (FitsAt(middle) ? small : large) = middle;
    }
    // The last size tried may have been one that failed, so the lines are broken again for the
    // size returned.
    SizeAt(small);
    return small;
}

// The box and the font size are compared here, so changing either needs no explicit reset. The
// fitting is stored after the measuring, which clears it.
float Text::ShownFontSize() const {
    const Vector2 box = Rectangle().Size();
    if (!mFitting || mFitting->box != box || mFitting->fontSize != fontSize) {
        mFitting = Fitting{box, fontSize, LargestSizeThatFits()};
    }
    return mFitting->shownFontSize;
}

bool Text::Overflows() const {
    const float shown = ShownFontSize();
    // This breaks the lines at the size they already had, so the fitting put back below still
    // describes them.
    const bool fits = FitsAt(shown);
    mFitting = Fitting{Rectangle().Size(), fontSize, shown};  // measuring cleared the cache that it fills
    return !fits;
}

Rect Text::InkRect() const {
    const float size = ShownFontSize();
    const Rect box = Rectangle().LocalRect();
    const Vector2 place = align.Middle();
    const float height = mParagraph->Size().y * size;
    const float bottom = box.y + (box.height - height) * place.y;
    // The edges start crossed over, left at the box's right end and right at its left, so that the
    // first line sets both.
    float left = box.Max().x;
    float right = box.x;
    for (const Paragraph::Line& line : mParagraph->Lines()) {
        const float x = box.x + (box.width - line.width * size) * place.x;
        left = std::min(left, x);
        right = std::max(right, x + line.width * size);
    }
    // Still crossed means there were no lines: the result is an empty rectangle at the point of
    // alignment.
    if (left > right) return {box.x + box.width * place.x, bottom, 0.f, 0.f};
    return Rect::Between({left, bottom}, {right, bottom + height});
}

// Reads the paragraph as it was last broken, so it must have been broken for this same size. With
// size 40 and capitals 0.7 em high, the first baseline lies 34 units below the top.
void Text::ForEachSymbol(float size, auto visit) const {
    const Rect box = Rectangle().LocalRect();
    const Vector2 place = align.Middle();
    const float height = mParagraph->Size().y * size;
    const float top = box.y + (box.height - height) * place.y + height;
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = top - size * (1.f + Font::Of(weight).CapitalHeight()) / 2.f;
    for (const Paragraph::Line& line : mParagraph->Lines()) {
        float x = box.x + (box.width - line.width * size) * place.x + tracking * size / 2.f;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Symbol& symbol = mParagraph->Symbols()[i];
            // A space is not visited, but the pen still moves past it.
            if (symbol.character != U' ') visit(symbol, Vector2(x, baseline));
            x += mParagraph->Advance(i) * size;
        }
        baseline -= Paragraph::LINE_HEIGHT * size;
    }
}

// All outlines come first, or each would cut into the letter before it.
void Text::AddQuads(Painter& painter) const {
    // Must come first: it also sets the fitting from which AddGlyph and AddSprite take their size.
    const float size = ShownFontSize();
    if (size <= 0.f) return;
    // At an alpha of 0.5 the outline keeps a quarter of its own alpha. Inline sprites get none.
    if (outline > 0.f || drop > 0.f) {
        // It shows through a fading letter, so it fades sooner.
        const Color ink = outlineColor.WithAlpha(outlineColor.a * Alpha() * Alpha());
        ForEachSymbol(size, [&](const Symbol& symbol, Vector2 pen) {
            if (!symbol.IsSprite()) AddGlyph(painter, symbol, pen, {outline, drop}, ink);
        });
    }
    ForEachSymbol(size, [&](const Symbol& symbol, Vector2 pen) {
        if (symbol.IsSprite()) return AddSprite(painter, symbol, pen);
        AddGlyph(painter, symbol, pen, {}, symbol.color ? *symbol.color * Color().WithAlpha(Alpha()) : GetColor());
    });
}

void Text::AddGlyph(Painter& painter, const Symbol& symbol, Vector2 pen, const Stroke& stroke, Color ink) const {
    const float size = mFitting->shownFontSize;
    const RasterScale scale(painter.PixelsPerUnit() * size, 1.f);
    const Atlas::Entry& glyph = Font::Of(weight).Glyph(symbol.character, scale, stroke);
    // Taken from the raster scale rather than from the painter, so that the quad matches the
    // glyph's pixels. At size 40 and 80 pixels to the em, a glyph 60 pixels wide covers 30 units.
    const float unitsPerPixel = size / scale.PixelsPerUnit();
    const Vector2 corner = pen + glyph.origin * unitsPerPixel;
    painter.AddPicture(glyph.picture, Rect::Between(corner, corner + glyph.size * unitsPerPixel), ink);
}

void Text::AddSprite(Painter& painter, const Symbol& symbol, Vector2 pen) const {
    // A name that finds no sprite is remembered too, so it is looked up once per label and then
    // leaves a blank.
    const auto [entry, isNew] = mSprites.try_emplace(symbol.sprite);
    if (isNew) entry->second = InlineSprites::Find(symbol.sprite);
    const Ref<Sprite> sprite = entry->second;
    if (!sprite) return;

    const float size = mFitting->shownFontSize;
    // The longer side is brought to the common length and the proportions stay: where that length
    // is 40 units, an 80 by 40 sprite covers 40 by 20.
    const float scale = Paragraph::SPRITE_SIDE * size / std::max(sprite->Size().x, sprite->Size().y);
    const Vector2 center = pen + Vector2(Paragraph::SPRITE_SIDE, Font::Of(weight).CapitalHeight() - drop) * size / 2.f;
    const Vector2 reach = sprite->Size() * scale / 2.f;
    painter.AddPicture(sprite->PictureAt(painter.PixelsPerUnit() * scale),
                       Rect::Between(center - reach, center + reach), Color().WithAlpha(Alpha()));
}

}  // namespace engine
