#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Shows a new player how to move until the first drag of the stick, however long that takes.
class MoveHint : public engine::Component {
private:
    void OnFirstFrame() override;
    void OnChangeHeroSpeed(float traction);
};

}  // namespace Zorvan3D::inline UI
