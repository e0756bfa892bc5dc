#include "enemies/props/sewer.h"

#include "core/utils/distances.h"
#include "core/utils/particles.h"
#include "enemies/props/prop_effects.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_Sewer);

void Zorvan3D_Sewer::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _endPoint, _imgCountdownBootTime, _psEffectForAvailbleTeleport, _psEffectForBeganTeleporting,
                  _psEffectForCompletedTeleport, _tfmNewPositionForHero, _radiusToLockedHero, _audioClipTeleport);
    fields.Need(_imgCountdownBootTime, _psEffectForAvailbleTeleport, _psEffectForBeganTeleporting,
                _psEffectForCompletedTeleport);
}

void Zorvan3D_Sewer::OnFirstFrame() {
    mHero = engine::Find<Zorvan3D_BaseHero>();
}

void Zorvan3D_Sewer::OnFrame() {
    if (!Zorvan3D_GameUtils::IsLessThan_CompareDistance_3D(Object().Position(), mHero->Object().Position(),
                                                           _radiusToLockedHero)) {
        return Rearm();
    }
    if (!mIsBootToTeleportHero) StartCountdown();
    if (mIsAllowToContinuesTeleport) CountDown();
}

void Zorvan3D_Sewer::Rearm() {
    ControlEffectForBeganTeleporting(false);
    mIsBootToTeleportHero = false;
    mIsAllowToContinuesTeleport = true;
}

// A pad that has just sent or received the hero shows its ring empty while he stays on it: it has seen him, but will
// not count until he has stepped off.
void Zorvan3D_Sewer::StartCountdown() {
    mIsBootToTeleportHero = true;
    mBeganTimeForBootToTeleportHero = engine::Time::Now();
    SetPartShown(_imgCountdownBootTime, true);
    _imgCountdownBootTime->SetFillAmount(0.f);
    if (mIsAllowToContinuesTeleport) ControlEffectForBeganTeleporting(true);
}

void Zorvan3D_Sewer::CountDown() {
    const float passed = engine::Time::Now() - mBeganTimeForBootToTeleportHero;
    _imgCountdownBootTime->SetFillAmount(passed / WAIT_DURATIONS_TO_TELEPORT_HERO);
    if (passed > WAIT_DURATIONS_TO_TELEPORT_HERO) TeleportForHero();
}

void Zorvan3D_Sewer::ControlEffectForBeganTeleporting(bool isTurnOn) {
    SetPartShown(_imgCountdownBootTime, isTurnOn);
    isTurnOn ? ShowAndReplay(_psEffectForBeganTeleporting) : SetPartShown(_psEffectForBeganTeleporting, false);
    Zorvan3D_GameUtils::ControlEnableEmissionModule(_psEffectForAvailbleTeleport, !isTurnOn);
}

void Zorvan3D_Sewer::TeleportForHero() {
    mHero->Object().SetPosition(_endPoint ? _endPoint->GetNewPositionForHero() : GetNewPositionForHero());
    if (_endPoint) _endPoint->ReceiveHero();
    ControlEffectForBeganTeleporting(false);
    mIsBootToTeleportHero = false;
    mIsAllowToContinuesTeleport = false;
}

void Zorvan3D_Sewer::ReceiveHero() {
    ShowAndReplay(_psEffectForCompletedTeleport);
    PlayPropSound(_audioClipTeleport, Object());
    mIsAllowToContinuesTeleport = false;
}

engine::Vector3 Zorvan3D_Sewer::GetNewPositionForHero() const {
    return _tfmNewPositionForHero ? _tfmNewPositionForHero->Position() : Object().Position();
}

}  // namespace Zorvan3D::inline Entity
