/*
 * Confirms that weapons, gears and chests can be found through the manager that looks them up. One
 * function template serves the three kinds: given the manager's template, the item's key getter
 * and the manager's lookup, it asks for each loaded item by key and reports on the item that was
 * not found.
 */
#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/config/chests/chest_manager.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"

namespace Zorvan3D::inline Tools {

namespace {

// What its manager does not list can never be granted, and vanishes from the inventories that hold it.
template <class Item, class Registry, class Key>
void CheckListed(engine::Content& content, const std::string& managerTemplate, Key (Item::*key)() const,
                 engine::Ref<Item> (Registry::*find)(Key) const) {
    const auto object = content.LoadTemplate(managerTemplate);
    // Stays null when the template or its manager is missing, so each item then counts as
    // unlisted.
    const engine::Ref<Registry> registry = object ? object->GetComponent<Registry>() : nullptr;
    for (const engine::Ref<Item>& item : content.LoadAssets<Item>()) {
        // Whatever is found under the key counts, so keys must be unique.
        const bool isListed = registry && std::invoke(find, *registry, std::invoke(key, *item));
        ReportOn(content, *item).Require(isListed, engine::Format("templates/{} does not list it", managerTemplate));
    }
}

void CheckCatalogues(engine::Content& content) {
    CheckListed(content, "managers/weapons", &Zorvan3D_WeaponConfigurations::ConfigID,
                &Zorvan3D_WeaponManager::GetWeaponSO_BasedOnID);
    CheckListed(content, "managers/gears", &Zorvan3D_GearConfigurations::GearConfigsID,
                &Zorvan3D_GearManager::GetGearConfiguration);
    CheckListed(content, "managers/chests", &Zorvan3D_ChestConfiguration::ChestKind,
                &Zorvan3D_ChestManager::GetChestConfiguration);
}

const AuthoringRule CATALOGUES("catalogues", CheckCatalogues);

}  // namespace

}  // namespace Zorvan3D::inline Tools
