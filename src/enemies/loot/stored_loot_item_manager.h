#pragma once

#include "core/records/currency_info.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Configuration {
class Zorvan3D_GearConfigurations;
class Zorvan3D_WeaponConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline Manager {

// The tally of what was picked up in a level, over all of its areas, for the result popup to list. The loot itself is
// in the save from the moment it is picked up.
class Zorvan3D_StoredLootItemManager
    : public engine::SingleInstance<Zorvan3D_StoredLootItemManager, engine::Lifetime::Run> {
public:
    using Weapon = engine::Ref<Zorvan3D_WeaponConfigurations>;
    using Gear = engine::Ref<Zorvan3D_GearConfigurations>;

    const std::vector<Weapon>& ListPickedUpWeapons() const { return mListPickedUpWeapons; }
    const std::vector<Gear>& ListPickedUpGears() const { return mListPickedUpGears; }
    const CurrencyBag& CollectionPickedUpCurrencies() const { return mCollectionPickedUpCurrencies; }

    void AddWeapon(Weapon weapon) { mListPickedUpWeapons.push_back(weapon); }
    void AddGear(Gear gear) { mListPickedUpGears.push_back(gear); }
    void AddCurrency(Currentcy kind, int amount) { AddToBag(mCollectionPickedUpCurrencies, kind, amount); }
    void ClearData();

private:
    std::vector<Weapon> mListPickedUpWeapons;
    std::vector<Gear> mListPickedUpGears;
    CurrencyBag mCollectionPickedUpCurrencies;
};

}  // namespace Zorvan3D::inline Manager
