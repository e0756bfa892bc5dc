#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace Zorvan3D::inline Joystick {

class Zorvan3D_BaseVirtualJoystick;
}  // namespace Zorvan3D::inline Joystick

namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseHero;
class Zorvan3D_GameplayChest;
}  // namespace Zorvan3D::inline Entity

namespace Zorvan3D::inline Joystick {

// Keeps a plate of advice readable, and off what the player needs to see while he reads it: the hero, the enemy he
// aims at and the level's chest. The joystick that a thumb brings up is drawn over the plate, so the plate makes room
// for it too. It lies at its rest while that is clear of all of them; otherwise it rises to the lowest place that is,
// and keeps to that place while it stays clear, so that it does not hop as the hero walks. Where nothing up to the
// ceiling is clear of everything, it stays off the hero, his target and the chest, and lets the joystick cover it.
class ClearOfJoystick : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _gap, _ceiling); }

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    std::vector<engine::Bounds> ToKeepInSight();
    float ChooseLift(const engine::Bounds& rest, const std::vector<engine::Bounds>& inSight,
                     const engine::Bounds& stick) const;
    engine::Bounds OnScreen() const;
    engine::Bounds HeroOnScreen() const;
    float ScreenTop() const;

    float _gap = 24.f;       // canvas units between the plate and what it keeps clear of
    float _ceiling = 220.f;  // canvas units below the top of the screen that the plate leaves to the counters

    engine::Ref<Zorvan3D_BaseVirtualJoystick> mJoystick;
    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<Zorvan3D_GameplayChest> mChest;
    engine::Ref<engine::RectTransform> mRectangle;
    engine::Vector2 mRest;
    float mLift = 0.f;  // canvas units above the rest
};

}  // namespace Zorvan3D::inline Joystick
