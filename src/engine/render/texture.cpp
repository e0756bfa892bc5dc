/*
 * Holds a texture's pixels in memory and numbers its changes, so that a copy elsewhere can tell
 * what is stale. A write advances the revision once and stamps the rows it touched with the new
 * number, while a change of wrapping advances it and stamps no row.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/base/failure.h"

namespace engine {
namespace {

// A Target gets an empty buffer, so a write that fits it copies nothing but still counts as a
// change.
std::size_t BytesPerPixel(Texture::Format format) {
    if (format == Texture::Format::Target) return 0;
    return format == Texture::Format::Alpha ? 1 : sizeof(PackedColor);
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : mWidth(width),
      mHeight(height),
      mFormat(format),
      mBytes(width * height * BytesPerPixel(format)),
      mRowRevisions(height) {}

Texture::Texture(const Pixels& pixels) : Texture(pixels.width, pixels.height) {
    Write(0, 0, pixels);
}

void Texture::SetRepeats(bool repeats) {
    mRepeats = repeats;
    mRevision.Advance();
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    const std::size_t pixelSize = BytesPerPixel(mFormat);
    const std::size_t rowSize = width * pixelSize;
    if (x < 0 || y < 0 || x + width > mWidth || y + height > mHeight || bytes.size() < rowSize * height) {
        Fail("a block of pixels does not fit its texture");
    }
    mRevision.Advance();
    for (int row = 0; row < height; ++row) {
        // In a Color texture 10 wide, row 2 of a block at (3, 4) starts at byte ((4 + 2) * 10 + 3)
        // * 4 = 252.
        std::copy_n(bytes.data() + row * rowSize, rowSize, mBytes.data() + ((y + row) * mWidth + x) * pixelSize);
        mRowRevisions[y + row] = mRevision.Number();
    }
}

void Texture::Write(int x, int y, const Pixels& pixels) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.colors.data());
    Write(x, y, pixels.width, pixels.height, {bytes, pixels.colors.size() * sizeof(PackedColor)});
}

}  // namespace engine
