#pragma once

#include "engine/render/paint.h"

namespace engine {

class Fields;

// An outline's mask shows nothing, but keeps the fill, which is the mesh grown in one colour, off the pixels it covers.
ENGINE_ENUM(Shading, Lit, Unlit, OutlineMask, OutlineFill);

// How a mesh is painted: a material's present values, or a drawable's own.
struct Look {
    void Describe(Fields& fields);
    bool IsOpaque() const { return blend == Blend::Opaque && (shading == Shading::Lit || shading == Shading::Unlit); }

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    DepthTest depthTest = DepthTest::LessEqual;
    Color color;                       // multiplies the vertex colours
    Color emission = Color::BLACK;     // added after lighting
    Color flash = Color::CLEAR;        // laid over the result by its alpha
    const Texture* texture = nullptr;  // must outlive the frame
    Vector2 textureScale{1.f};
    float outlineWidth = 0.f;  // thousandths of the view's height
    int order = 0;             // as a paint's; opaque meshes all come first

    bool operator==(const Look&) const = default;
};

}  // namespace engine
