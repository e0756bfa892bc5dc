#pragma once

#include "core/sound/audio_clip_data.h"
#include "core/utils/object_pooling.h"
#include "enemies/obstacles/obstacle.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/effects/lines/lerp_width_line_renderer.h"
#include "match/effects/lines/strike_vfx.h"

namespace Zorvan3D::inline Entity {

// Two posts, between which lightning strikes in waves. Each strike is announced, and hurts again and again while it
// lasts; between strikes a line marks the place.
class Zorvan3D_ElectricFence : public Zorvan3D_Obstacle {
public:
    void Describe(engine::Fields& fields) override;

private:
    using Effects = std::vector<engine::Ref<engine::ParticleSystem>>;

    void OnFirstFrame() override;
    void OnFrame() override;

    void WarnAndAttack();
    void Attack();
    void Damage();
    void EndAttack();
    void ControlShowLaunchingEffect(bool isTurnOn);
    engine::Routine SpawnStrikeEffect(int order);

    engine::Ref<engine::SceneObject> _tfmStartPoint;
    engine::Ref<engine::SceneObject> _tfmEndPoint;
    engine::LayerMask _layerMaskHero;
    engine::Ref<engine::SceneObject> _templateStrikeFX;
    engine::Ref<Zorvan3D_FollowTargetGameobject> _damagingEffect;
    int _amountStrikeEffectWillBeSpawned = 2;
    // In seconds.
    float _followDurationsForDamagingEffect = 0.f;
    float _delayNextStrikeEffect = 0.15f;
    float _delayDamagging = 0.15f;
    float _durationsToShowWarningEffects = 1.f;
    Effects _listPSEffects_BeganLaunchingEletric;
    Effects _listPSEffects_LaunchingEletric;
    Effects _listPSEffects_EndLaunchingEletric;
    engine::Ref<Zorvan3D_LerpWidthLineRenderer> _warningLineEffect;
    Zorvan3D_AudioClipData _audioClipHitTarget;

    Pool<Zorvan3D_StrikeVFX> mListStrikeEffects;
    int mCountAmountAttacksInAWave = 0;
    float mBeganTimeForCurrentAttackWave = 0.f;  // the earliest for the next wave
    float mBeganTimeForCurrentAttack = 0.f;      // the earliest for the next warning
    float mBeganTimeForDamaggingWave = 0.f;      // the end of this strike
    float mBeganTimeForDamagging = 0.f;          // the next tick
    float mBeganTimeForShowWarningEffects = 0.f;
    bool mIsAllowDamagging = false;
    bool mIsWaitingForShowWarningEffects = false;
};

}  // namespace Zorvan3D::inline Entity
