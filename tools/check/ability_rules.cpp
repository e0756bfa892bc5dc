/*
 * Checks the authored abilities of weapons, gears and heroes for entries that a player would see
 * but that do nothing, or that lack an icon or a description. Each of the three checks loads its
 * catalogue with the icons and texts that belong to it, walks the entries, and passes each ability
 * to CheckAbility, which asks ActsInPlay about its type and condition. The weapon and gear checks
 * also want enough bonuses for each kind. Problems are reported against the asset at hand and the
 * walk goes on, so one run lists them all.
 */
#include "check/acting_abilities.h"
#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/config/gears/gear_ability_bonus_configurations.h"
#include "core/config/gears/gear_describe_data.h"
#include "core/config/heroes/hero_configurations.h"
#include "core/config/heroes/hero_describe_data.h"
#include "core/config/weapons/weapon_bonus_ability_configurations.h"
#include "core/tables/text_table.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr int LEAST_BONUSES_FOR_A_WEAPON = 5;
constexpr int LEAST_BONUSES_FOR_A_GEAR = 4;

// The enum types of the two arguments choose the overload of ActsInPlay, so one template serves
// weapons, gears and heroes. The three requirements are independent: one ability can give up to
// three messages.
template <class Type, class Condition>
void CheckAbility(const engine::Report& report, Type type, Condition condition, bool hasIcon, bool hasText) {
    const std::string name = engine::Format("{} under {}", type, condition);
    report.Require(ActsInPlay(type, condition), name + " does nothing in a level");
    report.Require(hasIcon, name + " has no icon");
    report.Require(hasText, name + " has no description");
}

void CheckWeaponBonuses(engine::Content& content) {
    const auto catalogue = content.LoadAsset<Zorvan3D_WeaponBonusAbilityConfigurations>("items/weapon_bonuses");
    const auto icons = content.LoadAsset<Zorvan3D_WeaponBonusAbilityIconConfigurations>("items/weapon_bonus_icons");
    const TextTable texts(content.LoadAsset<engine::TextAsset>("weapon_bonuses"));
    // Without either asset the whole check ends here, the minimum for each weapon kind included.
    if (!catalogue || !icons) return;

    const engine::Report report = ReportOn(content, *catalogue);
    UniqueIds<int> ids;
    for (const AbilityBonus& bonus : catalogue->ListBonusAbilities()) {
        // The id is also the key to the description below, so two bonuses with the same id would
        // show the same text.
        ids.Claim(bonus.AblityBonusID(), report);
        report.Require(bonus.AblityBonusID() > 0, "the ids of weapon bonuses count from 1");
        report.Require(Count(bonus.ListAbilityValue()) == MAX_STARS, "a bonus needs a value for each of five rarities");
        // Bonus 7 is looked up as G7 in the ID column, and its English text is taken from InfoEN.
        const std::string text = texts.LookUp("ID", engine::Format("G{}", bonus.AblityBonusID()), "InfoEN");
        CheckAbility(report, bonus.AbilityType(), bonus.ConditionToAffectForAbility(),
                     bool(icons->GetWeaponAbilityIcon(bonus.AbilityType())), !text.empty());
    }
    // Asked of each kind in the enum, not just of those that the bonuses mention, so a newly added
    // weapon kind is reported until enough bonuses apply to it.
    for (const WeaponKind kind : engine::ValuesOf<WeaponKind>()) {
        report.Require(Count(catalogue->GetListBonusAbilitiesForEachWeaponKind(kind)) >= LEAST_BONUSES_FOR_A_WEAPON,
                       engine::Format("too few bonuses apply to {}", kind));
    }
}

