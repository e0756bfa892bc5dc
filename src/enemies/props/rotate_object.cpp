#include "enemies/props/rotate_object.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_RotateObject);
ENGINE_REGISTER(Zorvan3D_RotateObjectWorld);
ENGINE_REGISTER(Zorvan3D_RotateObjectWithDelay);

void Zorvan3D_RotateObject::OnFrame() {
    Object().Rotate(DegreesThisFrame());
}

engine::Vector3 Zorvan3D_RotateObject::DegreesThisFrame() const {
    constexpr float STANDARD_FRAME_RATE = 60.f;
    return _ratationSpeed * STANDARD_FRAME_RATE * engine::Time::SmoothDelta();
}

void Zorvan3D_RotateObjectWorld::OnFrame() {
    Object().SetRotation(glm::normalize(engine::FromEuler(DegreesThisFrame()) * Object().Rotation()));
}

void Zorvan3D_RotateObjectWithDelay::Describe(engine::Fields& fields) {
    Zorvan3D_RotateObject::Describe(fields);
    ENGINE_FIELDS(fields, _delay, _rotateDurations);
}

void Zorvan3D_RotateObjectWithDelay::OnFrame() {
    const double now = engine::Time::Now();
    if (mIsDelay) {
        if (static_cast<float>(now - mBeganTimeForDelay) <= _delay) return;
        mIsDelay = false;
        mBeganTimeForRotation = now;
    }
    Zorvan3D_RotateObject::OnFrame();
    if (static_cast<float>(now - mBeganTimeForRotation) > _rotateDurations) {
        mIsDelay = true;
        mBeganTimeForDelay = now;
    }
}

}  // namespace Zorvan3D::inline Entity
