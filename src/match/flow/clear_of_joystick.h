#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace Zorvan3D::inline Joystick {

class Zorvan3D_BaseVirtualJoystick;
}  // namespace Zorvan3D::inline Joystick

namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseHero;
}

namespace Zorvan3D::inline Joystick {

// Keeps a plate of advice readable while a thumb holds the joystick over it: the plate rises above the joystick for as
// long as the two would overlap, and goes back when the thumb lifts or moves off. The camera keeps the hero just above
// the thumb, so where rising above the joystick would hide him the plate rises above his head instead.
class ClearOfJoystick : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _gap); }

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    engine::Bounds OnScreen() const;
    engine::Bounds HeroOnScreen() const;

    float _gap = 24.f;  // canvas units between the joystick and the plate

    engine::Ref<Zorvan3D_BaseVirtualJoystick> mJoystick;
    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<engine::RectTransform> mRectangle;
    engine::Vector2 mRest;
};

}  // namespace Zorvan3D::inline Joystick
