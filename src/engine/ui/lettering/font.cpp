/*
 * Measures letters and draws them into the shared atlas with FreeType. Advances and the capital
 * height are kept in ems, independent of size, while Glyph draws a letter for one raster scale and
 * stroke, and only if the atlas does not have it yet. A drawing passes through a fixed order: load
 * the outline, grow it by the stroke, turn it into a bitmap, smear it downwards and store it.
 * Measuring and drawing share one face, whose glyph slot each load overwrites.
 */
#include "engine/ui/lettering/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr float SUBPIXELS = 64.f;  // FreeType counts in 64ths of a pixel
constexpr int MARGIN = 1;          // clear pixels round a glyph, so that its edge is filtered smoothly
// Smeared writes alpha alone, so clear pixels are white too and filtering does not darken the
// edges.
constexpr PackedColor CLEAR_WHITE{255, 255, 255, 0};

// The character takes the upper 32 bits, width and drop 16 each: widths 0.05 and 0.0502 both
// become 50 and share a drawing.
std::uint64_t Variant(char32_t character, const Stroke& stroke) {
    const auto thousandths = [](float ems) { return static_cast<std::uint64_t>(RoundToInt(ems * 1000.f)) & 0xFFFF; };
    return std::uint64_t{character} << 32 | thousandths(stroke.width) << 16 | thousandths(stroke.drop);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, RoundToInt(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, which swells the letter by `pixels` on every side, and replaces
    // the old glyph, freeing it.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// The bitmap laid down once for every row of the drop.
Pixels Smeared(const FT_Bitmap& bitmap, int drop) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Pixels pixels(width + 2 * MARGIN, height + drop + 2 * MARGIN, CLEAR_WHITE);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int shift = 0; shift <= drop; ++shift) {
                std::uint8_t& alpha = pixels.At(x + MARGIN, y + shift + MARGIN).a;
                // The strongest coverage wins, so overlapping copies do not add up. Rows are found
                // by pitch, which may be wider than the bitmap.
                alpha = std::max(alpha, bitmap.buffer[y * bitmap.pitch + x]);
            }
        }
    }
    return pixels;
}

}  // namespace

// Each font is loaded at the first call and lives until the program ends, so the reference may be
// kept.
Font& Font::Of(FontWeight weight) {
    static Font bold("LeagueSpartan-Bold.otf");
    static Font extraBold("LeagueSpartan-ExtraBold.otf");
    return weight == FontWeight::Bold ? bold : extraBold;
}

Font::Font(const char* fileName) {
    const std::string path = Format("{}/{}", FONT_FOLDER, fileName);
    if (FT_Init_FreeType(&mLibrary) != 0 || FT_New_Face(mLibrary, path.c_str(), 0, &mFace) != 0) {
        Fail(Format("the font {} cannot be read", path));
    }
    // Unscaled metrics are in font units; dividing by the units per em gives ems.
    FT_Load_Char(mFace, 'H', FT_LOAD_NO_SCALE);
    mCapitalHeight = static_cast<float>(mFace->glyph->metrics.horiBearingY) / mFace->units_per_EM;
}

Font::~Font() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(mLibrary);
}

float Font::Advance(char32_t character) {
    // A character that fails to load keeps the zero it was entered with, and is not tried again.
    const auto [entry, isNew] = mAdvances.try_emplace(character);
    if (isNew && FT_Load_Char(mFace, character, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(mFace->glyph->metrics.horiAdvance) / mFace->units_per_EM;
    }
    return entry->second;
}

const Atlas::Entry& Font::Glyph(char32_t character, RasterScale scale, const Stroke& stroke) {
    const Atlas::Key key{mSource, Variant(character, stroke), scale.Rung()};
    if (const Atlas::Entry* known = Atlas::Shared().Find(key)) return *known;

    const float em = scale.PixelsPerUnit();
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel, so the em is
    // exactly this many pixels.
    FT_Set_Char_Size(mFace, 0, RoundToInt(em * SUBPIXELS), 0, 0);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Char(mFace, character, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(mFace->glyph, &glyph) != 0) {
        Fail("the font is damaged");
    }
    // Must come before the bitmap is made, since only an outline can be stroked.
    if (stroke.width > 0.f) Grow(mLibrary, glyph, stroke.width * em);
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) Fail("a letter cannot be drawn");

    const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const Pixels pixels = Smeared(drawn.bitmap, RoundToInt(stroke.drop * em));
    // The bottom left corner from the pen position, y up: top 20, 20 rows and a drop of 3 make 25
    // pixels with margins, so y is 20 + 1 - 25 = -4.
    const Vector2 origin(drawn.left - MARGIN, drawn.top + MARGIN - pixels.height);
    // The bitmap goes with the glyph, and by now Smeared has copied it.
    FT_Done_Glyph(glyph);
    return Atlas::Shared().Add(key, pixels, origin);
}

}  // namespace engine
