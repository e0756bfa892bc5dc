/*
 * Turns quads in local units into world-space polygons, cuts them by the half-spaces in mClips and
 * adds what is left to the draw list. A Clip appends half-spaces and its destructor shrinks the
 * list to its former length, so clips must end in the reverse order of their making. The
 * half-spaces are in world space and therefore still hold after MoveTo has changed the surface.
 */
#include "engine/ui/drawing/painter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int CUTS_PER_QUARTER_TURN = 4;

FlatVertex Between(const FlatVertex& from, const FlatVertex& to, float fraction) {
    return {Lerp(from.position, to.position, fraction), Lerp(from.uv, to.uv, fraction),
            Pack(Lerp(Unpack(from.color), Unpack(to.color), fraction))};
}

}  // namespace

void Painter::Clip::KeepSide(Vector2 point, Vector2 inward) {
    mPainter.mClips.push_back(mPainter.mSurface.Side(point, inward));
}

void Painter::Clip::KeepInside(const Rect& rect, float cornerRadius) {
    const float radius = std::min({cornerRadius, rect.width / 2.f, rect.height / 2.f});
    const Vector2 reach = rect.Size() / 2.f - radius;
    // Square corners need 4 cuts, round ones take 16, each 22.5 degrees from the last and touching
    // the corner's circle from outside. For a 100 by 40 rectangle with radius 10, `reach` is (40,
    // 10), and the cut at angle 0 lies 40 + 10 = 50 right of the centre, on the edge.
    const int cuts = 4 * (radius > 0.f ? CUTS_PER_QUARTER_TURN : 1);
    for (int cut = 0; cut < cuts; ++cut) {
        const float angle = 2.f * PI * static_cast<float>(cut) / static_cast<float>(cuts);
        const Vector2 outward(std::cos(angle), std::sin(angle));
        KeepSide(rect.Center() + reach * Vector2(Sign(outward.x), Sign(outward.y)) + outward * radius, -outward);
    }
}

Painter::Painter(DrawList& list, int order, float pixelsPerUnit) : mList(list), mPixelsPerUnit(pixelsPerUnit) {
    mPaint.order = order;
}

void Painter::MoveTo(const Surface& surface, float magnification) {
    mSurface = surface;
    mMagnification = magnification;
}

bool Painter::Hides(const Rect& rect) const {
    // Each half-space is tested by itself, so a rectangle that only several together remove still
    // counts as showing.
    return std::ranges::any_of(mClips, [&](const HalfSpace& side) {
        return std::ranges::all_of(Corners(rect), [&](Vector2 at) { return side.Depth(mSurface.ToWorld(at)) < 0.f; });
    });
}

void Painter::AddQuad(const Texture* texture, const Quad& quad) {
    mPolygon.clear();
    for (const QuadVertex& corner : quad) {
        mPolygon.push_back({mSurface.ToWorld(corner.position), corner.uv, Pack(corner.color * mTint)});
    }
    for (const HalfSpace& side : mClips) Cut(side);
    if (mPolygon.size() < 3) return;

    mFan.clear();
    // Cutting a convex polygon leaves it convex, so a fan covers it: four corners give 0 1 2 and 0
    // 2 3.
    for (std::uint32_t i = 2; i < mPolygon.size(); ++i) mFan.insert(mFan.end(), {0, i - 1, i});
    mPaint.texture = texture;
    mList.AddTriangles(mPaint, mPolygon, mFan);
}

void Painter::AddPicture(const Picture& picture, const Rect& rect, const Color& color, const Rect& part) {
    const std::array<Vector2, 4> positions = Corners(rect);
    const std::array<Vector2, 4> fractions = Corners(part);
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {positions[i], picture.Uv(fractions[i]), color};
    AddQuad(picture.texture, quad);
}

void Painter::Cut(const HalfSpace& side) {
    if (std::ranges::all_of(mPolygon, [&](const FlatVertex& at) { return side.Depth(at.position) >= 0.f; })) return;
    mCutPolygon.clear();
    for (std::size_t i = 0; i < mPolygon.size(); ++i) {
        const FlatVertex& from = mPolygon[i];
        const FlatVertex& to = mPolygon[(i + 1) % mPolygon.size()];
        const float fromDepth = side.Depth(from.position);
        const float toDepth = side.Depth(to.position);
        if (fromDepth >= 0.f) mCutPolygon.push_back(from);
        // Only an edge with ends strictly on opposite sides gets a new corner, so one at depth 0
        // is not doubled. Depths 3 and -1 cut it at 3 / 4 of its length.
        if (fromDepth * toDepth < 0.f) mCutPolygon.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    std::swap(mPolygon, mCutPolygon);
}

}  // namespace engine
