#pragma once

#include "core/config/gears/gear_info.h"
#include "core/game_consts.h"
#include "home/item_popups/item_bubble.h"

namespace Zorvan3D::inline UI {

// The bubble over a tapped gear tile: use or remove, and its body and info button open the gear's detail.
class Zorvan3D_ConfirmUseOrRemoveGearPopup : public Zorvan3D_ItemBubble {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(const Zorvan3D_GearInfo& gearInfo, bool isEquip);
    void SetGearDetailUINeedToFollow(engine::Ref<engine::SceneObject> target) { SetDetailUINeedToFollow(target); }
    void SetCurrentGearBackpackSlotNeedToRemove(WeaponBackpackSlot backpackSlot) {
        mCurrentBackpackSlotNeedToRemove = backpackSlot;
    }
    void OnConfirmToUseGear();
    void OnConfirmToRemoveGearFromBackpack();
    void OnClickOnThisPopup();

private:
    void OnFirstFrame() override;

    engine::Ref<engine::Button> _btnShowGearInfo;
    engine::Ref<engine::Button> _btnConfirmToUseGear;
    engine::Ref<engine::Button> _btnConfirmToRemoveGearFromBackpack;

    Zorvan3D_GearInfo mCurrentGearInfoNeedToUseOrRemove;
    WeaponBackpackSlot mCurrentBackpackSlotNeedToRemove = WeaponBackpackSlot::Slot_0;
};

}  // namespace Zorvan3D::inline UI
