#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;

// A teleport pad. It sends a hero who stands on it for a moment to another pad, and neither of the two works again
// until the hero has stepped off it.
class Zorvan3D_Sewer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Whether it would send a hero who stood on it now.
    bool IsReadyToTeleport() const { return mIsAllowToContinuesTeleport; }

private:
    static constexpr float WAIT_DURATIONS_TO_TELEPORT_HERO = 1.8f;  // seconds

    void OnFirstFrame() override;
    void OnFrame() override;

    void Rearm();
    void StartCountdown();
    void CountDown();
    void ControlEffectForBeganTeleporting(bool isTurnOn);
    void TeleportForHero();
    void ReceiveHero();
    engine::Vector3 GetNewPositionForHero() const;

    engine::Ref<Zorvan3D_Sewer> _endPoint;  // this pad, when unset
    engine::Ref<engine::Image> _imgCountdownBootTime;
    engine::Ref<engine::ParticleSystem> _psEffectForAvailbleTeleport;
    engine::Ref<engine::ParticleSystem> _psEffectForBeganTeleporting;
    engine::Ref<engine::ParticleSystem> _psEffectForCompletedTeleport;
    engine::Ref<engine::SceneObject> _tfmNewPositionForHero;  // the pad's own place, when unset
    float _radiusToLockedHero = 5.f;
    Zorvan3D_AudioClipData _audioClipTeleport;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    float mBeganTimeForBootToTeleportHero = 0.f;
    bool mIsBootToTeleportHero = false;
    bool mIsAllowToContinuesTeleport = true;
};

}  // namespace Zorvan3D::inline Entity
