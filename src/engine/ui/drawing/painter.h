#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/drawing/picture.h"
#include "engine/ui/drawing/surface.h"

namespace engine {

// A corner of a quad, in the local units of the graphic that paints it.
struct QuadVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// Its corners in order round the edge.
using Quad = std::array<QuadVertex, 4>;

// Carries the quads of graphics into a draw list. Masks and fills cut the quads themselves, so they cost no draws
// and work at any angle.
class Painter {
public:
    // Cuts off whatever is painted outside the half-spaces that it is given, for as long as it lives.
    class Clip {
    public:
        explicit Clip(Painter& painter) : mPainter(painter), mOuterCount(painter.mClips.size()) {}
        Clip(const Clip&) = delete;
        ~Clip() { mPainter.mClips.resize(mOuterCount); }

        // In the local units of the present surface.
        void KeepSide(Vector2 point, Vector2 inward);
        void KeepInside(const Rect& rect, float cornerRadius = 0.f);

    private:
        Painter& mPainter;
        std::size_t mOuterCount;
    };

    // `pixelsPerUnit` is how large a unit of the canvas is on the screen.
    Painter(DrawList& list, int order, float pixelsPerUnit);

    float PixelsPerUnit() const { return mPixelsPerUnit * mMagnification; }

    // What follows is painted on this surface, whose units are `magnification` times the canvas's.
    void MoveTo(const Surface& surface, float magnification);
    void SetTint(const Color& tint) { mTint = tint; }
    void SetDepthTest(DepthTest test) { mPaint.depthTest = test; }
    // True when the masks leave nothing of the rectangle.
    bool Hides(const Rect& rect) const;

    void AddQuad(const Texture* texture, const Quad& quad);
    // `part` is the part of the picture to show, in fractions from its bottom left.
    void AddPicture(const Picture& picture, const Rect& rect, const Color& color, const Rect& part = {0, 0, 1, 1});

private:
    void Cut(const HalfSpace& side);

    DrawList& mList;
    Paint mPaint;
    float mPixelsPerUnit;
    float mMagnification = 1.f;
    Surface mSurface{Matrix(1.f)};
    Color mTint;
    std::vector<HalfSpace> mClips;
    std::vector<FlatVertex> mPolygon;
    std::vector<FlatVertex> mCutPolygon;
    std::vector<std::uint32_t> mFan;
};

}  // namespace engine
