#include <set>

#include "core/items/item_rolls.h"
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using Registries = ProfileTest;

TEST_F(Registries, ANewWeaponHasOneDistinctBonusForEachStarAndRollsWithinItsLimits) {
    for (const auto kind : engine::ValuesOf<WeaponKind>()) {
        for (int stars = 1; stars <= MAX_STARS; ++stars) {
            const std::string id = NewWeapon(stars, kind);
            ASSERT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(_[0-9a-f]{4}){3}_[0-9a-f]{12}"));
            const Zorvan3D_WeaponInfo weapon = Weapons().GetWeaponInfo(id);
            EXPECT_EQ(weapon.WeaponConfiguration()->WeaponKind(), kind);

            std::set<int> bonuses;
            for (const AbilityBonus& bonus : Weapons().GetCollectionsForBonusAbilitiesOfWeapon(weapon)) {
                bonuses.insert(bonus.AblityBonusID());
                EXPECT_LT(Saved().TryToGetRarityOfWeaponAbilityBonus(bonus.AblityBonusID(), id).value(), stars);
            }
            EXPECT_EQ(Count(bonuses), stars);

            const auto rolls = Saved().GetAllowanceOfWeaponAttributes(id).value();
            const auto& limits = weapon.WeaponConfiguration()->GetAllowanceWeaponAttributes();
            EXPECT_GT(rolls.allowanceDamage, 0.f);
            EXPECT_LE(rolls.allowanceDamage, limits.AllowanceDamage());
            EXPECT_LE(rolls.allowanceCritChange, limits.AllowanceCritChange());
            EXPECT_LE(rolls.allowanceExplosionRadius, limits.AllowanceExplosionRadius());
        }
    }
}

TEST_F(Registries, ANewGearHasItsBonusesAndOnlyAGadgetHasSpecialRolls) {
    const int bonusesByStars[] = {0, 2, 2, 3, 3, 4};
    for (const auto kind : engine::ValuesOf<GearKind>()) {
        for (int stars = 1; stars <= MAX_STARS; ++stars) {
            const std::string id = NewGear(stars, kind);
            const int count = bonusesByStars[stars];
            EXPECT_TRUE(Saved().TryToGetAbilityBonusIDOfGear(count - 1, id));
            EXPECT_FALSE(Saved().TryToGetAbilityBonusIDOfGear(count, id));
            EXPECT_EQ(Count(Gears().GetCollectionsForBonusAbilitiesOfgear(Gears().GetGearInfo(id))),
                      std::min(count, stars));
            EXPECT_TRUE(Saved().GetAllowanceOfGearAttributes(id) && Saved().IsNewGear(id));
            EXPECT_EQ(Saved().GetAllowanceOfGearSpecialAttributes(id).has_value(), kind == GearKind::Gadget);
        }
    }
}

TEST_F(Registries, BonusesEndWithTheirPool) {
    std::vector<int> drawn;
    ItemRolls::Bonuses(std::vector{7, 8}, 3, 3, [&](int, int bonus, int) { drawn.push_back(bonus); });
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(7, 8));
}

TEST_F(Registries, ARebuildListsOnlyWhatIsOwnedAndKnownAndErasesNothing) {
    const std::string first = NewWeapon(1);
    const std::string retired = NewWeapon(1);
    const std::string last = NewWeapon(2);
    Saved().UpdateConfigurationIDForWeapon("forged", Saved().GetConfigurationIDForWeapon(first));
    Saved().UpdateConfigurationIDForWeapon(retired, -1);
    mStore.SetText("list_owned_weapons", engine::Join({first, "forged", "", retired, last, first}, "|"));
    const std::string forgedGear = NewGear(1);
    mStore.SetInt(Save::GetKeyForOwnershipStatusOfGear(forgedGear), 1);
    Relaunch();

    EXPECT_THAT(Weapons().GetCollectionOwnedWeapons(),
                testing::ElementsAre(Weapons().GetWeaponInfo(first), Weapons().GetWeaponInfo(last)));
    EXPECT_TRUE(Saved().HasOwnedWeapon(retired));
    EXPECT_THAT(Gears().CollectionOwnedGears(), testing::IsEmpty());
}

TEST_F(Registries, AGadgetWithoutSpecialRollsGetsThemOnce) {
    const std::string key = Save::GetKeyForAllowanceOfGearSpecialAttributes(NewGear(3, GearKind::Gadget));
    mStore.Delete(key);
    Relaunch();
    const std::string rolls = mStore.GetText(key);
    EXPECT_NE(rolls, "");
    Gears().InitGears();
    EXPECT_EQ(mStore.GetText(key), rolls);
    EXPECT_EQ(Gears().CollectionOwnedGears().size(), 1u);
}

TEST_F(Registries, RandomPicksCoverWhatFitsAndNothingElse) {
    const int excluded = Weapons().GetRandomWeaponSO_BasedOnStar(5)->ConfigID();
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(Weapons().GetRandomWeaponSO_BasedOnStar(5, excluded)->ConfigID());
    EXPECT_EQ(picked.size(), 5u);
    EXPECT_FALSE(picked.contains(excluded));

    EXPECT_EQ(NewWeapon(6), "");
    EXPECT_EQ(NewGear(6), "");
    EXPECT_THAT(mStore.All(), testing::IsEmpty());
    EXPECT_TRUE(Saved().HasOwnedGear(Gears().SetupForGearJustOwned()));
}

}  // namespace

}  // namespace Zorvan3D
