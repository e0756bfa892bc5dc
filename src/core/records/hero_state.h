#pragma once

#include "engine/base/enumeration.h"

namespace Zorvan3D {

// What the hero is doing, which is also the value of its animator's "anim_state". The hero knows it as State.
ENGINE_ENUM(HeroState, None, Idle, Running, Walk, Jump, Attack, Death);

}  // namespace Zorvan3D
