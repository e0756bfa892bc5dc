/*
 * Lists and checks the fields of a gear model, and reads its numbers by kind and by index.
 * GetGearAttributes picks one of the four blocks, and the other readers see that block only
 * through IGearAttributes. The attribute and ratio lookups take the kind from the caller, while
 * the allowance getters use the model's own.
 */
#include "core/config/gears/gear_configurations.h"

#include <array>

#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_GearConfigurations);

void Zorvan3D_GearConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gearConfigsID, _gearKind, _gearName, _prefabGearInGameplay, _prefabGear, _gearIcon,
                  _gearStar, _ratioCombatPowerConfigurations, _headAttributes, _bodyAttributes, _wristAttributes,
                  _gadgetAttributes);
    // Every gear shows, and is scored, on the gear screens; only a gadget is seen in a level too, as its drone (see
    // Check).
    fields.Need(_prefabGear, _gearIcon, _ratioCombatPowerConfigurations);
}

void Zorvan3D_GearConfigurations::Check(const engine::Report& report) const {
    report.Require(_gearConfigsID != 0, "'_gearConfigsID' must not be 0, which is what an unreadable save gives");
    report.Require(IsStarCount(_gearStar), "'_gearStar' must be from 1 to 5");
    // Only the block of the model's own kind is checked, so the other three may stay blank.
    const IGearAttributes& block = GetGearAttributes(_gearKind);
    report.Require(!block.GetListCurrenciesInfoForSell().empty() && !block.GetListCurrenciesInfoForCraft().empty(),
                   "the block of a gear's own kind needs a price for selling and one for crafting");
    // This reads as an implication: head, body and wrist gear pass at once, and a gadget passes
    // only with its prefab linked.
    report.Require(_gearKind != GearKind::Gadget || _prefabGearInGameplay,
                   "a gadget needs '_prefabGearInGameplay', the drone that it brings into a level");
}

const IGearAttributes& Zorvan3D_GearConfigurations::GetGearAttributes(Zorvan3D::GearKind gearKind) const {
    switch (gearKind) {
        case GearKind::Head:
            return _headAttributes;
        case GearKind::Body:
            return _bodyAttributes;
        case GearKind::Wrist:
            return _wristAttributes;
        case GearKind::Gadget:
            return _gadgetAttributes;
    }
    // This is reached only by a kind outside the four cases. IGearAttributes is abstract, so a
    // blank head block stands in for it and gives zeros.
    return OrZero<HeadAttributes>(nullptr);
}

float Zorvan3D_GearConfigurations::GetGearStaticAttributeValue(const IGearAttributes& block, int index) {
    // The place in this array is the parameter's index: for a wrist block, index 1 gives
    // _bonusARAndSMGDamage. The order must stay that of the allowances.
    return ValueAt(std::array{block.GetValueOfParam_0(), block.GetValueOfParam_1(), block.GetValueOfParam_2()}, index);
}

float Zorvan3D_GearConfigurations::GetGearSpecialAttributeValue(const IGearAttributes& block, int index) {
    // Head, body and wrist blocks keep the base getters here, so they give 0 at each index.
    const std::array values{block.GetValueOfSpecialParam_0(), block.GetValueOfSpecialParam_1(),
                            block.GetValueOfSpecialParam_2(), block.GetValueOfSpecialParam_3()};
    return ValueAt(values, index);
}

AllowanceOfGearAttributes Zorvan3D_GearConfigurations::GetAllowanceOfGearAttributes() const {
    const IGearAttributes& block = GetGearAttributes(_gearKind);
    // The struct is filled by position, so these must follow the order of allowanceParam_0 to
    // allowanceParam_2.
    return {block.GetAllowanceOfParam_0(), block.GetAllowanceOfParam_1(), block.GetAllowanceOfParam_2()};
}

AllowanceOfGearSpecialAttributes Zorvan3D_GearConfigurations::GetAllowanceOfGearSpecialAttributes() const {
    const IGearAttributes& block = GetGearAttributes(_gearKind);
    // The third allowance is 0 for every kind, because its getter is not virtual and no block can
    // change it.
    return {block.GetAllowanceOfSpecialParam_0(), block.GetAllowanceOfSpecialParam_1(),
            block.GetAllowanceOfSpecialParam_2(), block.GetAllowanceOfSpecialParam_3()};
}

GearRatioCPFromStaticAttributes Zorvan3D_GearConfigurations::GetGearRatioCPFromStaticAttributes(
    Zorvan3D::GearKind gearKind) const {
    return _ratioCombatPowerConfigurations->GetGearRatioCPFromStaticAttributes(gearKind);
}

GearRatioCPFromSpecialAttributes Zorvan3D_GearConfigurations::GetGearRatioCPFromSpecialAttributes(
    Zorvan3D::GearKind gearKind) const {
    return _ratioCombatPowerConfigurations->GetGearRatioCPFromSpecialAttributes(gearKind);
}

}  // namespace Zorvan3D::inline Configuration
