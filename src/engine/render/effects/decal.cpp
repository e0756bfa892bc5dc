/*
 * Turns a sprite into what a flat effect draws with: a picture of fitting resolution, a paint and
 * four corners. The picture comes first, since its texture goes into the paint and its uvs into
 * the corners.
 */
#include "engine/render/effects/decal.h"

#include "engine/ui/sprite.h"

namespace engine {
namespace {

// Effects are soft, and come in every size; finer pictures would only crowd the atlas.
constexpr float FEWEST_PIXELS = 16.f;
constexpr float MOST_PIXELS = 384.f;

}  // namespace

// The width is measured on screen, held between the two limits and divided by the sprite's own
// width. A sprite 100 wide that covers 800 pixels gets 384 / 100 = 3.84.
Picture PictureFor(const Ref<Sprite>& sprite, const View& view, const Vector3& position, float width) {
    if (!sprite) return {};
    const float pixels = Distance(view.WorldToScreen(position), view.WorldToScreen(position + view.right * width));
    return sprite->PictureAt((pixels > FEWEST_PIXELS ? std::min(pixels, MOST_PIXELS) : FEWEST_PIXELS) /
                             sprite->Size().x);
}

Paint EffectPaint(const Picture& picture, bool isAdditive, int order) {
    return {.texture = picture.texture,
            .blend = isAdditive ? Blend::Additive : Blend::Alpha,
            .order = isAdditive ? order + 1 : order};
}

std::array<FlatVertex, 4> QuadOf(const Vector3& center, const Vector3& right, const Vector3& up, const Picture& picture,
                                 const Color& color, const Rect& part) {
    const PackedColor packed = Pack(color);
    // Maps 0 to 1 onto -1 to 1 about the centre, so x = 0 is the left edge and x = 1 the right.
    const auto corner = [&](float x, float y) {
        return FlatVertex{center + right * (2.f * x - 1.f) + up * (2.f * y - 1.f),
                          picture.Uv(part.Min() + part.Size() * Vector2(x, y)), packed};
    };
    return {corner(0.f, 0.f), corner(0.f, 1.f), corner(1.f, 1.f), corner(1.f, 0.f)};
}

}  // namespace engine
