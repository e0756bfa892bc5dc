/*
 * Writes a player's progress straight into the saved profile: finished tutorials, the first hero,
 * weapons and gear. Each command calls RequireManagers first, because what follows works through
 * Save::Instance and the weapon and gear managers. A weapon then passes through Equip, which makes
 * it owned and yields its ID, and a level is applied to that ID by RaiseToLevel.
 */
#include "core/utils/enumerations.h"
#include "core/utils/managers.h"
#include "core/utils/weapon_progression.h"
#include "drive/command.h"
#include "engine/scene/scene.h"

namespace Zorvan3D::inline Tools {

namespace {

using namespace Zorvan3D_GameUtils;
using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr auto FIRST_HERO = "hero_id_1";

// Before the boot, the managers are made ahead of their scene, so that the first frame finds the profile complete.
void RequireManagers() {
    // The save manager stands for the whole template here: once it exists, nothing is made a
    // second time.
    if (!Save::Instance) engine::Instantiate(engine::CurrentContent().LoadTemplate("managers/all"));
}

// No slot leaves it in the list of owned weapons.
std::string Equip(engine::Ref<Zorvan3D_WeaponConfigurations> configuration, std::optional<WeaponBackpackSlot> slot) {
    // This ID names the owned weapon in the save, and later updates need it, not the
    // configuration's id.
    const std::string weaponID = WeaponManager()->SetupForWeaponJustOwned(configuration);
    if (slot) Save::Instance->UpdateUsingWeaponForBackpackSlot(*slot, 0, weaponID, true);
    return weaponID;
}

// With the rank-ups and limit breaks that a player must have passed on the way to that level.
void RaiseToLevel(const std::string& weaponID, int level) {
    constexpr int LEVELS_PER_RANK = 10;
    // Stops at the fewest limit breaks whose next stage can hold the level. If the maxima were 50
    // after one and 100 after two, level 50 would need none and level 51 one. The loop ends only
    // if some maximum reaches the level, so the caller checks the level first.
    int limitBreaks = 0;
    while (GetMaximumLevelBasedOnLimitBreak(limitBreaks + 1) < level) ++limitBreaks;
    const int levelInStage = level - GetMaximumLevelBasedOnLimitBreak(limitBreaks);
    // Ranks passed in earlier stages, plus one for each ten levels completed before this one:
    // levels 1 to 10 of a stage add 0, and level 11 adds 1.
    const int rank = GetMaximumRankUpBasedOnLimitBreak(limitBreaks) + (levelInStage - 1) / LEVELS_PER_RANK;

    Save& save = *Save::Instance;
    save.UpdateWeaponUpgradeLevel(weaponID, level, Save::GetSecurityCompareValueInRuntimeFor_WeaponUpgradeLevel());
    save.UpdateWeaponRankingLevel(weaponID, rank, Save::GetSecurityCompareValueInRuntimeFor_WeaponRankingLevel());
    save.UpdateWeaponLimitBreakLevel(weaponID, limitBreaks,
                                     Save::GetSecurityCompareValueInRuntimeFor_WeaponLimitBreakLevel());
}

void SkipTutorials(Driver&, const Words&) {
    RequireManagers();
    Save& save = *Save::Instance;
    for (const auto tutorial : engine::ValuesOf<TutorialKind>()) save.SetTutorialStateToCompleted(tutorial);
    save.UpdateOwnershipStatusForHero(FIRST_HERO, Save::GetSecurityCompareValueInRuntimeFor_OwnHero());
    // Keeps a second run from handing out another pistol.
    if (save.HasReicevedFirstWeapon()) return;
    Equip(WeaponManager()->GetRandomWeaponSO_BasedOnStarAndKind(1, WeaponKind::Pistol), WeaponBackpackSlot::Slot_0);
    save.SetReicevingFirstWeaponStateToCompleted();
}

void Give(Driver&, const Words& words) {
    RequireManagers();
    const auto configuration = WeaponManager()->GetWeaponSO_BasedOnID(words.Int(0));
    if (!configuration) engine::Fail(engine::Format("no weapon has the configuration id {}", words.Int(0)));
    const bool isKept = words.Text(1) == "none";
    // An empty slot can mean "none" or a bad number, so isKept tells them apart below.
    const auto slot = isKept ? std::nullopt : TryToConvertIndexIntoEnum<WeaponBackpackSlot>(words.Int(1));
    if (!slot && !isKept) engine::Fail(engine::Format("a backpack has no slot {}", words.Int(1)));
    const int level = words.Count() > 2 ? words.Int(2) : 0;
    // The checks come before Equip, so that a refused command leaves no weapon in the profile.
    if (level < 0 || level > configuration->GetMaxUpgradeLevel()) {
        engine::Fail(engine::Format("that weapon's levels run from 0 to {}", configuration->GetMaxUpgradeLevel()));
    }
    RaiseToLevel(Equip(configuration, slot), level);
}

void GiveGear(Driver&, const Words& words) {
    RequireManagers();
    const auto configuration = GearManager()->GetGearConfiguration(words.Int(0));
    if (!configuration) engine::Fail(engine::Format("no gear has the configuration id {}", words.Int(0)));
    GearManager()->SetupForGearJustOwned(configuration);
}

const Command SKIP_TUTORIALS("skip-tutorials", Boot::NotNeeded, SkipTutorials);
const Command GIVE("give WEAPON_CONFIG_ID SLOT|none [LEVEL]", Boot::NotNeeded, Give);
const Command GIVE_GEAR("give-gear GEAR_CONFIG_ID", Boot::NotNeeded, GiveGear);

}  // namespace

}  // namespace Zorvan3D::inline Tools
