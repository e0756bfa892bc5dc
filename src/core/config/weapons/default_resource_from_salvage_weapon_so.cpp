/*
 * Looks up the fixed payout for salvaging a weapon in a flat list, where weapon kind and rarity
 * together form the key.
 */
#include "core/config/weapons/default_resource_from_salvage_weapon_so.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_DefaultResourceFromSalvageWeaponSO);

void Zorvan3D_DefaultResourceFromSalvageWeaponSO::DefaultResource::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _weaponKind, _rarity, _listDefaultResources);
}

void Zorvan3D_DefaultResourceFromSalvageWeaponSO::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listDefaultResourcesFromSalvageWeapon);
    fields.Need(_listDefaultResourcesFromSalvageWeapon);
}

std::span<const Zorvan3D_CurrencyInfo> Zorvan3D_DefaultResourceFromSalvageWeaponSO::GetListDefaultResouces(
    WeaponKind weaponKind, int rarity) const {
    const auto matches = [&](const DefaultResource& entry) {
        return entry._weaponKind == weaponKind && entry._rarity == rarity;
    };
    // Without a match OrZero supplies an entry whose resource list is empty. The span views the
    // stored list and copies nothing, so it must not outlive this asset.
    return OrZero(FindIf(_listDefaultResourcesFromSalvageWeapon, matches))._listDefaultResources;
}

}  // namespace Zorvan3D::inline Configuration
