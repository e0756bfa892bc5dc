/*
 * Rebuilds the list of owned gears from the save on the first frame, and makes new gears by random
 * draws. A new gear passes through StoreGearDataAfterJustOwned, which writes its rolls, bonuses,
 * model and ownership to the save under a fresh id and adds it to the list in memory. The list
 * holds just the id and the model, so bonuses are read back from the save when asked for. The
 * remaining look-ups go to the catalogue and to the descriptive data.
 */
#include "core/items/gear_manager.h"

#include "core/items/item_rolls.h"
#include "core/utils/chance.h"
#include "core/utils/managers.h"
#include "engine/base/log.h"

namespace Zorvan3D::inline Manager {

namespace {

using ConfigurationRef = Zorvan3D_GearManager::ConfigurationRef;
using ItemRolls::Allowance;
using Zorvan3D_GameUtils::IsValidForGearInfo;
using Zorvan3D_GameUtils::SaveAndLoadDataManager;

// Each parameter is drawn on its own between zero and its limit, so with limits of 10, 4 and 0 the
// last is always 0 whatever the others give.
AllowanceOfGearAttributes RollAllowances(const AllowanceOfGearAttributes& largest) {
    return {Allowance(largest.allowanceParam_0), Allowance(largest.allowanceParam_1),
            Allowance(largest.allowanceParam_2)};
}

AllowanceOfGearSpecialAttributes RollAllowances(const AllowanceOfGearSpecialAttributes& largest) {
    return {Allowance(largest.allowanceParam_0), Allowance(largest.allowanceParam_1),
            Allowance(largest.allowanceParam_2), Allowance(largest.allowanceParam_3)};
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_GearManager);

void Zorvan3D_GearManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gearDescribeData, _gearAbilityBonusConfigurations, _listGearConfigurations);
    // These two references are dereferenced later without a test. The list of models is not named
    // here, as its look-ups skip empty entries and answer an empty list with an empty reference.
    fields.Need(_gearDescribeData, _gearAbilityBonusConfigurations);
}

// An id that the save no longer counts as owned is passed over. A model that is not found comes
// back empty, and both calls that receive it below turn it away.
void Zorvan3D_GearManager::InitGears() {
    const auto save = SaveAndLoadDataManager();
    for (const std::string& gearID : save->GetListOwnedGears()) {
        if (!save->HasOwnedGear(gearID)) continue;
        const ConfigurationRef configuration = GetGearConfiguration(save->GetConfigurationIDForGear(gearID));
        AddElementIntoCollectionOwnedGears(gearID, configuration);
        // Fills in a stored gadget that has no special rolls yet. The test keeps existing rolls
        // from being drawn afresh at each start.
        if (!HasSetupSpecialAttributesForGear(gearID)) SetSpecialAttributesForGear(gearID, configuration);
    }
}

Zorvan3D_GearInfo Zorvan3D_GearManager::GetGearInfo(const std::string& gearID) const {
    return OrZero(FindBy(mCollectionOwnedGears, &Zorvan3D_GearInfo::GearID, gearID));
}

void Zorvan3D_GearManager::AddElementIntoCollectionOwnedGears(const std::string& gearID,
                                                              ConfigurationRef configuration) {
    const Zorvan3D_GearInfo gear(gearID, configuration);
    // The second test keeps an id from being listed twice, so adding a gear that is already there
    // changes nothing. It relies on GetGearInfo giving an invalid gear for an unknown id.
    if (IsValidForGearInfo(gear) && !IsValidForGearInfo(GetGearInfo(gearID))) mCollectionOwnedGears.push_back(gear);
}

// The id is taken by value because erase_if moves elements while it compares; a reference to an id
// inside the list could change halfway through.
void Zorvan3D_GearManager::RemoveElementFromCollectionOwnedGears(std::string gearID) {
    std::erase_if(mCollectionOwnedGears, [&](const auto& gear) { return gear.GearID() == gearID; });
}

std::string Zorvan3D_GearManager::SetupForGearJustOwned() {
    return StoreGearDataAfterJustOwned(
        ItemRolls::Configuration(_listGearConfigurations, [](const auto&) { return true; }));
}

