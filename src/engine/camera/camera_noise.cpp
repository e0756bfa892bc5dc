#include "engine/camera/camera_noise.h"

#include <glm/gtc/noise.hpp>

namespace engine {

ENGINE_REGISTER(NoiseProfile);
ENGINE_REGISTER(CameraNoise);

namespace {

// Rows of the noise field, far enough apart to be unrelated, and off its lattice, where it is always 0.
constexpr Vector3 SWAY_ROWS{0.5f, 7.5f, 14.5f};
constexpr Vector3 TILT_ROWS{21.5f, 28.5f, 35.5f};

Vector3 Noise(float phase, const Vector3& rows) {
    const auto along = [phase](float row) { return glm::perlin(Vector2(phase, row)); };
    return {along(rows.x), along(rows.y), along(rows.z)};
}

}  // namespace

Shot CameraNoise::Shake(Shot shot, float seconds) {
    if (!profile || amplitudeGain == 0.f) return shot;
    mPhase += seconds * frequencyGain * profile->Frequency();
    const Vector3 sway = Noise(mPhase, SWAY_ROWS) * profile->Sway() * amplitudeGain;
    const Quaternion tilt = FromEuler(Noise(mPhase, TILT_ROWS) * profile->Tilt() * amplitudeGain);
    shot.position += shot.rotation * (sway + mPivotOffset - tilt * mPivotOffset);
    shot.rotation *= tilt;
    return shot;
}

}  // namespace engine
