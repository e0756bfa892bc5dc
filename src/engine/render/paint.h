#pragma once

#include "engine/base/enumeration.h"
#include "engine/base/math.h"
#include "engine/render/pixels.h"

namespace engine {

class Texture;

ENGINE_ENUM(Blend, Opaque, Alpha, Additive);

// The numbers are the values of a material's "_ZTest".
ENGINE_ENUM(DepthTest, LessEqual = 4, Greater = 5, Always = 8);

// A corner of an unlit, two-sided triangle made anew each frame: particles, lines, sprites and the interface.
struct FlatVertex {
    Vector3 position;  // in the world; in the overlay, screen pixels from the bottom left
    Vector2 uv;
    PackedColor color;

    bool operator==(const FlatVertex&) const = default;
};

// How flat triangles are drawn. Neighbours in the drawing order that have equal paints become one draw.
struct Paint {
    const Texture* texture = nullptr;  // none is plain white; it must outlive the frame
    Blend blend = Blend::Alpha;
    DepthTest depthTest = DepthTest::LessEqual;
    int order = 0;  // higher is drawn later; within an order, drawables go from far to near

    bool operator==(const Paint&) const = default;
};

}  // namespace engine
