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

// A charge effect that burns out before the hero is sent starts over, so that the pad looks busy to the end.
void Zorvan3D_Sewer::CountDown() {
    const float passed = engine::Time::Now() - mBeganTimeForBootToTeleportHero;
    if (passed > WAIT_DURATIONS_TO_TELEPORT_HERO) return TeleportForHero();
    if (!_psEffectForBeganTeleporting->IsPlaying()) ControlEffectForBeganTeleporting(true);
    _imgCountdownBootTime->SetFillAmount(passed / WAIT_DURATIONS_TO_TELEPORT_HERO);
}

void Zorvan3D_Sewer::ControlEffectForBeganTeleporting(bool isTurnOn) {
    SetPartShown(_imgCountdownBootTime, isTurnOn);
    isTurnOn ? ShowAndReplay(_psEffectForBeganTeleporting) : SetPartShown(_psEffectForBeganTeleporting, false);
    Zorvan3D_GameUtils::ControlEnableEmissionModule(_psEffectForAvailbleTeleport, !isTurnOn);
}

// The sending pad falls quiet at once, charge and all: one without a far end keeps the hero on it, and would otherwise
// go on charging under him though it has disarmed.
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