std::vector<ConfigurationRef> Zorvan3D_GearManager::GrantNewGears(int stars, int count) {
    std::vector<ConfigurationRef> granted;
    // The kind is drawn anew on each pass, so a failed draw ends only that pass and the next may
    // succeed. With a count of 3 and one failure, two models are returned.
    for (int made = 0; made < count; ++made) {
        const GearKind kind = Zorvan3D_GameUtils::GetRandomGearKind();
        const ConfigurationRef gear = GetGearConfigurationBasedOnGearStarAndGearKind(stars, kind);
        if (!gear) {
            engine::LogError("the catalogue holds no {} of {} stars to grant", kind, stars);
            continue;
        }
        SetupForGearJustOwned(gear);
        granted.push_back(gear);
    }
    return granted;
}

std::string Zorvan3D_GearManager::StoreGearDataAfterJustOwned(ConfigurationRef configuration) {
    // A draw that found no model grants nothing.
    if (!configuration) return "";
    const auto save = SaveAndLoadDataManager();

    // All that follows is stored under this id, so it is made first.
    const std::string gearID = ItemRolls::NewID();
    save->UpdateAllowanceOfGearAttributes(gearID, RollAllowances(configuration->GetAllowanceOfGearAttributes()));
    SetSpecialAttributesForGear(gearID, configuration);
    // The bonuses are rolled from a temporary gear, so this step does not need the gear to be
    // listed yet.
    if (!HasSetuppedBonusAbilitiesForThisGear(gearID)) SetupAbilityBonusForGear({gearID, configuration});
    AddElementIntoCollectionOwnedGears(gearID, configuration);
    save->UpdateConfigurationIDForGear(gearID, configuration->GearConfigsID());
    // InitGears lists only ids that pass the ownership test, so ownership is written after the
    // rolls and the model it will look up.
    save->UpdateOwnershipStatusForGear(gearID, save->GetSecurityCompareValueInRuntimeFor_OwnGear());
    save->UpdateFlagStatusOfNewGear(true, gearID);
    return gearID;
}

// Other kinds return without a write, so callers need not test the kind first.
void Zorvan3D_GearManager::SetSpecialAttributesForGear(const std::string& gearID, ConfigurationRef configuration) {
    // A stored gear whose model has left the catalogue is not rolled.
    if (!configuration || configuration->GearKind() != GearKind::Gadget) return;
    const auto rolls = RollAllowances(configuration->GetAllowanceOfGearSpecialAttributes());
    SaveAndLoadDataManager()->UpdateAllowanceOfGearSpecialAttributes(gearID, rolls);
}

bool Zorvan3D_GearManager::HasSetupSpecialAttributesForGear(const std::string& gearID) const {
    return SaveAndLoadDataManager()->HasSetupSpecialAttributesForGear(gearID);
}

void Zorvan3D_GearManager::SetupAbilityBonusForGear(const Zorvan3D_GearInfo& gear) {
    if (!IsValidForGearInfo(gear)) return;
    const auto save = SaveAndLoadDataManager();

    const int stars = gear.GearConfigurations()->GearStar();
    // Whole-number division makes the count grow at every second star: 1 and 2 stars give 2
    // bonuses, 3 and 4 give 3, and 5 give 4.
    const int count = (stars + 1) / 2 + 1;
    const GearKind kind = gear.GearConfigurations()->GearKind();
    // The rarity is stored by bonus id and not by order. That works because a drawn bonus leaves
    // the pool and cannot be drawn again for the same gear.
    const auto keep = [&](int order, const GearAB& bonus, int rarity) {
        save->UpdateAbilityBonusIDForGear(order, stars, bonus.GearAblityBonusID(), gear.GearID(), false);
        save->UpdateRarityOfGearAbilityBonus(bonus.GearAblityBonusID(), rarity, gear.GearID(), false);
    };
    // The pool is passed by value, so the draws use up a copy and leave the catalogue whole. A
    // pool smaller than the count yields fewer bonuses.
    ItemRolls::Bonuses(_gearAbilityBonusConfigurations->GetListBonusAbilitiesForEachGearKind(kind), count, stars, keep);
}

