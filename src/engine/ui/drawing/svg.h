#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/render/pixels.h"
#include "engine/ui/layout/insets.h"

namespace engine {

// A vector drawing. Reading one looks only at its root element; the shapes are parsed when it is rasterised.
class Svg {
public:
    // Fails with the reason when the text is not a drawing that can be rasterised faithfully.
    explicit Svg(std::string text);

    const Vector2& Size() const { return mSize; }
    // The nine-slice border from the root's `data-border`: left, bottom, right, top.
    const Insets& Border() const { return mBorder; }
    // The share of its size on the screen at which to rasterise it, from the root's `data-detail`: below 1 only for
    // a drawing without edges, such as a soft gradient, where filtering makes up the rest.
    float Detail() const { return mDetail; }
    Pixels Rasterise(float pixelsPerUnit) const;
    // Of the drawing, the scale and the rasteriser: the same for the same picture on every run.
    std::uint64_t PictureKey(float pixelsPerUnit) const;

private:
    int WidthAt(float pixelsPerUnit) const;

    std::string mText;
    Vector2 mSize;
    Insets mBorder;
    float mDetail = 1.f;
};

}  // namespace engine