void CheckGearBonuses(engine::Content& content) {
    const auto catalogue = content.LoadAsset<Zorvan_GearAbilityBonusConfigurations>("items/gear_bonuses");
    const auto descriptions = content.LoadAsset<Zorvan3D_GearDescribeData>("items/gear_descriptions");
    if (!catalogue || !descriptions) return;

    const engine::Report report = ReportOn(content, *catalogue);
    // Unlike the weapons' table, this is a plain list in which a bonus's id is the index of its
    // text, so inserting or moving an entry gives other bonuses the wrong description.
    const std::vector<std::string> texts = descriptions->GetGetDesriptionOfGearAbilities();
    UniqueIds<int> ids;
    for (const GearAB& bonus : catalogue->ListGearBonusAbilities()) {
        ids.Claim(bonus.GearAblityBonusID(), report);
        // Rarities count from 0 here, so with five of them this reads index 4, the highest; a
        // value of zero fails as well as a negative one.
        report.Require(bonus.GetGearAbilityValue(MAX_STARS - 1).BaseValue() > 0.f,
                       "a bonus needs a value for each of five rarities");
        CheckAbility(report, bonus.GearAbilityType(), bonus.GearConditionToAffectForAbility(),
                     bool(descriptions->GetGearAbilityIcon(bonus.GearAbilityType())),
                     !ValueAt(texts, bonus.GearAblityBonusID()).empty());
    }
    for (const GearKind kind : engine::ValuesOf<GearKind>()) {
        report.Require(Count(catalogue->GetListBonusAbilitiesForEachGearKind(kind)) >= LEAST_BONUSES_FOR_A_GEAR,
                       engine::Format("too few bonuses apply to {}", kind));
    }
}

// The key of an ability's description. For hero_id_1 and a toggle unlocked at level 5 it is
// hero_id_1_lv5, or hero_id_1_lv5_0 and hero_id_1_lv5_1 when the toggle offers several abilities;
// option is ignored when it does not.
std::string DescriptionID(const std::string& heroID, const TonggleHeroAB& toggle, int option) {
    const std::string id = engine::Format("{}_lv{}", heroID, toggle.UpgradeLevelToActivated());
    return toggle.HasMultiAbilitiesForTongleHeroAB() ? engine::Format("{}_{}", id, option) : id;
}

void CheckHeroes(engine::Content& content) {
    const auto icons = content.LoadAsset<Zorvan3D_HeroABIconConfigurations>("heroes/ability_icons");
    const auto texts = content.LoadAsset<Zorvan3D_HeroDescribeData>("heroes/ability_descriptions");
    if (!icons || !texts) return;

    const auto heroes = content.LoadAssets<Zorvan3D_HeroConfigurations>();
    const bool hasFirstHero = FindIf(heroes, [](const auto& hero) { return hero->HeroID() == "hero_id_1"; });
    // Reported on the folder, since a missing hero has no asset of its own to point to.
    ReportOnFolder(content, "config/heroes").Require(hasFirstHero, "there is no hero_id_1, whom every player owns");

    UniqueIds<std::string> ids;
    for (const auto& hero : heroes) {
        const engine::Report report = ReportOn(content, *hero);
        ids.Claim(hero->HeroID(), report);
        if (!hero->HeroABConfigurations()) {
            report.Error("a hero needs its abilities");
            // The toggles are read through these configurations, so this hero is left here and the
            // next one is still checked.
            continue;
        }
        for (const TonggleHeroAB& toggle : hero->HeroABConfigurations()->ListTonggleHeroA()) {
            // Asked at the highest level that the hero can reach: a toggle still locked there
            // could never be used.
            report.Require(toggle.IsUnlockedAt(hero->GetMaxUpgradeLevel()),
                           "a toggle lies beyond the hero's last level");
            // The count starts again at 0 for each toggle and follows the order of its abilities,
            // so reordering them also changes which description each one gets.
            for (int option = 0; const HeroAB& ability : toggle.ListHeroAB()) {
                const std::string text = texts->GetDescriptionEng(DescriptionID(hero->HeroID(), toggle, option++));
                CheckAbility(report, ability.HeroAbilityType(), ability.HeroConditionToAffectForAbility(),
                             bool(icons->GetHeroABIcon(ability.HeroAbilityType())), !text.empty());
            }
        }
    }
}

// Nothing here calls the checks directly: constructing these constants ties each one to its name.
const AuthoringRule WEAPON_BONUSES("weapon bonuses", CheckWeaponBonuses);
const AuthoringRule GEAR_BONUSES("gear bonuses", CheckGearBonuses);
const AuthoringRule HEROES("heroes", CheckHeroes);

}  // namespace

}  // namespace Zorvan3D::inline Tools
