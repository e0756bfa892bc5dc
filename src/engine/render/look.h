#pragma once

#include "engine/render/paint.h"

namespace engine {

enum class Shading {
    Lit,
    Unlit,
    OutlineMask,  // shows nothing, but keeps a later fill off the pixels that it covers
    OutlineFill,  // the mesh grown by `outlineWidth`, in one colour
};

// How a mesh is painted: a material's present values, or a drawable's own.
struct Look {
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
};

}  // namespace engine
