#pragma once

#include "enemies/bosses/rolling_skill.h"
#include "enemies/bosses/skill_boss.h"
#include "enemies/hazards/damaging_based_on_collision.h"
#include "match/effects/effect_pool.h"

namespace Zorvan3D::inline Entity {

// Alternates a wave of stomps with one roll, which its clips lead it into and out of.
class Zorvan3D_SumoBoss : public SkillBoss {
public:
    enum class SkillType { Stomping, Rolling };

    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

    // The ball has stopped here.
    void EndRollingSkill(engine::Vector3 newPosition);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Dealth() override;
    bool IsRollDue() const { return mCurrentSkill == SkillType::Rolling; }
    const Zorvan3D_SkillInfo& CurrentSkillInfo() const override;
    void AdvanceSkill() override { mCurrentSkill = IsRollDue() ? SkillType::Stomping : SkillType::Rolling; }
    void DoAnimation(State state, float speedAnim) override;
    void DoSkillAnimation() override;
    float SpeedFactorOfClip(State state) override;
    Zorvan3D_DamageInfo GetDamageInfo() const;
    void ShakeCamera(float strength) const;

    void OnGroundOfIdleState_AnimationEvent();
    void PlayStompingSound_AnimationEvent() { PlaySound(_audioClipStompingWhenSumoAppear); }

    void StartToRunAttackAnimation_AnimationEvent() override;
    void Attack_AnimationEvent() override;
    void LastFrameOfAttack_AnimationEvent() override;
    void SpawnStompingSkill(const Zorvan3D_DamageInfo& damageInfo);

    void StartForBootForRollingAnim_AnimationEvent();
    void LastFrameOfBootForRollingAnim_AnimationEvent();
    void StartForRollingAnim_AnimationEvent();
    void LastFrameOfEndRollingAnim_AnimationEvent();
    void PerformRollingSkill();
    void ShowOrHideListTransformsNeedToDisableIfPerformingForRollingSkill(bool isShow) const;
    void PassThroughHero(bool isPassing);
    bool IsOverlappingHero() const { return IsOverlappingHeroAt(Object().Position()); }
    bool IsOverlappingHeroAt(engine::Vector3 position) const;
    engine::Vector3 ClearOfHero(engine::Vector3 landing) const;

    Zorvan3D_AudioClipData _audioclipForSkill_Stomping;
    Zorvan3D_AudioClipData _audioclipForSkill_Rolling;
    Zorvan3D_AudioClipData _audioClipStompingWhenSumoAppear;
    engine::Ref<engine::SceneObject> _templateAppearEffect;
    EffectPool<Zorvan3D_DamagingBasedOnCollision> _templateSkillStomping;
    engine::Ref<Zorvan3D_RollingSkill> _templateSkillRolling;
    engine::Ref<engine::SceneObject> _tfmFootIsUsedForStomping;
    std::vector<engine::Ref<engine::SceneObject>> _listTransformsNeedToDisableIfPerformingForRollingSkill;
    // The ball's path, shown while it winds up, so that the hero can see where to step aside: the roll hits him from
    // far off.
    engine::Ref<engine::SceneObject> _tfmWarningForRollingSkill;
    float _shakeIntensity = 0.f;
    float _shakeDurations = 0.f;

    SkillType mCurrentSkill = SkillType::Stomping;
    Zorvan3D_SkillInfo mStompingSkillInfo;
    Zorvan3D_SkillInfo mRollingSkillInfo;
    float mMaxRangeOfRoll = 0.f;
    engine::Vector3 mPositionToAttack;
    bool mIsBootForRollingSkill = false;  // from the wind-up until it stands again
    bool mIsPassingThroughHero = false;   // from the roll until the hero is clear of where it stopped
    engine::Ref<Zorvan3D_RollingSkill> mRollingSkill;
    engine::Ref<engine::SceneObject> mAppearEffect;
};

}  // namespace Zorvan3D::inline Entity
