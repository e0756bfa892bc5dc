/*
 * Checks the lookups that turn gear data into numbers and names: attribute values with their
 * allowances, attribute names, combat power weights and ability bonuses. Most data is sketched
 * inline with some fields left out, so that the expected lists show what a missing field, an
 * unlisted kind or an index out of range gives. Such lookups answer with a neutral value or an
 * empty list instead of failing, and the neutral value differs between tables.
 */
#include "core/config/gears/gear_configurations.h"

#include "core/config/gears/gear_ability_bonus_configurations.h"
#include "core/config/gears/gear_describe_data.h"
#include "core/utils/ability_values.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using testing::ElementsAre;
using Gears = ConfigTest;

TEST_F(Gears, OnlyAGadgetHasSpecialParametersAndItsFireRateIsNeverRolled) {
    const auto gear = Sketch<Zorvan3D_GearConfigurations>(R"(
_gearKind: Gadget
_headAttributes: {_bonusHPRatio: 1, _bonusRatioForHPItem: 3, _bonusHPRatioAllowance: 0.9}
_gadgetAttributes: {_bonusMagnetRangeAllowance: 0.5, _damage: 20, _attackRange: 6, _followRange: 2,
                    _multiShotsInAWave: 3, _waitDurationsForNextShotWave: 1, _waitDurationsForNextShot: 0.1,
                    _damageAllowance: 0.1, _attackRangeAllowance: 0.2, _followRangeAllowance: 0.3})");
    std::vector<float> specials, allowances;
    // Starts one below the first parameter and ends one past the last, so the first and last
    // elements of both lists are the out-of-range answers.
    for (int index = -1; index <= GEAR_SPECIAL_PARAMS; ++index) {
        specials.push_back(gear->GetGearSpecialAttributeValue(GearKind::Gadget, index));
        allowances.push_back(gear->GetAllowanceOfGearSpecialAttributes().GetAllowance(index));
        EXPECT_EQ(gear->GetGearSpecialAttributeValue(GearKind::Head, index), 0.f);
    }
    // The fire rate, 150, is worked out in shots per minute: a wave of 3 shots takes 1 second plus
    // two gaps of 0.1, and 3 / 1.2 * 60 = 150. Its allowance below is 0 because it has none of its
    // own.
    EXPECT_THAT(specials, ElementsAre(0, 20, 6, 150, 2, 0));
    EXPECT_THAT(allowances, ElementsAre(0, 0.1f, 0.2f, 0, 0.3f, 0));
    EXPECT_EQ(gear->GetGearStaticAttributeValue(GearKind::Head, 2), 3.f);
    // Values are looked up by the kind passed in, but allowances follow the gear's own kind. This
    // gear is a Gadget, so the 0.9 written for the head is ignored and only the magnet range
    // allowance shows, at index 2.
    EXPECT_EQ(gear->GetAllowanceOfGearAttributes().GetAllowance(0), 0.f);
    EXPECT_EQ(gear->GetAllowanceOfGearAttributes().GetAllowance(2), 0.5f);
}

TEST_F(Gears, EachKindHasItsOwnRunOfNamesAndAShortTableGivesNone) {
    Author("tables/gear_static_attributes.csv", "StaticAttribute_Eng\na\nb\nc\nd\ne\nf\ng\nh");
    const auto descriptions = Load<Zorvan3D_GearDescribeData>("items/gear_descriptions");
    // Each kind takes three consecutive names, and Body's run begins at the fourth. The eight
    // names do not fill the run of Wrist, which gets an empty list.
    EXPECT_THAT(descriptions->GetNameOfGearStaticAttribute(GearKind::Body), ElementsAre("d", "e", "f"));
    EXPECT_THAT(descriptions->GetNameOfGearStaticAttribute(GearKind::Wrist), testing::IsEmpty());
    EXPECT_THAT(descriptions->GetNameOfGearSpecialAttribute(GearKind::Gadget),
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::Ne(""))));
    EXPECT_TRUE(descriptions->GetFrameSprite(5));
    EXPECT_FALSE(descriptions->GetFrameSprite(6));
}

