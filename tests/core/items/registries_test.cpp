/*
 * Checks how weapons and gears are created, saved and listed again after a restart. New items are
 * rolled at random, so the tests assert limits, counts and distinctness instead of exact rolls.
 * The save is the source from which Relaunch rebuilds the registries, and several tests alter
 * mStore in between to see what a rebuild accepts. The lists of owned items keep the order in
 * which the items were added.
 */
#include <set>

#include "core/items/item_rolls.h"
#include "engine/base/log.h"
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using Registries = ProfileTest;

TEST_F(Registries, ANewWeaponHasOneDistinctBonusForEachStarAndRollsWithinItsLimits) {
    for (const auto kind : engine::ValuesOf<WeaponKind>()) {
        for (int stars = 1; stars <= MAX_STARS; ++stars) {
            const std::string id = NewWeapon(stars, kind);
            // The shape of a GUID with underscores in place of hyphens. The registry test below
            // joins such ids with a bar, which they cannot contain.
            ASSERT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(_[0-9a-f]{4}){3}_[0-9a-f]{12}"));
            const Zorvan3D_WeaponInfo weapon = Weapons().GetWeaponInfo(id);
            EXPECT_EQ(weapon.WeaponConfiguration()->WeaponKind(), kind);

            // A set drops repeats, so its size equals the star count only if every bonus is
            // different.
            std::set<int> bonuses;
            for (const AbilityBonus& bonus : Weapons().GetCollectionsForBonusAbilitiesOfWeapon(weapon)) {
                bonuses.insert(bonus.AblityBonusID());
                // Rarity stays below the star count, so a one-star weapon can only have rarity 0.
                EXPECT_LT(Saved().TryToGetRarityOfWeaponAbilityBonus(bonus.AblityBonusID(), id).value(), stars);
            }
            EXPECT_EQ(Count(bonuses), stars);

            const auto rolls = Saved().GetAllowanceOfWeaponAttributes(id).value();
            const auto& limits = weapon.WeaponConfiguration()->GetAllowanceWeaponAttributes();
            // Damage must have a roll above zero, while the other allowances are only held to
            // their upper limit.
            EXPECT_GT(rolls.allowanceDamage, 0.f);
            EXPECT_LE(rolls.allowanceDamage, limits.AllowanceDamage());
            EXPECT_LE(rolls.allowanceCritChange, limits.AllowanceCritChange());
            EXPECT_LE(rolls.allowanceExplosionRadius, limits.AllowanceExplosionRadius());
        }
    }
}

TEST_F(Registries, ANewGearHasItsBonusesAndOnlyAGadgetHasSpecialRolls) {
    // Indexed by star count, with an unused entry at 0. A gear saves this many bonuses but lists
    // no more than it has stars: one star saves 2 and lists 1.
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
    // Asking for 3 from a pool of two must draw each bonus once and then stop, neither repeating
    // one nor looping for a third.
    ItemRolls::Bonuses(std::vector{7, 8}, 3, 3, [&](int, int bonus, int) { drawn.push_back(bonus); });
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(7, 8));
}

TEST_F(Registries, ARebuildListsOnlyWhatIsOwnedAndKnownAndErasesNothing) {
    const std::string first = NewWeapon(1);
    const std::string retired = NewWeapon(1);
    const std::string last = NewWeapon(2);
    // This id has a valid configuration but was never granted, so being in the saved list does not
    // make it owned.
    Saved().UpdateConfigurationIDForWeapon("forged", Saved().GetConfigurationIDForWeapon(first));
    // The opposite case: owned, but with a configuration that the catalogue does not know.
    Saved().UpdateConfigurationIDForWeapon(retired, -1);
    // The list also holds an empty entry and a repeat of the first id. Both must vanish while the
    // remaining order is kept.
    mStore.SetText("list_owned_weapons", engine::Join({first, "forged", "", retired, last, first}, "|"));
    const std::string forgedGear = NewGear(1);
    // This gear was properly owned until its status was overwritten; a plain 1 there does not
    // count as ownership.
    mStore.SetInt(Save::GetKeyForOwnershipStatusOfGear(forgedGear), 1);
    Relaunch();

    EXPECT_THAT(Weapons().GetCollectionOwnedWeapons(),
                testing::ElementsAre(Weapons().GetWeaponInfo(first), Weapons().GetWeaponInfo(last)));
    // An unknown weapon is only left out of the list. Its ownership stays in the save.
    EXPECT_TRUE(Saved().HasOwnedWeapon(retired));
    EXPECT_THAT(Gears().CollectionOwnedGears(), testing::IsEmpty());
}

