/*
 * Throws pickups into a small walled-off match scene and checks when they are paid, what stays on
 * the ground, how their labels are placed and what the tally keeps. SetUp authors the scenes,
 * starts the managers and plays the yard until the hero is in; a test then spawns loot around him,
 * lets time run and compares the saved amounts with the tally. A thrown pickup needs about a
 * second to land and is granted within the next, which is why so many waits are of 1 or 2 s.
 */
#include "enemies/loot/item_pickups.h"
#include "enemies/loot/loot_item_manager.h"
#include "enemies/loot/pooled_pickups.h"
#include "enemies/loot/reward_drops.h"
#include "enemies/loot/stored_loot_item_manager.h"
#include "engine/content/json.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "support/profile_test.h"

using namespace Zorvan3D;
using engine::Vector3;

namespace {

// The floor's box is 10 high around y -5, so its top is at 0. It reaches 200 out from the middle,
// enough for loot thrown 150 away to land on it.
constexpr auto YARD = R"(
children:
  Floor: {layer: StaticMap, tag: S_Map, position: [0, -5, 0], BoxCollider: {size: [400, 10, 400]}}
  Game: managers/game
  Hub: match/staged_hub
  Enemies: match/enemies_manager
  Effects: match/effect_manager
  Loot: match/loot_manager
  Hero: heroes/kestrel
)";

class PickupsTest : public ProfileTest {
protected:
    static constexpr Vector3 HEAD{0.f, 20.f, 0.f};

    void SetUp() override {
        Author("scenes/Yard.yaml", YARD);
        // The same yard under a tutorial's name: the scene's name is all that sets the two apart.
        Author("scenes/TutorialGameplay_Attack.yaml", YARD);
        StartManagers();
        Play("Yard");
    }

    // The match under way, with the hero teleported in.
    void Play(const std::string& scene) {
        Enter(scene);
        // The hub is part of the scene, so it can be fetched only after Enter.
        const auto hub = Zorvan3D_GameplayManager::Instance;
        hub->SetIsCompletedForWaitCutScene(true);
        hub->SetHeroHasMoved(true);
        RunSeconds(3.f);
    }

    // Looked up afresh at every call, since entering a scene again brings another hero.
    static Zorvan3D_BaseHero& Hero() { return *engine::Find<Zorvan3D_BaseHero>(); }
    static Zorvan3D_LootItemManager& Loot() { return *Zorvan3D_LootItemManager::Instance; }
    static Zorvan3D_StoredLootItemManager& Tally() { return *Zorvan3D_StoredLootItemManager::Instance; }
    static Vector3 NearHero() { return Hero().Object().Position() + HEAD; }
    static int Coins() { return Saved().GetAmountCurrencies(Currentcy::Coin); }
};

TEST_F(PickupsTest, CoinsLandFirstAndAreThenGrantedOnceEvenFromAReusedPickup) {
    const int before = Coins();
    int expected = 0;
    for (const int amount : {40, 60}) {
        Loot().SpawnCurrency(Currentcy::Coin, NearHero(), amount);
        const auto coin = engine::Find<Zorvan3D_CashLootItem>();
        RunSeconds(1.f);
        // After one second the coin lies on the floor but is not paid yet; the second one pays it
        // and puts it away.
        EXPECT_EQ(Coins(), before + expected);
        EXPECT_LT(coin->Object().Position().y, 2.f);

        RunSeconds(1.f);
        expected += amount;
        EXPECT_EQ(Coins(), before + expected);
        EXPECT_FALSE(coin->Object().IsActive());
    }
    // 40 and 60. Had the reused pickup kept its first amount or paid twice, the sum would differ.
    EXPECT_EQ(Tally().CollectionPickedUpCurrencies(), (CurrencyBag{{Currentcy::Coin, 100}}));
}

// Leaving an area, by the gate or its skip, pays what the fight left on the ground, even what is still being thrown.
TEST_F(PickupsTest, GatheringPaysWhatLiesOutOfRangeOnceAndLeavesHealthThatIsNotWanted) {
    const int before = Coins();
    Loot().SpawnCurrency(Currentcy::Coin, NearHero() + Vector3(0.f, 0.f, 150.f), 40);
    Loot().SpawnHP(NearHero() + Vector3(150.f, 0.f, 0.f));
    RunSeconds(2.f);
    // Three frames are too few for this one to land, so it is gathered in mid-throw.
    Loot().SpawnCurrency(Currentcy::Coin, NearHero() + Vector3(0.f, 0.f, -150.f), 25);
    RunFrames(3);
    EXPECT_EQ(Coins(), before);

    Zorvan3D_BaseLootItem::GatherAllLeftOnTheGround();
    // No frame runs in between, so the call itself pays both: 40 from the ground and 25 from the
    // air.
    EXPECT_EQ(Coins(), before + 65);
    RunSeconds(2.f);
    Zorvan3D_BaseLootItem::GatherAllLeftOnTheGround();
    EXPECT_EQ(Coins(), before + 65);
    EXPECT_EQ(Tally().CollectionPickedUpCurrencies(), (CurrencyBag{{Currentcy::Coin, 65}}));
    EXPECT_FALSE(engine::Find<Zorvan3D_CashLootItem>());
    // The hero is unhurt, so the health is left lying where it fell.
    EXPECT_TRUE(engine::Find<Zorvan3D_HPLootItem>());
}

