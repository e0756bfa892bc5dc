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
    // The whole fan is scattered as one, also at arm's length, where every pellet lands from the way that it was fired.
    const engine::Vector3 direction = ScatteredDirection(Muzzle().Position(), target);
    const bool isPointBlank = IsHeroPointBlank();
    for (int pellet = 0; pellet < mMultiBulletsInAShot; ++pellet) {
        const int fromMiddle = pellet - mMultiBulletsInAShot / 2;
        const float angle = mBulletsAngle * static_cast<float>(fromMiddle);
        Fire(target, isPointBlank ? direction
                                  : Zorvan3D_GameUtils::GetNewDirectionFromJerkAngle_WithoutAxisY(direction, angle));
    }
    ShowMuzzleFlash(_tfmPosShoot, direction);
}

}  // namespace Zorvan3D::inline Entity