TEST_F(Registries, AGadgetWithoutSpecialRollsGetsThemOnce) {
    const std::string key = Save::GetKeyForAllowanceOfGearSpecialAttributes(NewGear(3, GearKind::Gadget));
    mStore.Delete(key);
    Relaunch();
    const std::string rolls = mStore.GetText(key);
    EXPECT_NE(rolls, "");
    // A second pass must neither roll again, which would change the gadget's values, nor list the
    // gear twice.
    Gears().InitGears();
    EXPECT_EQ(mStore.GetText(key), rolls);
    EXPECT_EQ(Gears().CollectionOwnedGears().size(), 1u);
}

TEST_F(Registries, RandomPicksCoverWhatFitsAndNothingElse) {
    const int excluded = Weapons().GetRandomWeaponSO_BasedOnStar(5)->ConfigID();
    std::set<int> picked;
    // Leaving one out, five configurations remain, so there are six with five stars. If each is
    // equally likely, 200 draws miss a given one with a chance of 0.8^200, which is negligible.
    for (int i = 0; i < 200; ++i) picked.insert(Weapons().GetRandomWeaponSO_BasedOnStar(5, excluded)->ConfigID());
    EXPECT_EQ(picked.size(), 5u);
    EXPECT_FALSE(picked.contains(excluded));

    EXPECT_EQ(NewWeapon(6), "");
    EXPECT_EQ(NewGear(6), "");
    // Neither the random picks nor the failed requests for six stars may leave anything in the
    // save.
    EXPECT_THAT(mStore.All(), testing::IsEmpty());
    EXPECT_TRUE(Saved().HasOwnedGear(Gears().SetupForGearJustOwned()));
}

// Every grant of new items, from a chest, a gift, the pass or the shop, goes through these two.
TEST_F(Registries, AGrantOwnsWhatItDrawsInOrderAndLogsAStarCountThatTheCatalogueLacks) {
    struct Case {
        int stars, count, granted;
        bool isLogged;
    };
    // A count of 0 is a valid request and logs nothing. Only star counts that no item has, here 0
    // and 6, grant nothing and log an error.
    for (const Case& grant : {Case{1, 2, 2, false}, Case{3, 1, 1, false}, Case{5, 3, 3, false}, Case{2, 0, 0, false},
                              Case{0, 2, 0, true}, Case{6, 1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << grant.stars << " stars, " << grant.count << " of them");
        engine::LogCapture log;
        const auto weapons = Weapons().GrantNewWeapons(grant.stars, grant.count);
        const auto gears = Gears().GrantNewGears(grant.stars, grant.count);
        EXPECT_EQ(Count(weapons), grant.granted);
        EXPECT_EQ(Count(gears), grant.granted);
        // One capture covers both grants, so an error from either the weapons or the gears counts.
        EXPECT_EQ(log.TakeErrors().empty(), !grant.isLogged);

        const auto& owned = Weapons().GetCollectionOwnedWeapons();
        const auto& ownedGears = Gears().CollectionOwnedGears();
        for (int place = 0; place < grant.granted; ++place) {
            EXPECT_EQ(weapons[place]->AmountStars(), grant.stars);
            EXPECT_EQ(gears[place]->GearStar(), grant.stars);
            // Items from earlier cases are still owned, so this case's are found from the end:
            // after 2 and then 1 more, the new one is at 3 - 1 + 0 = 2.
            const Zorvan3D_WeaponInfo& weapon = owned[owned.size() - grant.granted + place];
            EXPECT_EQ(weapon.WeaponConfiguration(), weapons[place]);
            EXPECT_TRUE(Saved().ISNewWeapon(weapon.WeaponID()));
            EXPECT_EQ(ownedGears[ownedGears.size() - grant.granted + place].GearConfigurations(), gears[place]);
        }
    }
}

TEST_F(Registries, GrantedGearsComeInEveryKindAndCopiesAreSeparateWeapons) {
    std::set<GearKind> kinds;
    // Sixty draws are meant to make missing a kind very unlikely.
    for (const auto& gear : Gears().GrantNewGears(2, 60)) kinds.insert(gear->GearKind());
    EXPECT_EQ(Count(kinds), engine::ValuesOf<GearKind>().size());

    const auto rifle = Weapons().GetRandomWeaponSO_BasedOnStar(5);
    Weapons().GrantCopies(rifle, 2);
    const auto& owned = Weapons().GetCollectionOwnedWeapons();
    ASSERT_EQ(Count(owned), 2);
    EXPECT_EQ(owned[0].WeaponConfiguration(), rifle);
    EXPECT_EQ(owned[1].WeaponConfiguration(), rifle);
    // Both copies share one configuration, so only the id keeps their saved data apart.
    EXPECT_NE(owned[0].WeaponID(), owned[1].WeaponID());
}

}  // namespace

}  // namespace Zorvan3D
