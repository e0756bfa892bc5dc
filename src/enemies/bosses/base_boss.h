#pragma once

#include <vector>
#include "core/records/reward_info.h"
#include "core/utils/object_pooling.h"
#include "enemies/base/base_enemy.h"
#include "enemies/bosses/summon_skill.h"
#include "engine/particles/particle_system.h"

namespace Zorvan3D::inline Entity {

// One enemy of a boss's wave.
struct Zorvan3D_SummonEnemy {
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _enemyKind, _enemyLevel); }
    void Read(const engine::Node& node, engine::Reader& reader) {
        reader.ReadRecord(*this, node);
        mOrigin = node.Where();
    }

    EnemyKind _enemyKind = EnemyKind::Knife_Enemy;
    int _enemyLevel = 0;

    engine::Origin mOrigin;  // where the content writes it, for a complaint about its kind
};

// An enemy whose death wins the match. Its clips stage its entrance, its health is shown on the HUD, and it summons
// two waves as it weakens. It can be slowed and poisoned, but neither stunned nor frozen.
class Zorvan3D_BaseBoss : public Zorvan3D_BaseEnemy {
public:
    using Wave = std::vector<Zorvan3D_SummonEnemy>;

    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;
    void Check(const engine::Report& report) const override;
    void Resetup() override;

    // Summoned below two thirds and one third of its health. Each kind must be one that the registry can make.
    const Wave& FirstWave() const { return _listSummonsWillBeSpawnedFor_FirstWave; }
    const Wave& SecondWave() const { return _listSummonsWillBeSpawnedFor_SecondWave; }

protected:
    static constexpr int MAX_POOLED = 1000;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override {}  // its bar is on the HUD, and is not turned to the camera
    void OnDisable() override;

    // It sets the speed every time, so a boss's attacks keep the pace of its clips.
    void DoAnimation(State state, float speedAnim) override;
    // Asks for the clip of the attack that is due.
    virtual void DoSkillAnimation() { RequestClip(static_cast<int>(State::Attack)); }
    virtual float SpeedFactorOfClip(State state) { return PoseWeapon(state); }
    void RequestClip(int number);
    void StartChase();

    void ActivateForAdverceEffect(const AdverseEffect& adverseEffect) override;
    void Dealth() override;

    float mExplosionRadius = 15.f;

private:
    // Whether its body, as drawn now, hides the hero from the camera.
    bool CoversHero() const;
    void StartAppear_AnimationEvent() { StartRoutine(WaitToAppear()); }
    void EndFrameOfIdleState_AnimationEvent();
    engine::Routine WaitToAppear();
    void ShowEntrance(bool isShown);

    void InitSummons() const;
    void DoSummonSkill();
    engine::Routine SpawnSummonsSkill(Wave wave);
    void DropHealthByChance() const;
    engine::Routine SlowMotionAfterBossDealth();

    std::vector<Zorvan3D_RewardInfo> _listRewards;
    Wave _listSummonsWillBeSpawnedFor_FirstWave;
    Wave _listSummonsWillBeSpawnedFor_SecondWave;
    engine::Ref<engine::SceneObject> _templateSummonSkill;
    engine::Ref<engine::SceneObject> _tfmAuraOfBoss;
    engine::Ref<engine::ParticleSystem> _psCEffectForSpawnSummonSkill;
    float _durationsForWaitToAppear = 1.5f;
    float _ratioToDropHPLootItem = 0.5f;  // for each wave
    int _amountHPLootItemWillDrop = 1;
    std::vector<engine::Ref<engine::SceneObject>> _listTransformsWillBeDeactivatedUntilAppear;
    Zorvan3D_AudioClipData _audioClipAppear;

    bool mIsCalledFor_FirstSummonWave = false;
    bool mIsCalledFor_SecondSummonWave = false;
    Pool<Zorvan3D_SummonSkill> mListSummonSkills;
};

}  // namespace Zorvan3D::inline Entity
