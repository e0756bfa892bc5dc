#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

// An enemy with skills, whose death wins the match.
// TODO(enemies): all of it, on top of Zorvan3D_BaseEnemy.
class Zorvan3D_BaseBoss : public engine::Component {};

}  // namespace Zorvan3D::inline Entity
