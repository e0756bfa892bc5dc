/*
 * Adds one light to the lighting of a view. A sun replaces the direction and colour, so the last
 * one added wins, while a lamp joins the points only if its sphere is in view.
 */
#include "engine/render/light.h"

namespace engine {

ENGINE_REGISTER(Light);

void Light::AddTo(Lighting& lighting, const View& view) const {
    const Vector3 strength = Vector3(color.r, color.g, color.b) * intensity;
    if (kind == Kind::Sun) {
        lighting.sunDirection = Object().Forward();
        // Scales the standard sun, not the current one, so several suns do not multiply together.
        lighting.sun = Lighting{}.sun * strength;
    } else if (intensity > 0.f && range > 0.f && view.Sees(Object().Position(), range)) {
        lighting.points.push_back({Object().Position(), range, strength});
    }
}

}  // namespace engine
