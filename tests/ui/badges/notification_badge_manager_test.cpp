/*
 * Puts weapons, gears, heroes and balances into the saved profile and checks which badges the home
 * screen then shows. The saved state is prepared before GoHome builds the screen, and Badge reads
 * a badge back as one short string. Later changes are read without going home again, so they have
 * to reach badges that are already up.
 */
#include "ui/badges/notification_badge_manager.h"

#include "core/config/heroes/heroes_manager.h"
#include "support/home_test.h"
#include "ui/badges/notification_badge_icon.h"

using namespace Zorvan3D;

namespace {

class BadgeTest : public HomeTest {
protected:
    static void CompleteTutorial() {
        Saved().SetTutorialStateToCompleted(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
    }

    static void GrowRich() {
        for (const Currentcy currency : {Currentcy::Coin, Currentcy::PistolToken, Currentcy::HeroToken}) {
            Saved().SaveCurrency(currency, 10'000'000, true, COMPARE);
        }
    }

    // Gives "hidden" for a switched-off badge, otherwise a colour and a count, such as "red 2".
    // Any sprite but the red one reads as green.
    std::string Badge(const std::string& name) {
        if (!At(name).IsActive()) return "hidden";
        return (ImageOf(name).GetSprite() == Sprite("home/badge_red") ? "red " : "green ") + TextOf(name + "/Count");
    }

    static Zorvan3D_NotificationBadgeManager& Badges() { return *Zorvan3D_NotificationBadgeManager::Instance; }
};

TEST_F(BadgeTest, NewWeaponsComeBeforeUpgradesWhichFollowTheBalances) {
    CompleteTutorial();
    // The third call passes false and adds nothing, so the badge counts 2.
    for (const bool isNew : {true, true, false}) Saved().UpdateFlagStatusOfNewWeapon(isNew, NewWeapon(1));
    Saved().UpdateFlagStatusOfNewGear(true, NewGear(1));
    GoHome();
    EXPECT_EQ(Badge("WeaponBadge"), "red 2");
    EXPECT_EQ(Badge("GearBadge"), "red 1");

    Badges().ReduceAmountNewWeapons();
    Badges().ReduceAmountNewWeapons();
    Badges().ReduceAmountNewGears();
    EXPECT_EQ(Badge("WeaponBadge"), "hidden");
    EXPECT_EQ(Badge("GearBadge"), "hidden");
    // With no new weapon left, the same badge turns from hidden to green once there is money to
    // spend.
    GrowRich();
    EXPECT_EQ(Badge("WeaponBadge"), "green 3");
}

// A tab says one thing: the inventory's tells of the weapons, and the gears have their own tab inside the page.
TEST_F(BadgeTest, ATabCarriesOneBadgeAtMost) {
    CompleteTutorial();
    Saved().UpdateFlagStatusOfNewWeapon(true, NewWeapon(1));
    Saved().UpdateFlagStatusOfNewGear(true, NewGear(1));
    GoHome();
    for (const auto& tab : At("Dock/Tabs").Children()) {
        EXPECT_LE(tab->GetComponentsInChildren<Zorvan3D_NotificationBadgeIcon>().size(), 1u) << tab->Path();
    }
    EXPECT_EQ(Badge("Tabs/Inventory/WeaponBadge"), "red 1");
    EXPECT_EQ(Badge("Tabs/Gears/GearBadge"), "red 1");
}

TEST_F(BadgeTest, NoneShowsBeforeTheHomeTutorialIsOver) {
    // The new weapon would give a badge; leaving out CompleteTutorial is what keeps it hidden.
    Saved().UpdateFlagStatusOfNewWeapon(true, NewWeapon(1));
    GoHome();
    EXPECT_EQ(Badge("WeaponBadge"), "hidden");
}

// On the hero cards: the first hero is owned from the start, the second and the third are not.
TEST_F(BadgeTest, AHeroHasOneWhileItIsOwnedAndCanBeUpgraded) {
    CompleteTutorial();
    const auto third = Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations()[2];
    Saved().UpdateOwnershipStatusForHero(third->HeroID(), COMPARE);
    GoHome();
    EXPECT_EQ(Badge("Kestrel/Frame/Badge"), "hidden");

    GrowRich();
    EXPECT_EQ(Badge("Kestrel/Frame/Badge"), "red 1");
    // Money alone is not enough: this hero is not owned.
    EXPECT_EQ(Badge("Boulder/Frame/Badge"), "hidden");
    EXPECT_EQ(Badge("Vesper/Frame/Badge"), "red 1");

    // At its top level the third hero has nothing left to buy, so its badge goes however large the
    // balances are.
    Saved().UpdateHeroUpgradeLevel(third->HeroID(), third->GetMaxUpgradeLevel(), COMPARE);
    GrowRich();
    EXPECT_EQ(Badge("Kestrel/Frame/Badge"), "red 1");
    EXPECT_EQ(Badge("Vesper/Frame/Badge"), "hidden");
}

}  // namespace
