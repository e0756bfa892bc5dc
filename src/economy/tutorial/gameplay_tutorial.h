#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class EventTrigger;
}

namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseHero;
class Zorvan3D_GameplayChest;
}  // namespace Zorvan3D::inline Entity

namespace Zorvan3D::inline UI {

// The hints of a tutorial area, which is known by having one: how to attack, how to open a chest, and, once for each
// install, where to switch weapons. It also hands a new player the first pistol. Any hint may be left unset.
class Zorvan3D_GameplayTutorial : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void CheckToShowOrHideAttackingTutorial();
    void CheckToShowOpenChestTextTutorial();
    engine::Routine WaitToShowUIForChangeAndReloadWeaponTutorial();
    void OnCompletedForTutorialOfChangingWeapon();
    void ShowOrHideFingerButton(bool isShow);

    engine::Ref<engine::SceneObject> _tfmForAttackTutorial;
    engine::Ref<engine::SceneObject> _textEffectForOpenChestTutorial;
    engine::Ref<engine::SceneObject> _tfmUIForChangeAndReloadWeaponTutorial;
    engine::Ref<engine::EventTrigger> _eventTriggerOfSwitchWeaponForTutorial;
    engine::LayerMask _layerMaskForStaticMap;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<Zorvan3D_GameplayChest> mGameplayChest;
    std::optional<engine::Vector3> mSwitchButtonPlace;  // where it was when the controls first went away
    bool mAreControlsAway = false;
    bool mIsAttacked = false;
};

}  // namespace Zorvan3D::inline UI
