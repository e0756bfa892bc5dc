/*
 * Varies the brightness of lights over time in three independent ways. The first switches lights
 * and particles between two states by the sign of a curve, the second runs a light through a curve
 * in a loop, and the third wanders between two intensities at random speeds.
 */
#include "match/effects/decor/lights.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "match/effects/effect_random.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_ControlFlickForLightAndParticleSystem);
ENGINE_REGISTER(Zorvan3D_IntensityLightAnimation);
ENGINE_REGISTER(Zorvan3D_FireLight);

void Zorvan3D_ControlFlickForLightAndParticleSystem::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _animationCurveForFlick, _listParticleSystems, _listRealtimeLights,
                  _ratioLightIntensityWhenTurnOff, _phaseSpread);
    fields.Need(_listParticleSystems, _listRealtimeLights);
}

void Zorvan3D_ControlFlickForLightAndParticleSystem::OnCreate() {
    // Stored in the order of the list of lights, because Switch pairs the two by index. The list
    // must keep its order and length from here on.
    for (const auto& light : _listRealtimeLights) mOriginalIntensityOfLights.push_back(light->Intensity());
    if (_phaseSpread > 0.f) mPhase = EffectRandom().Range(0.f, _phaseSpread);
}

// It takes the state of its curve at once: a light left at its authored brightness while the curve began off would
// burn steadily until the curve next came round.
void Zorvan3D_ControlFlickForLightAndParticleSystem::OnFirstFrame() {
    Switch(IsOnNow());
}

void Zorvan3D_ControlFlickForLightAndParticleSystem::OnFrame() {
    const bool isOn = IsOnNow();
    if (isOn != mIsTurnedToOn) Switch(isOn);
}

bool Zorvan3D_ControlFlickForLightAndParticleSystem::IsOnNow() const {
    return _animationCurveForFlick.Evaluate(engine::Time::Now() + mPhase) > 0.f;
}

void Zorvan3D_ControlFlickForLightAndParticleSystem::Switch(bool isOn) {
    mIsTurnedToOn = isOn;
    for (const auto& effect : _listParticleSystems) {
        effect->Stop();
        effect->Clear();
        if (isOn) effect->Replay();
    }
    // The share is taken of the stored intensity, not the present one, so repeated switching does
    // not wear the light down. With 4 stored and a ratio of 0.25, off gives 1 and on gives 4
    // again.
    const float share = isOn ? 1.f : _ratioLightIntensityWhenTurnOff;
    for (std::size_t i = 0; i < _listRealtimeLights.size(); ++i) {
        _listRealtimeLights[i]->SetIntensity(mOriginalIntensityOfLights[i] * share);
    }
}

void Zorvan3D_IntensityLightAnimation::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _light, _animationCurve, _time, _maximumIntensity, _minimumIntensity);
    fields.Need(_light);
}

void Zorvan3D_IntensityLightAnimation::OnFrame() {
    // Capped so that the end of the curve is shown for one frame before the restart. With a pulse
    // of 2 seconds, 1.99 + 0.03 becomes 2, the curve is read at 1, and the time returns to 0.
    mTime = std::min(mTime + engine::Time::Delta(), _time);
    const float share = _animationCurve.Evaluate(engine::InverseLerp(0.f, _time, mTime));
    _light->SetIntensity(engine::LerpUnclamped(_minimumIntensity, _maximumIntensity, share));
    if (mTime >= _time) mTime = 0.f;
}

void Zorvan3D_FireLight::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _minFlickSpeed, _maxFlickSpeed, _minIntensity, _maxIntensity);
}

void Zorvan3D_FireLight::Check(const engine::Report& report) const {
    RequireBeside<engine::Light>(report, "it needs a Light beside it");
}

void Zorvan3D_FireLight::OnCreate() {
    mLightComp = GetComponent<engine::Light>();
    mFlickSpeed = (_minFlickSpeed + _maxFlickSpeed) / 2.f;
}

void Zorvan3D_FireLight::OnFrame() {
    constexpr float TURNING_MARGIN = 1.f;
    const float intensity = mLightComp->Intensity();
    // The approach slows near its goal, so it turns within the margin instead of waiting to
    // arrive. With the default 1 and 6.2, it turns down above 5.2 and up below 2.
    const bool isAtTop = std::abs(intensity - _maxIntensity) < TURNING_MARGIN;
    if (isAtTop || std::abs(intensity - _minIntensity) < TURNING_MARGIN) {
        mFlickSpeed = EffectRandom().Range(_minFlickSpeed, _maxFlickSpeed);
        mIsIncreaseIntensity = !isAtTop;
    }
    const float goal = mIsIncreaseIntensity ? _maxIntensity : _minIntensity;
    mLightComp->SetIntensity(engine::Lerp(intensity, goal, mFlickSpeed * engine::Time::Delta()));
}

}  // namespace Zorvan3D
