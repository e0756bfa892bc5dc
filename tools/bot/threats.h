#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Zorvan3D::inline Tools {

// A circle on the ground, perhaps moving, in which the hero would be hurt.
struct Threat {
    engine::Vector3 position;
    engine::Vector3 velocity;
    float radius = 0.f;
    float weight = 1.f;
};
using Threats = std::vector<Threat>;

// Marked landing places and burning ground.
Threats GroundThreats();
// The enemies' bullets.
Threats FlyingThreats();
// Fences that are about to strike or striking, and logs that are whole.
Threats ObstacleThreats();
// Enemies that fight hand to hand.
Threats MeleeThreats();

// The wished direction if it is safe for the next moment, and otherwise the one that costs least. Zero is standing.
engine::Vector3 SafestDirection(engine::Vector3 position, float speed, engine::Vector3 wish, const Threats& threats);

}  // namespace Zorvan3D::inline Tools
