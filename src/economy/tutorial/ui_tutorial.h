#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Leads a new player through the home screen, for as long as its object is active.
// TODO(economy): all of it.
class Zorvan3D_UITutorial : public engine::Component {};

}  // namespace Zorvan3D::inline UI
