#pragma once

#include "engine/scene/component.h"

namespace engine {
class CapsuleCollider;
class Collider;
}  // namespace engine

namespace Zorvan3D {
class Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView;
}

namespace Zorvan3D::inline Entity {

// A stand in a level that offers a super weapon on trial to the hero who comes up to it, until the offer is taken.
//
// The hero's stride stops just short of what it meets, so a hero who walks up to the stand, or stands by it in a fight,
// would seldom quite touch it: one within `_customDistanceToPickUp` of its side counts as touching it, on every side.
class Zorvan3D_TrialWeaponCollectible : public engine::Component {
public:
    static constexpr float EXIT_DURATIONS_TO_CONTINUES_COLLISION = 2.f;

    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _customDistanceToPickUp); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    bool IsHeroBeside();
    void OnHeroArrives();
    void OnHeroLeaves();
    void ShowTrialWeapon();
    void Hide();

    float _customDistanceToPickUp = 5.f;  // world units from the stand's side

    engine::Ref<Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView> mNavigatorSymbolWhenOutsideCameraView;
    engine::Ref<engine::CapsuleCollider> mBody;
    engine::Ref<engine::Collider> mHero;
    bool mIsHeroBeside = false;
    bool mIsShowedTrialWeaponPopup = false;
    float mBeganCollisionExitTime = 0.f;
};

}  // namespace Zorvan3D::inline Entity
