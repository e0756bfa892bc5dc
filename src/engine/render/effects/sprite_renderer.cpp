/*
 * Draws one sprite as a quad, spanned by the object's own axes or by the camera's. Both take their
 * size from LocalBounds carried through the object's matrix.
 */
#include "engine/render/effects/sprite_renderer.h"

#include "engine/render/effects/decal.h"
#include "engine/ui/sprite.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, sprite, color, width, billboard, additive, order);
}

// A sprite of 200 by 100 with a width of 2 is scaled by 0.01, to 2 by 1.
Bounds SpriteRenderer::LocalBounds() const {
    return sprite ? Bounds::Around(ZERO, {sprite->Size() * (width / sprite->Size().x), 0.f}) : Bounds{};
}

void SpriteRenderer::Draw(DrawList& list) const {
    const View& view = list.CurrentView();
    const Vector3 center = Object().Position();
    const Vector3 extents = LocalBounds().Extents();
    Vector3 right = TransformVector(Object().WorldMatrix(), RIGHT * extents.x);
    Vector3 up = TransformVector(Object().WorldMatrix(), UP * extents.y);
    // The radius reaches from the centre to a corner. Turning to the camera afterwards keeps both
    // lengths.
    if (!sprite || !view.Sees(center, Length(right + up))) return;
    if (billboard) {
        right = view.right * Length(right);
        up = view.up * Length(up);
    }
    const Picture picture = PictureFor(sprite, view, center, 2.f * Length(right));
    list.AddQuads(EffectPaint(picture, additive, order), QuadOf(center, right, up, picture, color));
}

}  // namespace engine
