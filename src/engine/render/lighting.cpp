/*
 * Sums the ambient, sun and front light that fall on a face with a given normal.
 */
#include "engine/render/lighting.h"

namespace engine {

Vector3 Lighting::Shade(const Vector3& normal, const Vector3& viewForward) const {
    // The second factor fades the fill on level faces. A floor thus gets only sky and sun, in red
    // 0.65 + 0.46 * 0.76, or about 1.
    const float front = std::max(-glm::dot(normal, viewForward), 0.f) * (1.f - normal.y * normal.y);
    return glm::mix(ground, sky, normal.y * 0.5f + 0.5f) + sun * std::max(-glm::dot(normal, sunDirection), 0.f) +
           front * FRONT_FILL;
}

}  // namespace engine