TEST_F(PickupsTest, OnePlacedByHandFindsTheHeroAndIsCaughtWithinRangeAtAnyHeight) {
    const int before = Coins();
    const auto coin = Spawn("{extends: pickups/coin, _isSetupInMap: true, _amountValue: 5}");
    // 70 above the hero's feet and 36 ahead of him. The move below brings it to 34.5 ahead, and it
    // is caught: the range ends between the two and is measured level, as the height alone would
    // put it far outside.
    coin->SetPosition(NearHero() + Vector3(0.f, 50.f, 36.f));
    RunFrames(5);
    EXPECT_EQ(Coins(), before);
    coin->Move({0.f, 0.f, -1.5f});
    RunFrames(2);
    EXPECT_EQ(Coins(), before + 5);
}

TEST_F(PickupsTest, WorthlessMoneyStaysAwayAndTokensAreLabelled) {
    Loot().SpawnCurrency(Currentcy::Ruby, NearHero(), 0);
    EXPECT_FALSE(engine::Find<Zorvan3D_CashLootItem>());
    Loot().SpawnCurrency(Currentcy::PistolToken, NearHero(), 7);
    const auto label = engine::Find<Zorvan3D_TokenLootItem>()->Object().GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->GetText(), "+7 Pistol Tokens");
}

// Tokens that land together keep their labels apart on the screen, and one token is not "Tokens".
TEST_F(PickupsTest, LabelsOfTokensLyingTogetherStackApart) {
    Spawn("{position: [0, 140, -100], rotation: [55, 0, 0], Camera: {main: true}}");
    // 90 ahead is well beyond the hero's reach, so the tokens are still there when their labels
    // are compared.
    const Vector3 pile = NearHero() + Vector3(0.f, 0.f, 90.f);
    for (const auto kind : {Currentcy::ARToken, Currentcy::HeroToken, Currentcy::SMGToken}) {
        Loot().SpawnCurrency(kind, pile, kind == Currentcy::HeroToken ? 1 : 15);
    }
    RunSeconds(1.5f);
    std::vector<engine::Ref<engine::Text>> labels;
    for (const auto& token : engine::FindAll<Zorvan3D_TokenLootItem>()) {
        // They scatter as they land, so they are put on one spot to make their labels compete for
        // it.
        token->Object().SetPosition(pile);
        labels.push_back(token->Object().GetComponentInChildren<engine::Text>());
    }
    RunFrames(2);
    ASSERT_EQ(labels.size(), 3u);
    // Relies on FindAll giving the tokens in the order they were spawned, with the hero token
    // second.
    EXPECT_EQ(labels[1]->GetText(), "+1 Hero Token");
    const auto lens = engine::Camera::Main();
    const auto onScreen = [&](const engine::Text& label) {
        engine::Bounds seen;
        for (const Vector3& corner : label.Rectangle().WorldCorners()) {
            // Depth is flattened to 0, so that two labels meet whenever they overlap on the
            // screen, however far apart they are in the world.
            seen.Include(engine::WithZ(lens->WorldToScreenPoint(corner), 0.f));
        }
        return seen;
    };
    for (int one = 0; one < 3; ++one) {
        for (int other = one + 1; other < 3; ++other) {
            EXPECT_FALSE(onScreen(*labels[one]).Intersects(onScreen(*labels[other]))) << one << " and " << other;
        }
    }
}

