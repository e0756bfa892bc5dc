/*
 * Flies a bullet straight and settles what it strikes. Each frame steps the bullet, sweeps from
 * the old position to the new one and hands the first contact to Damaging, which a derived kind
 * may replace. Whether the bullet goes on afterwards is read from mIsDisabled, so a Damaging that
 * spends it must leave that flag set.
 */
#include "match/projectiles/normal_bullet.h"

#include "core/utils/chance.h"
#include "enemies/base/base_enemy.h"
#include "enemies/level/static_map.h"
#include "engine/render/effects/trail_renderer.h"
#include "match/effects/effect_manager.h"
#include "match/projectiles/sweep.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_NormalBullet);

void Zorvan3D_NormalBullet::Describe(engine::Fields& fields) {
    Zorvan3D_BaseBullet::Describe(fields);
    ENGINE_FIELDS(fields, _listTrailRenderers, _layerMaskForAllowingToCollision);
    fields.Need(_listTrailRenderers);
}

void Zorvan3D_NormalBullet::ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo,
                                                             engine::Vector3 movementDirection, float movementSpeed) {
    Zorvan3D_BaseBullet::ActivateNowWithMovementDirection(damageInfo, movementDirection, movementSpeed);
    // A reused bullet would otherwise draw a streak from the end of its last flight to the new
    // start.
    for (const auto& trail : _listTrailRenderers) trail->Clear();
}

void Zorvan3D_NormalBullet::OnFrame() {
    if (mIsDisabled) return;
    // Taken before Move, since the sweep needs both ends of the step.
    const engine::Vector3 positionOfPreviousFrame = Object().Position();
    Move();
    CheckHitOnMovingProcess(positionOfPreviousFrame);
}

void Zorvan3D_NormalBullet::CheckHitOnMovingProcess(engine::Vector3 positionOfPreviousFrame) {
    const Sweep sweep{.from = positionOfPreviousFrame,
                      .to = Object().Position(),
                      .layers = _layerMaskForAllowingToCollision,
                      .ignored = mIgnored};
    const auto contact = sweep.FirstContact();
    if (!contact) return;
    Damaging(*contact->collider, contact->point);
    // Or its trail would show beyond what stopped it.
    if (mIsDisabled) Object().SetPosition(contact->point);
}

void Zorvan3D_NormalBullet::Damaging(engine::Collider& targetCollider, engine::Vector3 hitPoint) {
    if (IsStaticMap(targetCollider)) {
        ReportMiss();
        SpawnEffectIfCollidedWithStaticMap(targetCollider, hitPoint);
        return DisableGameobject();
    }
    // What is neither map nor opponent does not stop the bullet.
    if (!IsOpponent(targetCollider)) return;
    // Piercing is decided in there; a bullet that strikes a hero is spent at once.
    if (_isBulletSpanwedByHero) return HitEnemy(targetCollider, hitPoint);
    HurtHero(targetCollider, hitPoint);
    DisableGameobject();
}

void Zorvan3D_NormalBullet::HitEnemy(const engine::Collider& target, engine::Vector3 hitPoint) {
    const auto enemy = target.GetComponent<Zorvan3D_BaseEnemy>();
    if (enemy) {
        // Gives the enemy its chance to dodge before the test below. After a dodge the bullet
        // flies on, with no blood, no hurt and no roll to pierce.
        enemy->SetDodgeState();
        if (enemy->IsDodging()) return;
        // Comes before Hurt, so the conditions see the health that the enemy had before this hit,
        // and before the roll, so the raise already counts for this enemy.
        RaiseChanceToPierce(*enemy);
    }
    SpawnDropBloodEffectByGun(enemy ? enemy->GetBodyPosition() : hitPoint);
    Hurt(target, hitPoint);
    // A ratio of 0.25 is passed as 25, and a lucky roll keeps the bullet flying.
    if (!Zorvan3D_GameUtils::CheckLuckyFromFactor(mDamageInfo.mChanceToPierceRatio * 100.f)) DisableGameobject();
}

// The raises add up over the hits of one flight.
void Zorvan3D_NormalBullet::RaiseChanceToPierce(const Zorvan3D_BaseEnemy& enemy) {
    const auto weapon = mDamageInfo.mShootedFromWeapon;
    // Without a weapon there are no bonuses to ask for, and the chance stays as it was given.
    if (!weapon) return;
    using Condition = ConditionToAffectForAbility;
    constexpr Condition HEALTHY = Condition::EnemyHealthGreaterThanSomePercent;
    constexpr Condition WOUNDED = Condition::EnemyHealthLessThanSomePercent;
    const auto threshold = [&](Condition cause) { return weapon->GetAffectValue(AbilityType::ChanceToPierce, cause); };
    const auto raise = [&](Condition cause) {
        // With a ratio of 0.1 and a bonus of 0.2, one healthy enemy makes it 0.3 and a second 0.5.
        mDamageInfo.mChanceToPierceRatio += weapon->GetBonusValue(AbilityType::ChanceToPierce, cause);
    };
    // The tests are independent and strict: a boss in good health raises the chance twice in one
    // hit, and health exactly at a threshold does not meet it.
    if (enemy.GetRemainingHealthRatio() > threshold(HEALTHY)) raise(HEALTHY);
    if (enemy.GetRemainingHealthRatio() < threshold(WOUNDED)) raise(WOUNDED);
    if (enemy.IsMiniBossOrSuperBoss()) raise(Condition::MiniBossOrBoss);
}

void Zorvan3D_NormalBullet::SpawnEffectIfCollidedWithStaticMap(const engine::Collider& target,
                                                               engine::Vector3 hitPoint) const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    const auto body = target.GetComponent<Zorvan3D_StaticMap>();
    // A collider without the component still gets an effect, of type None.
    effects->SpawnEffectOfCollidedWithStaticMap(hitPoint, mMovementDirection,
                                                body ? body->StaticMapType() : StaticMapType::None);
}

}  // namespace Zorvan3D::inline Entity
