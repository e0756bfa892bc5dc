#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace Zorvan3D::inline Entity {

inline constexpr float BULLET_RADIUS = 0.5f;

// One frame of a projectile's flight, as its hit test sees it.
struct Sweep {
    struct Contact {
        engine::Ref<engine::Collider> collider;
        engine::Vector3 point;
    };

    // What lies on the path, or else within the radius of either end. Nothing is hit while the game is paused: a
    // bullet that stands still inside a victim would strike it again every frame.
    std::optional<Contact> FirstContact() const;

    engine::Vector3 from;
    engine::Vector3 to;
    engine::LayerMask layers;
    float radius = BULLET_RADIUS;
    engine::Ref<engine::SceneObject> ignored;
};

}  // namespace Zorvan3D::inline Entity
