#pragma once

#include "engine/camera/viewpoint.h"
#include "engine/content/asset.h"

namespace engine {

// The character of a camera's shake, at gains of 1. Its axes are the camera's.
class NoiseProfile : public Asset {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, sway, tilt, frequency); }

    const Vector3& Sway() const { return sway; }
    const Vector3& Tilt() const { return tilt; }
    float Frequency() const { return frequency; }

private:
    Vector3 sway{0.9f, 0.9f, 0.f};     // world units
    Vector3 tilt{0.05f, 0.05f, 0.1f};  // degrees
    float frequency = 4.f;             // changes of direction a second
};

// Shakes the virtual camera beside it for as long as its gains are above 0. It stands still while the game is paused.
class CameraNoise : public Component {
public:
    void Describe(Fields& fields) override { ENGINE_OPTIONAL_FIELDS(fields, profile, amplitudeGain, frequencyGain); }

    void SetProfile(Ref<NoiseProfile> newProfile) { profile = newProfile; }
    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float gain) { amplitudeGain = gain; }
    float FrequencyGain() const { return frequencyGain; }
    void SetFrequencyGain(float gain) { frequencyGain = gain; }
    // The point that it tilts about, from the camera and in its axes.
    void SetPivotOffset(const Vector3& offset) { mPivotOffset = offset; }

    Shot Shake(Shot shot, float seconds);

private:
    Ref<NoiseProfile> profile;
    float amplitudeGain = 0.f;
    float frequencyGain = 0.f;

    Vector3 mPivotOffset;
    float mPhase = 0.f;
};

}  // namespace engine