// A weight past the parameters is 1, not 0; a kind listed twice weighs by its first entry, and one not listed weighs 0.
TEST_F(Gears, TheWeightsOfAKindAreItsFirstEntrysAndOnePastThemIsOne) {
    const auto weights = Sketch<Zorvan3D_RatioCombatPowerConfigurations>(R"(
_listGearStaticRatioCP:
  - {_gearKind: Body, _ratioCPForParam_0: 2, _ratioCPForParam_2: 4}
  - {_gearKind: Body, _ratioCPForParam_0: 9}
_listGearSpecialRatioCP: [{_gearKind: Gadget, _ratioCPForParam_3: 5, _ratioCPForMultiParams: 6}])");
    const auto& body = weights->GetGearRatioCPFromStaticAttributes(GearKind::Body);
    std::vector<float> statics, specials;
    for (int index = -1; index <= GEAR_SPECIAL_PARAMS; ++index) {
        statics.push_back(body.GetRatioCP(index));
        specials.push_back(weights->GetGearRatioCPFromSpecialAttributes(GearKind::Gadget).GetRatioCP(index));
    }
    // A parameter left out of a listed entry weighs 0, whereas an index outside the parameters
    // weighs 1. Static attributes have three parameters and special ones four, so index 3 is
    // already outside here but still reads 5 in the next list.
    EXPECT_THAT(statics, ElementsAre(1, 2, 0, 4, 1, 1));
    EXPECT_THAT(specials, ElementsAre(1, 0, 0, 0, 5, 1));
    EXPECT_EQ(weights->GetGearRatioCPFromSpecialAttributes(GearKind::Gadget).RatioCPForMultiParams(), 6.f);
    EXPECT_EQ(weights->GetGearRatioCPFromStaticAttributes(GearKind::Head).GetRatioCP(0), 0.f);
    EXPECT_EQ(weights->GetGearRatioCPFromSpecialAttributes(GearKind::Head).RatioCPForMultiParams(), 0.f);
}

TEST_F(Gears, ABonusCountsOnlyOnTheKindsThatItAppliesTo) {
    const auto catalogue = Sketch<Zorvan_GearAbilityBonusConfigurations>(R"(
_listGearBonusAbilities:
  - _gearAblityBonusID: 4
    _gearAbilityType: Healing
    _gearConditionToAffectForAbility: KilledAnyEnemy
    _listGearAbilityValue: [{_baseValue: 0.5, _isUsedForHead: true}, {_baseValue: 0.75, _isUsedForWrist: true}])");
    // The first argument is a zero-based index into the ability's values, so 1 picks the 0.75 that
    // counts for Wrist alone.
    const GearABValue& value =
        catalogue->GetGearAbilityValue(1, GearAbilityType::Healing, GearConditionToAffectForAbility::KilledAnyEnemy);
    EXPECT_EQ(Zorvan3D_GameUtils::GetBonusValueFromAbilityBonus_ForGear(GearKind::Wrist, value), 0.75f);
    EXPECT_EQ(Zorvan3D_GameUtils::GetBonusValueFromAbilityBonus_ForGear(GearKind::Head, value), 0.f);
    // Ability 4 has two values; index 2 is past them and gives a value of 0.
    EXPECT_EQ(catalogue->GetGearAbilityValue(2, 4).BaseValue(), 0.f);
    EXPECT_EQ(catalogue->GetListBonusAbilitiesForEachGearKind(GearKind::Head).size(), 1);
    // The listing goes by the first value of an ability, so this one is listed for Head but not
    // for Wrist, although its second value applies there.
    EXPECT_TRUE(catalogue->GetListBonusAbilitiesForEachGearKind(GearKind::Wrist).empty());
}

}  // namespace
