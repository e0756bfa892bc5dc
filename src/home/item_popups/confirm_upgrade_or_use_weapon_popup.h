#pragma once

#include "core/config/weapons/weapon_info.h"
#include "core/game_consts.h"
#include "home/item_popups/item_bubble.h"

namespace Zorvan3D::inline UI {

// The bubble over a tapped weapon card: upgrade, and use or remove. Its body opens the weapon's detail.
class Zorvan3D_ConfirmUpgradeOrUseWeaponPopup : public Zorvan3D_ItemBubble {
public:
    void Describe(engine::Fields& fields) override;

    // `isEquip` offers use, else remove.
    void Setup(const Zorvan3D_WeaponInfo& weaponInfo, bool isEquip);
    void SetWeaponDetailUINeedToFollow(engine::Ref<engine::SceneObject> target) { SetDetailUINeedToFollow(target); }
    void SetCurrentWeaponBackpackSlotNeedToRemove(WeaponBackpackSlot weaponBackpackSlot) {
        mCurrentWeaponBackpackSlotNeedToRemove = weaponBackpackSlot;
    }
    void OnConfirmToUpgrade();
    void OnConfirmToUseWeapon();
    void OnConfirmToRemoveWeaponFromBackpackWeapon();
    void OnClickOnThisPopup();
    bool HasShowingThisPopupForThisWeapon(const std::string* weaponID) const;
    // Whether a card has set it up with a weapon, which its use and remove act on.
    bool HoldsWeapon() const { return Zorvan3D_GameUtils::IsValidForWeaponInfo(mCurrentWeaponInfoNeedToUseOrUpgrade); }

private:
    void OnFirstFrame() override;
    bool IgnoresOutsideTouches() const override;
    void OpenWeaponDetail(bool isFilledFirst, engine::Ref<engine::Button> button);

    engine::Ref<engine::Button> _btnConfirmToUpgrade;
    engine::Ref<engine::Button> _btnConfirmToUseWeapon;
    engine::Ref<engine::Button> _btnConfirmToRemoveWeaponFromBackpackWeapon;
    Zorvan3D_AudioClipData _audioClipShowWeapon{"UI_show_weapon"};
    engine::Ref<engine::SceneObject> _homeScreenTutorial;  // the home tutorial's overlay

    Zorvan3D_WeaponInfo mCurrentWeaponInfoNeedToUseOrUpgrade;
    WeaponBackpackSlot mCurrentWeaponBackpackSlotNeedToRemove = WeaponBackpackSlot::Slot_0;
};

}  // namespace Zorvan3D::inline UI
