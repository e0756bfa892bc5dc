/*
 * Clamps a point to the box around its object, keeping its height.
 */
#include "engine/camera/box_confiner.h"

namespace engine {

ENGINE_REGISTER(BoxConfiner);

Vector3 BoxConfiner::Confine(const Vector3& point) const {
    return WithY(Bounds::Around(Object().Position() + center, size).ClosestPoint(point), point.y);
}

}  // namespace engine
