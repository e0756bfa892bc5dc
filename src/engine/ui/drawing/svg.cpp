/*
 * Reads size, border and detail from the root element of an SVG text and draws the whole text with
 * SDL_image on demand. The constructor fails on unusable input, so a finished Svg has a size above
 * zero. PictureKey and Rasterise both go through WidthAt, so that a key stands for exactly the
 * width that is drawn.
 */
#include "engine/ui/drawing/svg.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "engine/base/encoding.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// The rasteriser would skip these without a word.
constexpr std::string_view UNSUPPORTED_ELEMENTS[] = {"use", "clipPath", "mask", "filter", "pattern", "text", "image"};

std::string_view RootElement(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == text.npos) Fail("there is no svg element");
    return text.substr(start, text.find('>', start) - start);
}

// Nothing when the attribute is absent.
std::vector<float> Numbers(std::string_view element, std::string_view attribute) {
    const std::string opening = Format("{}=\"", attribute);
    std::size_t start = element.find(opening);
    // The name must follow white space, or `width` would be found inside `stroke-width`. The
    // element begins with `<svg`, so there is a character before each match.
    while (start != element.npos && !std::isspace(static_cast<unsigned char>(element[start - 1]))) {
        start = element.find(opening, start + 1);
    }
    if (start == element.npos) return {};
    start += opening.size();
    std::istringstream words{std::string(element.substr(start, element.find('"', start) - start))};
    std::vector<float> numbers;
    for (std::string word; words >> word;) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) Fail(Format("'{}' in {} is not a plain number", word, attribute));
        numbers.push_back(*number);
    }
    return numbers;
}

Vector2 ReadSize(std::string_view root) {
    const std::vector<float> width = Numbers(root, "width");
    const std::vector<float> height = Numbers(root, "height");
    const std::vector<float> box = Numbers(root, "viewBox");
    Vector2 size;
    // The viewBox is the fallback: a box of 0 0 24 24 with width and height 48 gives 48 by 48, but
    // with only one of the two it stays 24 by 24.
    if (box.size() == 4) size = {box[2], box[3]};
    if (width.size() == 1 && height.size() == 1) size = {width[0], height[0]};
    if (size.x <= 0.f || size.y <= 0.f) Fail("the svg element needs a width and a height");
    return size;
}

Insets ReadBorder(std::string_view root, const Vector2& size) {
    const std::vector<float> sides = Numbers(root, "data-border");
    if (sides.empty()) return {};
    if (sides.size() != 4) Fail("data-border needs four numbers: left, bottom, right, top");
    if (sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) Fail("data-border is larger than the drawing");
    return {sides[0], sides[1], sides[2], sides[3]};
}

float ReadDetail(std::string_view root) {
    const std::vector<float> detail = Numbers(root, "data-detail");
    if (detail.empty()) return 1.f;
    if (detail.size() != 1 || detail[0] <= 0.f || detail[0] > 1.f) Fail("data-detail is one number above 0, up to 1");
    return detail[0];
}

}  // namespace

Svg::Svg(std::string text) : mText(std::move(text)) {
    // This finds the start of a tag anywhere in the text, so longer names that begin alike are
    // refused too.
    for (const std::string_view element : UNSUPPORTED_ELEMENTS) {
        if (mText.find(Format("<{}", element)) != mText.npos) Fail(Format("'{}' elements cannot be drawn", element));
    }
    // A view into the member, because `text` has been moved from.
    const std::string_view root = RootElement(mText);
    mSize = ReadSize(root);
    mBorder = ReadBorder(root, mSize);
    mDetail = ReadDetail(root);
}

int Svg::WidthAt(float pixelsPerUnit) const {
    return std::max(1, RoundToInt(mSize.x * pixelsPerUnit));
}

std::uint64_t Svg::PictureKey(float pixelsPerUnit) const {
    const SDL_version& rasteriser = *IMG_Linked_Version();
    Digest digest;
    // The width goes in rather than the scale, so scales that round to one width share a key. The
    // version keeps pictures drawn by different releases of the library apart.
    digest.Add(mText).Add(WidthAt(pixelsPerUnit));
    return digest.Add(int{rasteriser.major}).Add(int{rasteriser.minor}).Add(int{rasteriser.patch}).Value();
}

Pixels Svg::Rasterise(float pixelsPerUnit) const {
    const int width = WidthAt(pixelsPerUnit);
    SDL_RWops* source = SDL_RWFromConstMem(mText.data(), static_cast<int>(mText.size()));
    // A height of 0 lets the library derive it from the width and the drawing's proportions. The
    // source reads mText in place and is not closed by the loader, hence the close below, which
    // comes before the check so that a failure releases it too.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, width, 0),
                                                                           SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) Fail(Format("a sprite cannot be drawn: {}", IMG_GetError()));

    Pixels pixels(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows are copied one by one because the pitch may be wider than the pixels. The bytes are
    // taken as they are, so the surface's format has to match PackedColor.
    for (int y = 0; y < pixels.height; ++y, row += surface->pitch) {
        std::memcpy(&pixels.At(0, y), row, static_cast<std::size_t>(pixels.width) * sizeof(PackedColor));
    }
    return pixels;
}

}  // namespace engine
