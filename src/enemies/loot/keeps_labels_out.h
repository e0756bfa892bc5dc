#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

// Marks a part of the interface that lies over the field, such as the weapons' row or the counters, so that the labels
// of the world step out from under it instead of being hidden by it: a pickup by the bottom wall read "+1 Bod" beside
// the first weapon's button. It goes on an object with a rectangle; it has no fields.
class KeepsLabelsOut : public engine::Component {
public:
    // In pixels, flat, for each marked part that is shown.
    static std::vector<engine::Bounds> AllOnScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zorvan3D::inline Entity
