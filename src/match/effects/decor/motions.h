#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D {

// Holds the animator on its object at its first pose for a while.
class Zorvan3D_DelayAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _delayDurations, _animSpeed, _isPlayAtOnEnable);
    }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Restart();

    float _delayDurations = 0.f;
    float _animSpeed = 1.f;
    bool _isPlayAtOnEnable = false;  // at every activation, and not only the first
};

// Grows its object out of nothing at every activation.
class Zorvan3D_LerpScaleGameobject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _maxScaleValue, _speedLerp); }

private:
    void OnEnable() override { Object().SetLocalScale(engine::ZERO); }
    void OnFrame() override;

    engine::Vector3 _maxScaleValue;
    float _speedLerp = 2.f;
};

// Moves its object along its own axes for the first seconds of its life.
class Zorvan3D_MoveGameObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _direction, _speed, _time); }

private:
    void OnFirstFrame() override { mStartTime = engine::Time::Now(); }
    void OnFrame() override;

    engine::Vector3 _direction;
    float _speed = 0.f;  // a frame
    float _time = 0.f;

    float mStartTime = 0.f;
};

}  // namespace Zorvan3D
