/*
 * Tests a screen point against the mask's opening, without regard to its rounded corners; a mask
 * that is not running hides nothing, and a point with no local counterpart is hidden.
 */
#include "engine/ui/mask.h"

namespace engine {

ENGINE_REGISTER(Mask);

bool Mask::Hides(Vector2 screenPoint) const {
    if (!IsRunning()) return false;
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    return !point || !Opening().Contains(*point);
}

}  // namespace engine
