#pragma once

#include "engine/scene/component.h"

namespace engine {
class CircleCollider2D;
}

namespace Zorvan3D::inline Joystick {

// Turns the first finger on the screen into a traction and a direction, and sends both to the hub in every frame. It
// also holds the match back while a boss is being introduced. It belongs on an overlay canvas, where world positions
// are pixels. Areas place the dynamic joystick below, so this one, whose base stays where it was put, is only its base.
class Zorvan3D_BaseVirtualJoystick : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // A unit vector, or zero.
    engine::Vector2 CurrentDirection() const { return mCurrentDirection; }
    // From 0 at the centre to 1 at the rim.
    float RatioTractionForce() const { return mRatioTractionForce; }
    bool IsShowingMovementJoystick() const { return Base().IsActive(); }
    // What it draws, in pixels from the bottom left, while it shows.
    engine::Bounds AreaOnScreen() const;

protected:
    virtual void PointerDown(engine::Vector2 positionDown);
    void PointerUp();

    engine::SceneObject& Base() const;
    bool IsOnButton(engine::Vector2 point) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void Drag(engine::Vector2 touchPosition);
    void TurnArrow();
    engine::Routine FollowFinger(engine::Vector2 touchPosition);
    void Steer() const;

    engine::Ref<engine::SceneObject> _tfmSymbolOfDirection;
    engine::Ref<engine::SceneObject> _tfmHandler;                      // the knob, a child of the base
    engine::Ref<engine::CircleCollider2D> _outsideColliderOfJoystick;  // the base; its radius is the knob's travel
    engine::LayerMask _outsideLayerMaskOfBackgroundJoystick;
    engine::LayerMask _layerMaskForUI;     // of the touch areas that take a finger away from the joystick
    float _speedMovementForHandler = 8.f;  // both speeds are shares of the way in a second
    float _maxSpeedMovementForJoystick = 15.f;
    float _offsetRotationForSymbolDirection = 60.f;  // degrees

    engine::Vector2 mCurrentDirection;
    float mRatioTractionForce = 0.f;
    engine::Vector3 mNewPositionForJoystick;  // the rim point that faces a finger beyond the base
};

// A joystick that is hidden until a finger comes down, and then appears under it.
class Zorvan3D_DynamicJoystick : public Zorvan3D_BaseVirtualJoystick {
    void OnCreate() override { PointerUp(); }
    void PointerDown(engine::Vector2 positionDown) override;
};

}  // namespace Zorvan3D::inline Joystick
