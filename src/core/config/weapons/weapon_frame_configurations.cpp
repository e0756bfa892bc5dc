/*
 * Finds the tile frame for a star count by comparing each entry's own star field, so the order of
 * the list does not matter.
 */
#include "core/config/weapons/weapon_frame_configurations.h"

#include "core/utils/lookup.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_WeaponFrameConfigurations);

void Zorvan3D_WeaponFrameConfigurations::WeaponFrameIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, star, _weaponFrameIcon);
}

void Zorvan3D_WeaponFrameConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listWeaponFrameIcons);
    fields.Need(_listWeaponFrameIcons);
}

engine::Ref<engine::Sprite> Zorvan3D_WeaponFrameConfigurations::GetFrameWeapon(int starWeapon) const {
    // A star count without an entry gives a default Ref, so callers must allow for a missing
    // frame.
    return OrZero(FindBy(_listWeaponFrameIcons, &WeaponFrameIcon::star, starWeapon))._weaponFrameIcon;
}

}  // namespace Zorvan3D::inline Configuration
