#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace Zorvan3D::inline Joystick {

class Zorvan3D_BaseVirtualJoystick;

// Keeps a plate of advice readable while a thumb holds the joystick over it: the plate rises above the joystick for as
// long as the two would overlap, and goes back when the thumb lifts or moves off.
class ClearOfJoystick : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _gap); }

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    engine::Bounds OnScreen() const;

    float _gap = 24.f;  // canvas units between the joystick and the plate

    engine::Ref<Zorvan3D_BaseVirtualJoystick> mJoystick;
    engine::Ref<engine::RectTransform> mRectangle;
    engine::Vector2 mRest;
};

}  // namespace Zorvan3D::inline Joystick
