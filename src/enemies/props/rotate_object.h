#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

// Keeps its object turning about its own axes.
class Zorvan3D_RotateObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _ratationSpeed); }

protected:
    void OnFrame() override;
    engine::Vector3 DegreesThisFrame() const;

private:
    engine::Vector3 _ratationSpeed;  // degrees in a sixtieth of a second
};

// Keeps its object turning about the world's axes, however it is tilted.
class Zorvan3D_RotateObjectWorld : public Zorvan3D_RotateObject {
private:
    void OnFrame() override;
};

// Turns its object about its own axes for a while, rests, and turns it again.
class Zorvan3D_RotateObjectWithDelay : public Zorvan3D_RotateObject {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFrame() override;

    float _delay = 0.f;            // seconds of rest
    float _rotateDurations = 1.f;  // seconds of turning

    float mBeganTimeForRotation = 0.f;
    float mBeganTimeForDelay = 0.f;
    bool mIsDelay = false;
};

}  // namespace Zorvan3D::inline Entity
