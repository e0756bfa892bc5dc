#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

namespace Zorvan3D {

// Switches lights and particles on while a curve over the game clock is above 0, and off while it is not. Each starts
// at a point of the curve of its own, up to `_phaseSpread` seconds in, so that several in one area spark each in its
// own time rather than all at once.
class Zorvan3D_ControlFlickForLightAndParticleSystem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    bool IsOnNow() const;
    void Switch(bool isOn);

    engine::Curve _animationCurveForFlick;
    std::vector<engine::Ref<engine::ParticleSystem>> _listParticleSystems;
    std::vector<engine::Ref<engine::Light>> _listRealtimeLights;
    float _ratioLightIntensityWhenTurnOff = 0.f;
    float _phaseSpread = 0.f;  // seconds

    float mPhase = 0.f;  // seconds
    bool mIsTurnedToOn = false;
    std::vector<float> mOriginalIntensityOfLights;
};

// Pulses a light along a curve, over and over.
class Zorvan3D_IntensityLightAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFrame() override;

    engine::Ref<engine::Light> _light;
    engine::Curve _animationCurve;
    float _time = 0.f;  // seconds of one pulse
    float _maximumIntensity = 0.f;
    float _minimumIntensity = 0.f;

    float mTime = 0.f;
};

// Makes the light on its object rise and fall like a fire, each time at another speed.
class Zorvan3D_FireLight : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    float _minFlickSpeed = 2.f;
    float _maxFlickSpeed = 11.f;
    float _minIntensity = 1.f;
    float _maxIntensity = 6.2f;

    engine::Ref<engine::Light> mLightComp;
    float mFlickSpeed = 0.f;
    bool mIsIncreaseIntensity = false;
};

}  // namespace Zorvan3D
