#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Shows a new player how to move until the first drag of the stick, however long that takes. The match waits for the
// hero's first move, and the stick shows only under a finger, so without it the first scene stands still with nothing
// on screen that says what to do.
class MoveHint : public engine::Component {
private:
    void OnFirstFrame() override;
    void OnChangeHeroSpeed(float traction);
};

}  // namespace Zorvan3D::inline UI
