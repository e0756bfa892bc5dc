/*
 * Builds a camera-facing or level band from a line of world points. DrawThrough walks the points
 * once, makes a rung of two edge vertices at each, and joins every rung to the one before with a
 * quad. Width, colour and the position along the picture follow the distance travelled, not the
 * point's index, so uneven spacing does not stretch them.
 */
#include "engine/render/effects/ribbon.h"

#include "engine/render/effects/decal.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

// One dash and its gap. It cannot be a sprite, since nothing in the atlas can repeat.
const Texture& Dash() {
    // Made at the first call and then shared. The dash fills columns 1 to 10 of 16 and has a clear
    // row above and below it.
    static const Texture dash = [] {
        constexpr int PERIOD = 16, LENGTH = 10, THICKNESS = 6;
        Pixels pixels(PERIOD, THICKNESS + 2, Pack(Color::WHITE.WithAlpha(0.f)));
        pixels.Overlay(Pixels(LENGTH, THICKNESS, Pack(Color::WHITE)), 1, 1);
        Texture texture(pixels);
        texture.SetRepeats(true);
        return texture;
    }();
    return dash;
}

float LengthOf(std::span<const Vector3> points) {
    float length = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

Bounds BoundsOf(std::span<const Vector3> points, float margin) {
    Bounds bounds;
    for (const Vector3& point : points) bounds.Include({point - margin, point + margin});
    return bounds;
}

// Runs from the point before to the point after, so a rung at a bend leans halfway between both
// segments. An end uses its one segment.
Vector3 DirectionAt(std::span<const Vector3> points, std::size_t i) {
    return Normalized(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
}

}  // namespace

// The two edges of the band at one of its points.
struct Ribbon::Rung {
    FlatVertex left;
    FlatVertex right;
};

void Ribbon::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, startWidth, endWidth, widthCurve, startColor, endColor, capVertices, flat, dashed,
                           sprite, material, additive, order);
}

float Ribbon::WidthAt(float fraction) const {
    return widthCurve ? widthCurve.Evaluate(fraction) : Lerp(startWidth, endWidth, fraction);
}

void Ribbon::DrawThrough(DrawList& list, std::span<const Vector3> points) const {
    const View& view = list.CurrentView();
    const float length = LengthOf(points);
    // Fewer than two points have length 0 and stop here, which keeps points[0] and the division by
    // length below valid.
    if (length < NEGLIGIBLE_LENGTH || !view.Sees(BoundsOf(points, WidthAt(0.f) + WidthAt(1.f)))) return;

    const Look look = material ? material->CurrentLook() : Look{};
    const Picture picture = dashed ? Picture{&Dash()} : PictureFor(sprite, view, points[0], WidthAt(0.5f));
    // A whole number, so that a ring has no seam.
    const float repeats = dashed ? std::ceil(length * look.textureScale.x) : 1.f;
    const Paint paint = EffectPaint(picture, additive || look.blend == Blend::Additive, order);

    Rung last;
    float travelled = 0.f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += Distance(points[i - 1], points[i]);
        const float fraction = travelled / length;
        // The side is at right angles to the line and to the sight line, or to UP when flat. It is
        // half the width, as the rung reaches that far both ways.
        const Vector3 direction = DirectionAt(points, i);
        const Vector3 side =
            Normalized(Cross(flat ? UP : view.position - points[i], direction)) * (WidthAt(fraction) * 0.5f);
        const PackedColor color = Pack(Lerp(startColor, endColor, fraction) * look.color);
        // Along the band u runs from 0 to `repeats`: 5.2 units at 2 dashes each give 11 repeats,
        // so u is 5.5 halfway. Across it v goes from 1 to 0.
        const Rung rung{{points[i] - side, picture.Uv({fraction * repeats, 1.f}), color},
                        {points[i] + side, picture.Uv({fraction * repeats, 0.f}), color}};

        if (i > 0) list.AddQuads(paint, std::array{last.left, rung.left, rung.right, last.right});
        const bool isEnd = i == 0 || i + 1 == points.size();
        // A closed line, whose first and last points coincide, has no ends to round. At the start
        // the direction is reversed, so that both caps bulge away from the band.
        if (isEnd && !Approximately(points.front(), points.back()))
            AddCap(list, paint, rung, i == 0 ? -direction : direction);
        last = rung;
    }
}

// Fans triangles around the rung's middle, from the right edge over the outside to the left edge.
// With 4 corners the rim points lie at 45, 90, 135 and 180 degrees; with 0 the loop does not run.
// Only rim positions change, so the rim keeps the right edge's uv.
void Ribbon::AddCap(DrawList& list, const Paint& paint, const Rung& rung, const Vector3& outwards) const {
    const Vector3 side = (rung.right.position - rung.left.position) * 0.5f;
    const FlatVertex hub{rung.left.position + side, Lerp(rung.left.uv, rung.right.uv, 0.5f), rung.left.color};
    std::array fan{hub, rung.right, rung.right};
    constexpr std::array<std::uint32_t, 3> TRIANGLE{0, 1, 2};
    for (int corner = 1; corner <= capVertices; ++corner) {
        const float radians = PI * static_cast<float>(corner) / static_cast<float>(capVertices);
        // The last rim point starts the next triangle, which leaves no gap between them.
        fan[1] = fan[2];
        fan[2].position = hub.position + side * std::cos(radians) + outwards * (Length(side) * std::sin(radians));
        list.AddTriangles(paint, fan, TRIANGLE);
    }
}

}  // namespace engine
