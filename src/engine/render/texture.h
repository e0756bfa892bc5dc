#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/pixels.h"
#include "engine/render/revision.h"

namespace engine {

// A picture that triangles can be painted with. It lives in memory and reaches the GPU when first drawn, and again
// after a write. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    enum class Format {
        Color,   // four bytes a pixel, as `PackedColor`
        Alpha,   // one byte a pixel: the opacity of white
        Target,  // no bytes: a camera draws it
    };

    // Starts fully transparent.
    Texture(int width, int height, Format format = Format::Color);
    explicit Texture(const Pixels& pixels);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Format PixelFormat() const { return mFormat; }
    std::span<const std::uint8_t> Bytes() const { return mBytes; }

    // Coordinates outside 0 to 1 wrap round instead of clamping.
    bool Repeats() const { return mRepeats; }
    void SetRepeats(bool repeats);

    // Replaces a block whose top left corner is (x, y). `bytes` holds its rows, tightly packed, in this format.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);
    void Write(int x, int y, const Pixels& pixels);

    const Revision& Changes() const { return mRevision; }
    // The revision number at which a row was last written, so that an atlas uploads only its new rows.
    std::uint64_t RowRevision(int row) const { return mRowRevisions[static_cast<std::size_t>(row)]; }

private:
    int mWidth;
    int mHeight;
    Format mFormat;
    bool mRepeats = false;
    std::vector<std::uint8_t> mBytes;
    std::vector<std::uint64_t> mRowRevisions;
    Revision mRevision;
};

}  // namespace engine
