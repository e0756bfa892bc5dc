// Every opened chest becomes the player's here, whatever opened it.

#include "core/config/chests/chest_configuration.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/flow/tutorial_manager.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "economy/chests/chest_timing.h"
#include "economy/chests/chest_ui.h"
#include "economy/rewards/owned_lists.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "engine/scene/scene.h"
#include "home/screen/main_screen_ui.h"

namespace Zorvan3D::inline UI {

void Zorvan3D_ChestUI::OpenChestFromOtherSource(Chest chestConfiguration, int areaIndex) {
    if (!chestConfiguration) return;
    const int arena = ArenaWithin(*chestConfiguration, areaIndex);
    // A chest without currencies for this arena gives an empty bag, and its weapons and gears are
    // still granted.
    const CurrencyBag currencies = chestConfiguration->GetRewardChestAtAreana(arena).value_or(CurrencyBag());
    for (const auto& [kind, amount] : currencies) Zorvan3D_GameUtils::Credit(kind, amount);
    std::vector<engine::Ref<Zorvan3D_WeaponConfigurations>> weapons;
    AddWeaponSOsIntoList(weapons, chestConfiguration, arena);
    std::vector<engine::Ref<Zorvan3D_GearConfigurations>> gears;
    AddGearSOsIntoList(gears, chestConfiguration, arena);

    // Follows all the grants, so that the rebuilt lists can take in the new weapons and gears.
    RebuildOwnedLists();
    LoadChestFromSaveAndLoadData();
    // The pointers lead to locals of this method, so they must not be used after it returns.
    Zorvan3D_ShowingRewardsFromChest::Reveal(chestConfiguration->ChestKind(), &currencies, &weapons, &gears,
                                             mIsHaveTutorialChest);
    const auto home = engine::Find<Zorvan3D_MainScreenUI>();
    home->UpdateTextAmountCurrency(Currentcy::Coin);
    home->UpdateTextAmountCurrency(Currentcy::Ruby);
    // Brings back what the arena reward panel or the replace offer switched off.
    home->TurnOnOrTurnOffCameraViewModelUI(true);
    home->OnShowSettingButtonsOnHeader(true);
}

void Zorvan3D_ChestUI::AddWeaponSOsIntoList(std::vector<engine::Ref<Zorvan3D_WeaponConfigurations>>& list,
                                            Chest chestConfiguration, int areaIndex) {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    // The tutorial's weapon comes on top of the chest's own weapons and stands first in the list.
    if (IsHomeTutorialRunning() && _weaponFromTutorial) {
        weapons->SetupForWeaponJustOwned(_weaponFromTutorial);
        list.push_back(_weaponFromTutorial);
    }
    // Clamped again because the method can also be called directly; an index already in range does
    // not change.
    const auto counts = chestConfiguration->GetWeaponReward(ArenaWithin(*chestConfiguration, areaIndex));
    if (!counts) return;
    // Goes up by stars: counts of 3 for one star and 1 for two ask for three one-star weapons,
    // then one two-star weapon.
    for (int stars = 1; stars <= MAX_STARS; ++stars)
        std::ranges::copy(weapons->GrantNewWeapons(stars, counts->Get(stars)), std::back_inserter(list));
}

void Zorvan3D_ChestUI::AddGearSOsIntoList(std::vector<engine::Ref<Zorvan3D_GearConfigurations>>& list,
                                          Chest chestConfiguration, int areaIndex) {
    const auto gears = Zorvan3D_GearManager::Instance;
    const auto counts = chestConfiguration->GetGearReward(ArenaWithin(*chestConfiguration, areaIndex));
    // A chest with no gear entry for the arena leaves the list as it came.
    if (!counts) return;
    // The list receives what the manager returns for each star count, so the reveal is given the
    // gears actually granted.
    for (int stars = 1; stars <= MAX_STARS; ++stars)
        std::ranges::copy(gears->GrantNewGears(stars, counts->Get(stars)), std::back_inserter(list));
}

}  // namespace Zorvan3D::inline UI
