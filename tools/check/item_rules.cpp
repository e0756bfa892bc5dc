/*
 * Checks that weapons and gears cover each combination of kind and stars that the game may ask
 * for, and that weapons can be equipped, salvaged and upgraded. CheckCatalogue does the shared
 * part through member pointers to the id, kind and star getters; the weapon rules then compare
 * each weapon with its template, the salvage tables and the upgrade popup.
 */
#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/weapons/default_resource_from_salvage_weapon_so.h"
#include "core/config/weapons/weapon_configurations.h"
#include "home/weapon_detail/weapon_detail_popup_ui.h"
#include "match/weapons/grenade_bag.h"
#include "match/weapons/gun.h"

namespace Zorvan3D::inline Tools {

namespace {

// Chests, loot and crafting ask for a kind and a star count, and silently give nothing when there is no such item.
template <class Item, class Kind>
void CheckCatalogue(engine::Content& content, std::string_view folder, int (Item::*id)() const,
                    Kind (Item::*kind)() const, int (Item::*stars)() const) {
    UniqueIds<int> ids;
    // Holds pairs, because a kind at 2 stars and another kind at 3 do not make up for either one
    // at the other count.
    std::set<std::pair<Kind, int>> present;
    for (const engine::Ref<Item>& item : content.LoadAssets<Item>()) {
        ids.Claim(std::invoke(id, *item), ReportOn(content, *item));
        present.emplace(std::invoke(kind, *item), std::invoke(stars, *item));
    }
    for (const Kind wanted : engine::ValuesOf<Kind>()) {
        // Stars run from 1 up to and including MAX_STARS, and each missing pair gets its own
        // message.
        for (int count = 1; count <= MAX_STARS; ++count) {
            ReportOnFolder(content, folder)
                .Require(present.contains({wanted, count}),
                         engine::Format("there is no {} of {} stars", wanted, count));
        }
    }
}

// The hero silently leaves a slot empty when its template is no weapon, and aims over cover by the kind alone.
void CheckTemplate(const Zorvan3D_WeaponConfigurations& weapon, const engine::Report& report) {
    const auto prefab = weapon.PrefabOfThisWeapon();
    if (weapon.WeaponKind() == WeaponKind::Explosive) {
        report.Require(prefab && prefab->GetComponent<Zorvan3D_GrenadeBag>(),
                       "its template needs a Zorvan3D_GrenadeBag");
    } else {
        report.Require(prefab && prefab->GetComponent<Zorvan3D_Gun>(), "its template needs a Zorvan3D_Gun");
    }
}

void CheckWeapons(engine::Content& content) {
    using Weapon = Zorvan3D_WeaponConfigurations;
    CheckCatalogue(content, "config/weapons", &Weapon::ConfigID, &Weapon::WeaponKind, &Weapon::AmountStars);
    for (const auto& weapon : content.LoadAssets<Weapon>()) CheckTemplate(*weapon, ReportOn(content, *weapon));
    for (const auto& salvage : content.LoadAssets<Zorvan3D_DefaultResourceFromSalvageWeaponSO>()) {
        for (const auto& weapon : content.LoadAssets<Weapon>()) {
            // Each salvage table must cover each weapon by itself; what another table pays does
            // not count.
            const bool pays = !salvage->GetListDefaultResouces(weapon->WeaponKind(), weapon->AmountStars()).empty();
            ReportOn(content, *salvage).Require(pays, engine::Format("salvaging {} pays nothing", weapon->AssetName()));
        }
    }
}

// The weapon's popup charges only the costs that it has rows for, so a longer list would make the rest free.
void CheckUpgradeCosts(engine::Content& content) {
    const auto home = content.BuildScene("HomeScreen");
    const auto detail =
        home ? home->GetComponentInChildren<Zorvan3D_WeaponDetailPopupUI>(engine::Inactive::Include) : nullptr;
    if (!detail) return;
    const std::size_t rows = detail->UpgradeCostRows();
    for (const auto& weapon : content.LoadAssets<Zorvan3D_WeaponConfigurations>()) {
        // The level is the one upgraded from, so the maximum itself has no cost to look up: a
        // maximum of 3 checks levels 0, 1 and 2.
        for (int level = 0; level < weapon->GetMaxUpgradeLevel(); ++level) {
            const std::size_t costs = weapon->GetCurrenciesInfoForUpgrade(level).size();
            if (costs <= rows) continue;
            ReportOn(content, *weapon)
                .Require(false, engine::Format("its upgrade from level {} costs {} currencies, and the weapon's popup "
                                               "shows and charges only {}",
                                               level, costs, rows));
            // One report for each weapon is enough: with 3 rows, costs of 2, 4 and 5 currencies
            // are reported once, for level 1.
            break;
        }
    }
}

void CheckGears(engine::Content& content) {
    using Gear = Zorvan3D_GearConfigurations;
    CheckCatalogue(content, "config/gears", &Gear::GearConfigsID, &Gear::GearKind, &Gear::GearStar);
}

const AuthoringRule WEAPONS("weapons", CheckWeapons);
const AuthoringRule GEARS("gears", CheckGears);
const AuthoringRule UPGRADE_COSTS("upgrade costs", CheckUpgradeCosts);

}  // namespace

}  // namespace Zorvan3D::inline Tools
