#pragma once

#include "engine/scene/component.h"

namespace engine {
struct Bounds;
class CapsuleCollider;
class Collider;
}  // namespace engine

namespace Zorvan3D {
class Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView;
}

namespace Zorvan3D::inline Configuration {
class Zorvan3D_WeaponConfigurations;
}

namespace Zorvan3D::inline Entity {

// A stand in a level that offers a super weapon on trial to the hero who comes up to it, until the offer is taken.
//
// The hero's stride stops just short of what it meets, so a hero who walks up to the stand, or stands by it in a fight,
// would seldom quite touch it: one within `_customDistanceToPickUp` of its side counts as touching it, on every side.
//
// The weapon turning on the stand is the one its next opening offers: it is drawn when the stand first shows, and drawn
// again when the hero walks away from an offer he let go, so each opening still brings a new one.
class Zorvan3D_TrialWeaponCollectible : public engine::Component {
public:
    static constexpr float EXIT_DURATIONS_TO_CONTINUES_COLLISION = 2.f;

    void Describe(engine::Fields& fields) override;
    // World units from its middle on the ground within which the hero is offered the weapon.
    float Reach() const;
    // Whether a hero whose body fills these bounds is close enough to be offered it.
    bool Reaches(const engine::Bounds& body) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    bool IsHeroBeside();
    void OnHeroArrives();
    void OnHeroLeaves();
    void ShowTrialWeapon();
    void DrawWeaponOnShow();
    void Hide();

    float _customDistanceToPickUp = 5.f;             // world units from the stand's side
    engine::Ref<engine::SceneObject> _weaponOnShow;  // turns the drawn weapon's model

    engine::Ref<Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView> mNavigatorSymbolWhenOutsideCameraView;
    engine::Ref<engine::CapsuleCollider> mBody;
    engine::Ref<engine::Collider> mHero;
    engine::Ref<Zorvan3D_WeaponConfigurations> mOfferedWeapon;
    engine::Ref<engine::SceneObject> mWeaponModel;
    bool mIsHeroBeside = false;
    bool mIsShowedTrialWeaponPopup = false;
    float mBeganCollisionExitTime = 0.f;
};

}  // namespace Zorvan3D::inline Entity