bool Zorvan3D_GearManager::HasSetuppedBonusAbilitiesForThisGear(const std::string& gearID) const {
    // Orders are handed out from 0 upwards, so a gear with any rolled bonus has one at order 0.
    return SaveAndLoadDataManager()->TryToGetAbilityBonusIDOfGear(0, gearID).has_value();
}

std::vector<GearAB> Zorvan3D_GearManager::GetCollectionsForBonusAbilitiesOfgear(const Zorvan3D_GearInfo& gear) const {
    if (!IsValidForGearInfo(gear)) return {};
    const auto save = SaveAndLoadDataManager();

    std::vector<GearAB> bonuses;
    // Reads orders 0 to stars - 1. A one-star gear has orders 0 and 1 stored but gives only order
    // 0, while a five-star gear has at most orders 0 to 3, and the empty order 4 is skipped.
    for (int order = 0; order < gear.GearConfigurations()->GearStar(); ++order) {
        const auto bonusID = save->TryToGetAbilityBonusIDOfGear(order, gear.GearID());
        if (bonusID) bonuses.push_back(GetAbilityBonusForGear(*bonusID));
    }
    return bonuses;
}

ConfigurationRef Zorvan3D_GearManager::GetGearConfiguration(int configurationID) const {
    const auto hasID = [&](ConfigurationRef entry) { return entry && entry->GearConfigsID() == configurationID; };
    return OrZero(FindIf(_listGearConfigurations, hasID));
}

// Two calls with the same arguments may give different models. The result is empty when none fits,
// which GrantNewGears tests for.
ConfigurationRef Zorvan3D_GearManager::GetGearConfigurationBasedOnGearStarAndGearKind(int stars, GearKind kind) const {
    return ItemRolls::Configuration(_listGearConfigurations, [&](const auto& entry) {
        return entry.GearStar() == stars && entry.GearKind() == kind;
    });
}

const GearAB& Zorvan3D_GearManager::GetAbilityBonusForGear(int bonusID) const {
    return _gearAbilityBonusConfigurations->GetGearAilityBonus(bonusID);
}

const GearAB& Zorvan3D_GearManager::GetAbilityBonusForGear(GearAbilityType type,
                                                           GearConditionToAffectForAbility condition) const {
    return _gearAbilityBonusConfigurations->GetGearAilityBonus(type, condition);
}

// This and the look-ups below read through Descriptions(), which dereferences its reference
// untested, so they must not be called before the fields are filled.
const Zorvan3D_GearManager::Sprites& Zorvan3D_GearManager::GetListIconForGearStatic(GearKind kind) const {
    return Descriptions().GetListIconForGearStatic(kind);
}

const Zorvan3D_GearManager::Sprites& Zorvan3D_GearManager::GetListIconForGearSpecialAttribute(GearKind kind) const {
    return Descriptions().GetListIconForSpecialAttributesOfGear(kind);
}

engine::Ref<engine::Sprite> Zorvan3D_GearManager::GetSpriteBonusAbilityIcon(GearAbilityType type) const {
    return Descriptions().GetGearAbilityIcon(type);
}

engine::Ref<engine::Sprite> Zorvan3D_GearManager::GetFrameSpriteOfGearBasedOnAmountStars(int stars) const {
    return Descriptions().GetFrameSprite(stars);
}

std::vector<std::string> Zorvan3D_GearManager::GetNameOfGearStaticAttribute(GearKind kind) const {
    return Descriptions().GetNameOfGearStaticAttribute(kind);
}

std::vector<std::string> Zorvan3D_GearManager::GetNameOfGearSpecialAttributes(GearKind kind) const {
    return Descriptions().GetNameOfGearSpecialAttribute(kind);
}

std::vector<std::string> Zorvan3D_GearManager::GetGetDesriptionOfGearAbilities() const {
    return Descriptions().GetGetDesriptionOfGearAbilities();
}

}  // namespace Zorvan3D::inline Manager
