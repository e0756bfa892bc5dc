#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/enumeration.h"
#include "engine/ui/drawing/atlas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

ENGINE_ENUM(FontWeight, Bold, ExtraBold);

// How far a letter is grown for its outline, and how far that is smeared downwards for its shadow, in ems.
struct Stroke {
    float width = 0.f;
    float drop = 0.f;
};

// One weight of the interface's typeface. All measures are in ems, the font size being one em.
class Font {
public:
    static Font& Of(FontWeight weight);
    Font(const Font&) = delete;
    ~Font();

    float Advance(char32_t character);
    float CapitalHeight() const { return mCapitalHeight; }
    // A white picture of the character, whose origin is the pen's place on the baseline. `scale` is in pixels an em.
    const Atlas::Entry& Glyph(char32_t character, RasterScale scale, const Stroke& stroke = {});

private:
    explicit Font(const char* fileName);

    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
    std::uint32_t mSource = Atlas::NewSource();
    std::unordered_map<char32_t, float> mAdvances;
    float mCapitalHeight = 0.f;
};

}  // namespace engine
