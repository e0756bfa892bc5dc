#pragma once

#include "core/records/skill_info.h"
#include "enemies/bosses/base_boss.h"

namespace Zorvan3D::inline Entity {

// A boss that takes its skills in turn, a wave of each. The skill that is due decides its range and the length of the
// wave. It stands its ground while the hero is dead, and takes up the chase as soon as he revives.
class SkillBoss : public Zorvan3D_BaseBoss {
protected:
    // The animator's number for a kind's first skill. The others follow.
    static constexpr int FIRST_SKILL_CLIP = 11;

    void OnFirstFrame() override;
    void ChangeCurrentState(State newState) override;
    engine::Routine WaitTheRevivingStateOfHero() override;
    void PlaySoundForHitTargetByNormalAttack() override {}
    void LastFrameOfAttack_AnimationEvent() override;

    virtual const Zorvan3D_SkillInfo& CurrentSkillInfo() const = 0;
    // Without records, range, wave length and damage stay those of the level.
    virtual bool HasSkillInfos() const { return true; }
    virtual void AdvanceSkill() = 0;
    void SwapSkill();
    int ScaledBySkill(int damage) const;

private:
    void SetupParamsBasedOnSkillWillBePerformedForNextAttack();
};

}  // namespace Zorvan3D::inline Entity
