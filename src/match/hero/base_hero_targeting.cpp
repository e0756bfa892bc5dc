#include <algorithm>

#include "core/utils/aiming.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/base/line_of_sight.h"
#include "engine/base/rotation.h"
#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float RAISE_FOR_THROWS = 20.f;  // a grenade is lobbed over low cover
constexpr float TOO_NEAR_TO_AIM = 15.f;

constexpr engine::Color BOSS_CURSOR_COLOR{0.5058824f, 0.004716981f, 0.5882353f};

}  // namespace

engine::Vector3 Zorvan3D_BaseHero::GetPositionToCastARay() const {
    return Zorvan3D_GameUtils::GetPositionToCastARay(_tfmPosToCastARay, GetHeadPosition());
}

// Only enemies in play count: the registry also holds the dead and the spares of its pools, which wait inactive at
// the world's origin and would pay a gear's bonus for enemies that are not there.
int Zorvan3D_BaseHero::GetAmountEnemiesInARange(float range) const {
    const auto enemies = Zorvan3D_EnemiesManager::Instance;
    return static_cast<int>(std::ranges::count_if(enemies->ListEnemies(), [&](const auto& enemy) {
        return enemy && enemy->IsInPlay() && GroundDistance(GetPositionToCastARay(), enemy->GetHeadPosition()) <= range;
    }));
}

// A dead target stays locked until the next firing frame, so that its death still finds it locked.
void Zorvan3D_BaseHero::FindTargetAndAttackIfFound() {
    if (!mLockedEnemyTarget || !IsInRangeAndSight(*mLockedEnemyTarget)) mLockedEnemyTarget = FindTarget();
    if (mLockedEnemyTarget) {
        Attack();
    } else if (mCurrentAnimationType != State::Jump) {
        Enter(State::Idle);
    }
}

engine::Ref<Zorvan3D_BaseEnemy> Zorvan3D_BaseHero::FindTarget() const {
    const auto enemies = Zorvan3D_EnemiesManager::Instance;
    if (!mUsingWeapon) return nullptr;
    return enemies->GetTargetEnemy(mAttackRange, GetPositionToCastARay(), mUsingWeapon->WeaponKind(),
                                   _layerMaskForStaticMap);
}

bool Zorvan3D_BaseHero::IsInRangeAndSight(const Zorvan3D_BaseEnemy& enemy) const {
    const engine::Vector3 eye = GetPositionToCastARay();
    const engine::Vector3 body = enemy.GetBodyPosition();
    return GroundDistance(eye, body) < mAttackRange && !CheckCollisionWithStaticMapViaPhysicCast(eye, body);
}

bool Zorvan3D_BaseHero::CheckCollisionWithStaticMapViaPhysicCast(engine::Vector3 from, engine::Vector3 to) const {
    const engine::Vector3 lift =
        engine::UP * (mUsingWeapon->WeaponKind() == WeaponKind::Explosive ? RAISE_FOR_THROWS : 0.f);
    return IsSightBlocked(from + lift, to + lift, engine::Distance(from, to), _layerMaskForStaticMap);
}

// The cursor marks the enemy that would be shot, or in grey the nearest one when none would.
void Zorvan3D_BaseHero::CheckForShowOrHideCursolSymbol() const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    const auto enemies = Zorvan3D_EnemiesManager::Instance;
    if (!mUsingWeapon) return;

    const auto target = mLockedEnemyTarget ? mLockedEnemyTarget : FindTarget();
    const auto marked = target ? target : enemies->GetNearestEnemy(Object().Position());
    if (!marked || marked->IsDeath() || mIsDeath || (mLockedEnemyTarget && mIsInvisibling)) {
        return effects->ShowOrHideCursolSymbolWhenDetectAnEnemy(false, nullptr, engine::Color::GRAY);
    }
    const engine::Color threat = marked->IsMiniBossOrSuperBoss() ? BOSS_CURSOR_COLOR : engine::Color::RED;
    effects->ShowOrHideCursolSymbolWhenDetectAnEnemy(true, marked,
                                                     target && !mIsInvisibling ? threat : engine::Color::GRAY);
}

// Bends the bones, over the clip's pose, until the barrel points at the target.
void Zorvan3D_BaseHero::AimTarget() {
    if (!mLockedEnemyTarget || mUsingWeapon->WeaponKind() == WeaponKind::Explosive) return;
    if (GroundDistance(GetPositionToCastARay(), mLockedEnemyTarget->GetHeadPosition()) <= TOO_NEAR_TO_AIM) return;
    engine::SceneObject& barrel = mUsingWeapon->Object();
    const engine::Vector3 point =
        Zorvan3D_GameUtils::GetTargetPositionToAim(&barrel, mLockedEnemyTarget->GetBodyPosition());
    for (const auto& [bone, weight] : _listBoneNeedToAimFollowTarget) {
        const engine::Quaternion turn = engine::FromToRotation(barrel.Forward(), point - barrel.Position());
        bone->SetRotation(engine::Slerp(engine::IDENTITY, turn, weight) * bone->Rotation());
    }
}

}  // namespace Zorvan3D::inline Entity