// A token by a side of the screen moves its label in, so that it can be read whole.
TEST_F(PickupsTest, TheLabelOfATokenByASideOfTheScreenIsNotCut) {
    Spawn("{position: [0, 140, -100], rotation: [55, 0, 0], Camera: {main: true}}");
    const auto lens = engine::Camera::Main();
    const float width = lens->PixelSize().x;
    for (const float side : {-1.f, 1.f}) {
        // Out of the hero's reach, so that it stays where it is put.
        const Vector3 ahead = NearHero() + Vector3(0.f, 0.f, 90.f);
        Loot().SpawnCurrency(Currentcy::SniperToken, ahead, 1);
        RunSeconds(1.5f);
        const auto tokens = engine::FindAll<Zorvan3D_TokenLootItem>();
        ASSERT_FALSE(tokens.empty());
        const auto token = tokens.back();
        // Where the token lies a sixtieth of the screen in from the side, whatever the camera's reach.
        Vector3 spot = ahead;
        // Goes sideways a unit at a time until the spot is drawn close to the edge: on a screen
        // 1200 wide, left of 20 or right of 1180.
        for (int step = 0; step < 400; ++step) {
            const float x = lens->WorldToScreenPoint(spot).x;
            if (side < 0.f ? x < width / 60.f : x > width * 59.f / 60.f) break;
            spot.x += side;
        }
        token->Object().SetPosition(spot);
        RunFrames(2);
        engine::Bounds seen;
        for (const Vector3& corner :
             token->Object().GetComponentInChildren<engine::Text>()->Rectangle().WorldCorners()) {
            seen.Include(engine::WithZ(lens->WorldToScreenPoint(corner), 0.f));
        }
        EXPECT_GE(seen.min.x, 0.f) << side;
        EXPECT_LE(seen.max.x, width) << side;
        // Switched off so that the next side finds its own token last in the list, with no other
        // label in its way.
        token->Object().SetActive(false);
    }
}

TEST_F(PickupsTest, HealthWaitsUntilTheHeroIsHurt) {
    // Room for the blow of 800: the hero outlives it and lacks more health than the pickup gives
    // back, so the maximum does not cut the healing short.
    Hero().BonusMaxHP(1000);
    Loot().SpawnHP(NearHero());
    RunSeconds(3.f);
    ASSERT_TRUE(engine::Find<Zorvan3D_HPLootItem>());

    Zorvan3D_DamageInfo blow;
    blow.mImmediateDamage = 800;
    Hero().BeingAttacked(blow, NearHero(), engine::BACK);
    // Read after the blow, so the test need not know how much of the 800 got through.
    const int hurt = Hero().CurrentHealth();
    RunFrames(2);
    EXPECT_EQ(Hero().CurrentHealth(), hurt + Zorvan3D_HPLootItem::HEALTH + Hero().BonusHPForHPLootItem());
}

TEST_F(PickupsTest, ItemsBecomeOwnedAndStayInTheTallyAcrossAreas) {
    Loot().SpawnRandomWeapon(WeaponKind::Shotgun, 3, NearHero());
    Loot().SpawnRandomGear(GearKind::Wrist, 2, NearHero());
    RunSeconds(2.f);
    EXPECT_EQ(Weapons().GetCollectionOwnedWeapons().size(), 1u);
    EXPECT_EQ(Gears().CollectionOwnedGears().size(), 1u);

    // Loads the scene anew. The pickups and the hero go with the old one, but the tally has to
    // outlast it.
    Enter("Yard");
    ASSERT_EQ(Tally().ListPickedUpWeapons().size(), 1u);
    EXPECT_EQ(Tally().ListPickedUpWeapons()[0]->AmountStars(), 3);
    EXPECT_EQ(Tally().ListPickedUpGears().size(), 1u);
}

// An amount of new weapons or gears drops one item of its rarity, not one for each unit of the amount.
TEST_F(PickupsTest, ARewardIsDroppedAsPickups) {
    const auto reward = engine::FromJson<Zorvan3D_RewardInfo>(
        R"({"_currencyInfo": {"_currencyKind": 1, "_amountCurrency": 9}, "_amountGear": {"_rarity": 2, "_amount": 1},
            "_amountWeapon": {"_rarity": 4, "_amount": 3}})");
    // Passed as a pointer and a count of one, so the parsed reward has to stay alive through the
    // call.
    Zorvan3D_GameUtils::SpawnLootItem({&reward.value(), 1}, NearHero());
    RunSeconds(2.f);
    EXPECT_EQ(Tally().CollectionPickedUpCurrencies(), (CurrencyBag{{Currentcy::Ruby, 9}}));
    EXPECT_EQ(Tally().ListPickedUpGears().size(), 1u);
    ASSERT_EQ(Tally().ListPickedUpWeapons().size(), 1u);
    EXPECT_EQ(Tally().ListPickedUpWeapons()[0]->AmountStars(), 4);
}

TEST_F(PickupsTest, ATutorialDropsItsFixedList) {
    Play("TutorialGameplay_Attack");
    for (int kill = 0; kill < 3; ++kill) Loot().SpawnItems(NearHero());
    RunSeconds(2.f);
    // The sum of all three kills. A rolled drop could vary in kind and amount, while the
    // tutorial's list gives the same each time.
    EXPECT_EQ(Tally().CollectionPickedUpCurrencies(), (CurrencyBag{{Currentcy::Coin, 150}}));
}

}  // namespace
