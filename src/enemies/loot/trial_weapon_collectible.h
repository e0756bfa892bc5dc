#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace Zorvan3D {
class Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView;
}

namespace Zorvan3D::inline Entity {

// A stand in a level that offers a super weapon on trial to the hero who bumps into it, until the offer is taken.
class Zorvan3D_TrialWeaponCollectible : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float EXIT_DURATIONS_TO_CONTINUES_COLLISION = 2.f;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnCollisionEnter(engine::Collider& other) override;
    void OnCollisionExit(engine::Collider& other) override;
    void ShowTrialWeapon();
    void Hide();

    engine::Ref<Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView> mNavigatorSymbolWhenOutsideCameraView;
    bool mIsShowedTrialWeaponPopup = false;
    float mBeganCollisionExitTime = 0.f;
};

}  // namespace Zorvan3D::inline Entity
