#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "match/effects/navigator_symbols.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;

// The bomb of the defusal mode. The hero defuses it by staying beside it through four stages, each in one unbroken
// stay, and the first of them brings every enemy running. If time runs out before that, it kills everyone.
class Zorvan3D_NuclearBomb : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool IsTicking() const { return !mIsDefused && !mIsOverTime; }
    float RadiusToCanDefuse() const { return _radiusToCanDefuse; }

private:
    static constexpr int MAX_DEFUSAL_BOMB_STAGES = 4;
    static constexpr float DURATIONS_FOR_EACH_DEFUSAL_BOMB_STAGE = 4.2f;  // seconds
    static constexpr float MIN_COUNTDOWN_DURATIONS_TO_CHANGE_TEXT = 0.05f;

    void OnCreate() override { SetStageTime(0.f); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    // Defusing.
    void DefuseBomb();
    void AdvanceStage();
    void ResetStage();
    void SetStageTime(float seconds);
    float StageProgress() const { return mPassTimeOfCurrentState / DURATIONS_FOR_EACH_DEFUSAL_BOMB_STAGE; }
    engine::Ref<engine::Text> CurrentClock() const;
    void UpdateCurrentTextClocks();
    void NoticeToAllEnemiesIfDefusingBomb();
    void SetupWhenCompletedToDefuseBomb();

    // The blast.
    void CheckOverTime();
    engine::Routine DestroyAll();
    void ThrowDebris() const;
    void KillEveryone() const;

    float _durationsOverTime = 50.f;  // seconds from its first frame
    float _delayToDestroy = 1.f;      // seconds from the explosion's effect to the blast
    float _radiusToCanDefuse = 35.f;  // along the ground
    engine::Ref<engine::Image> _imgStages;
    std::vector<engine::Ref<engine::Text>> _listTextClocks;  // one for each stage
    engine::Ref<engine::SceneObject> _tfmCanvasUI;
    engine::Ref<engine::SceneObject> _tfmBody;
    engine::Ref<engine::SceneObject> _tfmLightingBeforeExplosion;
    engine::Ref<engine::ParticleSystem> _psExplosionFX;
    engine::Ref<engine::ParticleSystem> _psWarningEffect;
    engine::Ref<engine::ParticleSystem> _psCountingEffect;
    engine::Ref<engine::ParticleSystem> _psDefusedEffect;
    // The blast deactivates this object, so whatever is to outlast it belongs beside it, not below.
    std::vector<engine::Ref<engine::Rigidbody>> _listSmokesBeForced;
    engine::Vector3 _minForce{-50.f, 0.f, -50.f};
    engine::Vector3 _maxForce{50.f, 20.f, 50.f};
    engine::Vector3 _minTorque{-25.f};
    engine::Vector3 _maxTorque{25.f};
    engine::Color _passedColor{0.f, 1.f, 0.f, 1.f};
    engine::Color _defusingColor{1.f, 0.92156863f, 0.015686275f, 1.f};
    engine::Color _justNotDefusedColor = engine::Color::RED;
    Zorvan3D_AudioClipData _audioExplosion;
    Zorvan3D_AudioClipData _audioCounting;
    Zorvan3D_AudioClipData _audioWarning;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView> mNavigatorSymbolWhenOutsideCameraView;
    float mPassTimeOfCurrentState = 0.f;
    float mNextTimeToChangeText = 0.f;
    float mBeganTime = 0.f;
    int mCountCompletedDefusalBombStages = 0;
    bool mIsNoticedToAllEnemies = false;
    bool mIsDefused = false;
    bool mIsOverTime = false;
};

}  // namespace Zorvan3D::inline Entity
