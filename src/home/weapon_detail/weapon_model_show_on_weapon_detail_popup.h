#pragma once

#include <vector>

#include "engine/animation/clip_overrides.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

ENGINE_ENUM(WeaponShowOffAnimationState, BeganShowOff, Idle, ShowOffGear);

// How a hero holds this weapon in each show-off pose of the inventory.
// TODO(home): its registration and content.
class Zorvan3D_WeaponShowOffOnInventoryUI : public engine::Component {
public:
    struct SetupAnimationForShowOffWeaponOnIntentoryUI {
        UI::WeaponShowOffAnimationState WeaponShowOffAnimationState() const { return _weaponShowOffAnimationState; }
        engine::Vector3 LocalPosition() const { return _localPosition; }
        engine::Vector3 LocalEulerAngles() const { return _localEulerAngles; }

        UI::WeaponShowOffAnimationState _weaponShowOffAnimationState = UI::WeaponShowOffAnimationState::BeganShowOff;
        engine::Vector3 _localPosition;
        engine::Vector3 _localEulerAngles;
    };

    engine::Ref<engine::ClipOverrides> AnimatorOverrideControler() const { return _animatorOverrideControler; }
    const std::vector<SetupAnimationForShowOffWeaponOnIntentoryUI>& ListSetupAnimations() const {
        return _listSetupAnimations;
    }

private:
    engine::Ref<engine::ClipOverrides> _animatorOverrideControler;
    std::vector<SetupAnimationForShowOffWeaponOnIntentoryUI> _listSetupAnimations;
};

}  // namespace Zorvan3D::inline UI
