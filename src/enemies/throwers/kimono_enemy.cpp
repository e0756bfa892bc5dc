/*
 * The enemy makes a single fan on its first frame and reuses it for every throw. The attack clip's
 * event locks the enemy's rotation, launches the fan and moves on to reloading, and the end of the
 * reload unlocks it again. Owner, acceleration and reach are set once, while damage, direction and
 * speed are passed afresh with each throw.
 */
#include "enemies/throwers/kimono_enemy.h"

#include "core/utils/aiming.h"
#include "core/utils/units.h"
#include "engine/scene/scene.h"
#include "match/projectiles/kimono_weapon.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

ENGINE_REGISTER(Zorvan3D_KimonoEnemy);

void Zorvan3D_KimonoEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_BaseEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _templateKimonoWeapon, _tfmPosThrow, _offsetTarget, _distanceThrowKimonoWeapon, _moveSpeed,
                  _acceleration);
    fields.Need(_templateKimonoWeapon);
}

void Zorvan3D_KimonoEnemy::OnFirstFrame() {
    Zorvan3D_BaseEnemy::OnFirstFrame();
    mKimonoWeapon = engine::Instantiate(_templateKimonoWeapon)->GetComponent<Zorvan3D_KimonoWeapon>();
    if (!mKimonoWeapon) return;  // a template without the fan's own flight throws nothing
    mKimonoWeapon->SetupOwnedKimonoWeapon(this);
    // Acceleration and reach are authored in cells and converted to world distances here, once, so
    // later changes to those fields do not reach the fan.
    mKimonoWeapon->SetupAcceleration(GetRealDistanceFromCellDistance(_acceleration));
    mKimonoWeapon->SetupDistanceNeedToReach(GetRealDistanceFromCellDistance(_distanceThrowKimonoWeapon));
    // The fan stays hidden until Throw activates it.
    mKimonoWeapon->Object().SetActive(false);
}

// Only a freeze pauses its throw, and no state is run until that is over.
void Zorvan3D_KimonoEnemy::ControlState() {
    if (!IsEndedForPauseAnimState()) ControlPauseStateForAnimationToAimOrReloadAMMO(false);
    Zorvan3D_BaseEnemy::ControlState();
}

void Zorvan3D_KimonoEnemy::Attack_AnimationEvent() {
    Zorvan3D_BaseEnemy::Attack_AnimationEvent();
    // Held until EndReloadAttack_AnimationEvent, so the lock spans the reload as well as the
    // throw.
    SetLockRotationWhileAttack(true);
    if (mKimonoWeapon) Throw();
    // Reached even when there is no fan, so the cycle of clips goes on without a throw.
    ChangeCurrentState(State::ReloadAttack);
}

void Zorvan3D_KimonoEnemy::Throw() {
    const engine::Vector3 origin = _tfmPosThrow ? _tfmPosThrow->Position() : Object().Position();
    const engine::Vector3 direction = ScatteredDirection(origin, GetTargetCastingPosition() + _offsetTarget);
    // Moved before it is shown, so that it does not appear where its last flight left it. As there
    // is only one fan, a throw takes it from wherever it is and starts it again from the hand.
    mKimonoWeapon->Object().SetPosition(origin);
    mKimonoWeapon->Object().SetActive(true);
    // The direction has already been scattered towards the offset target, and is then turned once
    // more by mBulletsAngle.
    mKimonoWeapon->ActivateNowWithMovementDirection(GetDamageInfo(),
                                                    GetNewDirectionFromJerkAngle_WithoutAxisY(direction, mBulletsAngle),
                                                    GetRealSpeedInWorldFromSpeedOfGameDesignDocument(_moveSpeed));
}

void Zorvan3D_KimonoEnemy::EndReloadAttack_AnimationEvent() {
    // Unlocked before the base method runs, so that whatever it starts next is free to turn.
    SetLockRotationWhileAttack(false);
    Zorvan3D_BaseEnemy::EndReloadAttack_AnimationEvent();
}

}  // namespace Zorvan3D::inline Entity
