/*
 * Tests a screen point in the object's own space, against its rectangle less the hit insets.
 */
#include "engine/ui/graphic.h"

namespace engine {

bool Graphic::IsHitAt(Vector2 screenPoint) const {
    if (!hit || !IsRunning()) return false;
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    return point && hitInsets.Inside(Rectangle().LocalRect()).Contains(*point);
}

}  // namespace engine
