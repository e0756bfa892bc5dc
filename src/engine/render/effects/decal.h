#pragma once

#include <array>

#include "engine/base/ref.h"
#include "engine/render/paint.h"
#include "engine/render/view.h"
#include "engine/ui/drawing/picture.h"

// What particles, lines and sprites have in common: a sprite laid on flat triangles in the world.
namespace engine {

class Sprite;

// The sprite, as fine as it needs to be where it is `width` world units across. None gives plain white.
Picture PictureFor(const Ref<Sprite>& sprite, const View& view, const Vector3& position, float width);

// Light is drawn one order later than smoke, so that however many effects mingle they take two draws.
Paint EffectPaint(const Picture& picture, bool isAdditive, int order);

// `right` and `up` reach from the centre to the edges. `part` is in fractions of the picture, from its bottom left.
std::array<FlatVertex, 4> QuadOf(const Vector3& center, const Vector3& right, const Vector3& up, const Picture& picture,
                                 const Color& color, const Rect& part = {0.f, 0.f, 1.f, 1.f});

}  // namespace engine
