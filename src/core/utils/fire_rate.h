#pragma once

// Both rates are shots a minute, from waits in seconds.
namespace Zorvan3D::Zorvan3D_GameUtils {

// Without a wait between waves, the weapon fires single shots.
int GetFireRate(float shotsInAWave, float waitForNextWave, float waitForNextShot);
int GetMultiShotRate(float waitForNextShot);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
