#pragma once

#include <array>
#include "enemies/bosses/lobbing.h"
#include "enemies/bosses/skill_boss.h"
#include "enemies/hazards/burning_effect.h"
#include "match/effects/disable_gameobject.h"
#include "match/effects/lines/following_line.h"

namespace Zorvan3D::inline Entity {

// Throws the fire balls that hover around it, plants a poison bush under the hero, and locks one of his weapons, in
// turn. A skill that is under way outlives it. A hit squeezes it and it stands up again, as any enemy: without the
// recovery it would stay squeezed from its first hit on.
class Zorvan3D_PatriarchBoss : public SkillBoss {
public:
    enum class SkillType { FireRain, PoisonBush, LockSpell };

    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    const Zorvan3D_SkillInfo& CurrentSkillInfo() const override;
    bool HasSkillInfos() const override { return mHasSkillInfos; }
    void AdvanceSkill() override;
    void DoSkillAnimation() override { RequestClip(FIRST_SKILL_CLIP + static_cast<int>(mCurrentSkill)); }
    void ShowBallEffects_AnimationsEvents();
    void Attack_AnimationEvent() override;
    void Dealth() override;
    Zorvan3D_DamageInfo GetDamageInfo() const;

    void PerformSkill();
    void PerformFireBallSkill();
    void ShootPerFireBall(engine::SceneObject& ball);
    engine::Routine PerformPoisonBushSkill();
    engine::Routine PerformLockingSpellSkill();
    void TieToHero(bool isTied);

    Zorvan3D_AudioClipData _audioclipForSkill_FireRain;
    Zorvan3D_AudioClipData _audioclipForSkill_PoisonBush;
    Zorvan3D_AudioClipData _audioclipForSkill_LockSpell;
    EffectPool<Zorvan3D_WarningAreaOfExplosion> _templateEffectForWarningAreaOfExplosion;
    EffectPool<Zorvan3D_Grenade> _templateFireBallOfFireRainSkill;
    EffectPool<Zorvan3D_BurningEffect> _templateBushOfPoisonBushSkill;
    EffectPool<Zorva3D_DisableGameobject> _templateEffectForWarningPoisonBushSkill;
    float _delayDurationsForEachFireBallOfFireRainSkill = 0.2f;
    float _delayDurationsToCauseDamageForPosionBushSkil = 3.f;
    float _durationsToLockWeaponOfHero = 3.f;
    std::vector<engine::Ref<engine::ParticleSystem>> _listBallEffects;
    // Joins the staff to the hero while one of his weapons is locked, so that he sees where the spell comes from and
    // how long it holds.
    engine::Ref<Zorvan3D_ContinuousUpdatingPositionsOfLineRenderer> _lineOfLockSpell;
    engine::Ref<engine::SceneObject> _tfmLockSpellFrom;

    SkillType mCurrentSkill = SkillType::FireRain;
    std::array<Zorvan3D_SkillInfo, 3> mCollectionSkillInfos;  // by SkillType
    int mLocksInForce = 0;
    bool mHasSkillInfos = false;  // from its configuration
};

}  // namespace Zorvan3D::inline Entity
