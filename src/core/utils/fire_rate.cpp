/*
 * Turns the waits between shots and waves into shots a minute.
 */
#include "core/utils/fire_rate.h"

#include "engine/base/scalar.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

constexpr float SECONDS_PER_MINUTE = 60.f;

}  // namespace

int GetFireRate(float shotsInAWave, float waitForNextWave, float waitForNextShot) {
    if (waitForNextWave <= 0.f) return GetMultiShotRate(waitForNextShot);
    // Three shots have two gaps between them: with 0.1 s gaps and a 0.8 s wave wait, a wave lasts
    // 1 s, giving 180.
    const float waveDuration = (shotsInAWave - 1.f) * waitForNextShot + waitForNextWave;
    return engine::RoundToInt(shotsInAWave * SECONDS_PER_MINUTE / waveDuration);
}

int GetMultiShotRate(float waitForNextShot) {
    // No wait gives 0 instead of a division by zero.
    return waitForNextShot == 0.f ? 0 : engine::ToInt(SECONDS_PER_MINUTE / waitForNextShot);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
