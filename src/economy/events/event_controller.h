#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// The page of the two alternating events.
// TODO(economy): all of it.
class Zorvan3D_EventController : public engine::Component {
public:
    void ShowAnimationAndEffectForFirstSwitchIntoEventUI() {}
};

}  // namespace Zorvan3D::inline UI
