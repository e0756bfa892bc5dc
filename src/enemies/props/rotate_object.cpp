/*
 * Three spinners built on one step per frame, which SpinOfThisFrame scales by the frame's length;
 * the variants change the axes or pause the turning.
 */
#include "enemies/props/rotate_object.h"

#include "enemies/props/prop_effects.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_RotateObject);
ENGINE_REGISTER(Zorvan3D_RotateObjectWorld);
ENGINE_REGISTER(Zorvan3D_RotateObjectWithDelay);

void Zorvan3D_RotateObject::OnFrame() {
    Object().Rotate(DegreesThisFrame());
}

engine::Vector3 Zorvan3D_RotateObject::DegreesThisFrame() const {
    return SpinOfThisFrame(_ratationSpeed);
}

void Zorvan3D_RotateObjectWorld::OnFrame() {
    // Multiplying on the left turns about the world's axes; normalizing keeps rounding errors from
    // piling up over the frames.
    Object().SetRotation(glm::normalize(engine::FromEuler(DegreesThisFrame()) * Object().Rotation()));
}

void Zorvan3D_RotateObjectWithDelay::Describe(engine::Fields& fields) {
    Zorvan3D_RotateObject::Describe(fields);
    ENGINE_FIELDS(fields, _delay, _rotateDurations);
}

void Zorvan3D_RotateObjectWithDelay::OnFrame() {
    const float now = engine::Time::Now();
    if (mIsDelay) {
        if (now - mBeganTimeForDelay <= _delay) return;
        mIsDelay = false;
        mBeganTimeForRotation = now;
    }
    Zorvan3D_RotateObject::OnFrame();
    // Tested after the turn, so the frame that ends the turning still turns the object.
    if (now - mBeganTimeForRotation > _rotateDurations) {
        mIsDelay = true;
        mBeganTimeForDelay = now;
    }
}

}  // namespace Zorvan3D::inline Entity
