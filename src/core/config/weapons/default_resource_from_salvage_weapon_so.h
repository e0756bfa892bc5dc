#pragma once

#include <span>
#include <vector>

#include "core/records/currency_info.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// What salvaging a weapon always pays, on top of the refund of its upgrades.
class Zorvan3D_DefaultResourceFromSalvageWeaponSO : public engine::Asset {
public:
    struct DefaultResource {
        void Describe(engine::Fields& fields);

        WeaponKind _weaponKind = WeaponKind::SMG;
        int _rarity = 0;  // stars
        std::vector<Zorvan3D_CurrencyInfo> _listDefaultResources;
    };

    void Describe(engine::Fields& fields) override;

    // Empty for a kind and star count that is not listed.
    std::span<const Zorvan3D_CurrencyInfo> GetListDefaultResouces(WeaponKind weaponKind, int rarity) const;

private:
    std::vector<DefaultResource> _listDefaultResourcesFromSalvageWeapon;
};

}  // namespace Zorvan3D::inline Configuration
