#include "enemies/ranged/shotgun_enemy.h"

#include "core/utils/aiming.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_ShotgunEnemy);

void Zorvan3D_ShotgunEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_RangerEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _offsetTarget);
}

void Zorvan3D_ShotgunEnemy::SpawnBullets() {
    const engine::Vector3 target = GetTargetPosition() + _offsetTarget;
    const engine::Vector3 direction = ShotDirection(target);
    for (int pellet = 0; pellet < mMultiBulletsInAShot; ++pellet) {
        const int fromMiddle = pellet - mMultiBulletsInAShot / 2;
        const float angle = mBulletsAngle * static_cast<float>(fromMiddle);
        Fire(target, Zorvan3D_GameUtils::GetNewDirectionFromJerkAngle_WithoutAxisY(direction, angle));
    }
    ShowMuzzleFlash(_tfmPosShoot, direction);
}

}  // namespace Zorvan3D::inline Entity
