/*
 * Supplies the shared steps from which the melee kinds build their attack events: a reach test,
 * standing down, two sizes of blow and a camera shake. The plain attack strikes only if the hero
 * is in reach at that moment, and then hands over to the base. The ninja changes only the chase,
 * to jump at navigation links.
 */
#include "enemies/melee/melee_enemy.h"

#include "core/utils/distances.h"
#include "engine/navigation/navigation_agent.h"
#include "match/camera/perlin_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float SHAKE_INTENSITY = 2.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_MeleeEnemy);
ENGINE_REGISTER(Zorvan3D_NinjaEnemy);

void Zorvan3D_MeleeEnemy::DescribeClipEvents(engine::ClipEvents& events) {
    Zorvan3D_BaseEnemy::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, CheckHeroInRangeBeforeStartAnimation_AnimationEvent);
}

void Zorvan3D_MeleeEnemy::CallOffSwingAtAHeroGoneOrDead() {
    if (!IsHeroInReach()) ChangeCurrentState(State::Running);
    // This comes last to have the final word: a hero both dead and out of reach leads to Running
    // and then Idle.
    StandDownIfHeroIsDead();
}

void Zorvan3D_MeleeEnemy::Attack_AnimationEvent() {
    if (IsHeroInReach()) mHero->BeingAttacked(FullBlow());
    Zorvan3D_BaseEnemy::Attack_AnimationEvent();
}

bool Zorvan3D_MeleeEnemy::IsHeroInReach() const {
    // Measured between the two objects' positions in three dimensions, so a difference in height
    // counts against reach too.
    return Zorvan3D_GameUtils::IsLessThan_CompareDistance_3D(Object().Position(), mHero->Object().Position(),
                                                             mRangeAttack);
}

void Zorvan3D_MeleeEnemy::StandDownIfHeroIsDead() {
    if (IsHeroDead()) ChangeCurrentState(State::Idle);
}

Zorvan3D_DamageInfo Zorvan3D_MeleeEnemy::PlainBlow() const {
    Zorvan3D_DamageInfo blow;
    blow.mImmediateDamage = mDamage;
    blow.mIsDamageCausedByMelee = true;
    return blow;
}

Zorvan3D_DamageInfo Zorvan3D_MeleeEnemy::FullBlow() const {
    Zorvan3D_DamageInfo blow = PlainBlow();
    blow.mDamageOverTime = mDamageOverTime;
    blow.mListAdverseEffects = mListAdverceEffectsFromSpecialSkills;
    return blow;
}

void Zorvan3D_MeleeEnemy::ShakeCamera(float seconds) {
    Zorvan3D_PerlinManager::Instance->ShakeCamera(SHAKE_INTENSITY, seconds);
}

void Zorvan3D_NinjaEnemy::ChaseTargetWhenJustDetected() {
    if (!mNavigationAgent || !mNavigationAgent->IsOnLink()) return Zorvan3D_MeleeEnemy::ChaseTargetWhenJustDetected();
    // On a link the usual chase is put aside: the state is set straight to Jump, and left alone
    // while mIsJumping holds.
    if (!mIsJumping) mCurrentState = State::Jump;
}

}  // namespace Zorvan3D::inline Entity
