#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// The hints of a tutorial area, which is known by having one.
// TODO(economy): all of it.
class Zorvan3D_GameplayTutorial : public engine::Component {};

}  // namespace Zorvan3D::inline UI
