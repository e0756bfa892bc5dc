#include "enemies/bosses/skill_boss.h"

#include "core/utils/units.h"
#include "engine/navigation/navigation_agent.h"

namespace Zorvan3D::inline Entity {

void SkillBoss::OnFirstFrame() {
    Zorvan3D_BaseBoss::OnFirstFrame();
    SetupParamsBasedOnSkillWillBePerformedForNextAttack();
}

// A dead boss stays in its death state, as any enemy does, whatever a late clip event asks of it.
void SkillBoss::ChangeCurrentState(State newState) {
    if (mIsDeath || !IsHeroDead()) return Zorvan3D_BaseBoss::ChangeCurrentState(newState);
    if (HasAgent()) {
        mNavigationAgent->SetStopped(true);
        mIsDetectedTarget = false;
    }
    mCurrentState = State::ReloadAttack;
    DoAnimation(State::ReloadAttack, 1.f);
}

engine::Routine SkillBoss::WaitTheRevivingStateOfHero() {
    co_await engine::Until([this] { return !IsHeroDead(); });
    mIsWaitingTheRevivingStateOfHero = false;
    if (mIsDeath) co_return;  // a boss killed while the hero lay dead does not get up to chase him
    if (HasAgent()) mNavigationAgent->SetStopped(false);
    StartChase();
}

void SkillBoss::LastFrameOfAttack_AnimationEvent() {
    if (mCountAmountOfTimesForAttackInAWave < mMultiShotsInAWave) return;
    Zorvan3D_BaseBoss::LastFrameOfAttack_AnimationEvent();
    SwapSkill();
}

void SkillBoss::SwapSkill() {
    AdvanceSkill();
    SetupParamsBasedOnSkillWillBePerformedForNextAttack();
}

void SkillBoss::SetupParamsBasedOnSkillWillBePerformedForNextAttack() {
    if (!HasSkillInfos()) return;
    mRangeAttack = Zorvan3D_GameUtils::GetRealDistanceFromCellDistance(CurrentSkillInfo()._rangeAttack);
    mMultiShotsInAWave = CurrentSkillInfo()._amountOfTimesToPerformSkill;
}

int SkillBoss::ScaledBySkill(int damage) const {
    if (!HasSkillInfos()) return damage;
    return engine::ToInt(static_cast<float>(damage) * CurrentSkillInfo().RatioSkillDamageCompareToNormalDamage());
}

}  // namespace Zorvan3D::inline Entity
