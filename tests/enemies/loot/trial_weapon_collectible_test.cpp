#include "enemies/loot/trial_weapon_collectible.h"

#include "core/flow/game_manager.h"
#include "engine/navigation/navigation_surface.h"
#include "services/remote/firebase_sdk_manager.h"
#include "support/profile_test.h"
#include "ui/popups/popup_manager.h"

using namespace Zorvan3D;

namespace {

// A match's hub, started with the remote configuration that turns the stand on, and the stand.
class TrialWeaponCollectibleTest : public ProfileTest {
protected:
    void SpawnStand() {
        StartRun();
        Spawn("extends: match/effect_manager");
        Add<Zorvan3D_PopupManager>();
        Spawn("extends: match/staged_hub");
        Spawn("extends: pickups/trial_weapon");
    }

    // The managers that a match finds already there.
    void StartRun() {
        Spawn("Zorvan3D_FirebaseSDKManager: {}");
        Spawn("extends: managers/game");
        RunSeconds(1.f);  // the remote configuration comes a frame or more after it is asked
        ASSERT_GT(Zorvan3D_GameManager::Instance->RemainingOfTimesToShowTrialWeapon(), 0);
    }
};

TEST_F(TrialWeaponCollectibleTest, EachReturnAfterTwoSecondsUsesUpAnOffer) {
    SpawnStand();
    const auto visitor = Spawn(
        "{tag: Player, layer: Hero, position: 99, Rigidbody: {useGravity: false}, "
        "SphereCollider: {radius: 5}}");
    const auto bumpAfter = [&](float seconds) {
        RunSeconds(seconds);
        visitor->SetPosition({0.f, 12.f, -11.9f});
        RunFrames(3);
        visitor->SetPosition({0.f, 12.f, -50.f});
        RunFrames(3);
    };
    Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    RunSeconds(3.f);
    game.SetRemainingOfTimesToShowTrialWeapon(2);

    bumpAfter(0.f);
    bumpAfter(1.f);
    EXPECT_EQ(game.RemainingOfTimesToShowTrialWeapon(), 1);
    bumpAfter(1.5f);
    EXPECT_EQ(game.RemainingOfTimesToShowTrialWeapon(), 0);
    EXPECT_TRUE(game.CanShowBuyingTrialWeapon());
    bumpAfter(2.5f);
    EXPECT_EQ(game.RemainingOfTimesToShowTrialWeapon(), 0);
    EXPECT_FALSE(game.CanShowBuyingTrialWeapon());
}

// A hero who stops beside the stand, as he does to shoot, has come to it from whichever side, though his stride never
// quite lets him touch it, and so has one whose body the camera draws over it from in front; one a few steps off has
// not.
TEST_F(TrialWeaponCollectibleTest, OffersToAHeroBesideItOnEverySide) {
    SpawnStand();
    const auto hero = Spawn(
        "{tag: Player, layer: Hero, position: 99, Rigidbody: {useGravity: false, isKinematic: true}, "
        "CapsuleCollider: {radius: 4, height: 20, center: [0, 10, 0]}}");
    Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    RunSeconds(3.f);
    game.SetRemainingOfTimesToShowTrialWeapon(10);
    constexpr float STAND = 7.f;
    constexpr float HERO = 4.f;
    int offers = 10;
    for (const engine::Vector3& side : {engine::FORWARD, engine::BACK, engine::LEFT, engine::RIGHT}) {
        hero->SetPosition(side * (STAND + HERO + 22.f));
        RunSeconds(2.5f);
        EXPECT_EQ(game.RemainingOfTimesToShowTrialWeapon(), offers) << "from a few steps off";
        hero->SetPosition(side * (STAND + HERO + 14.f));
        RunFrames(3);
        EXPECT_EQ(game.RemainingOfTimesToShowTrialWeapon(), --offers) << "from beside it";
    }
}

// Enemies' paths go round it as they go round cover.
TEST_F(TrialWeaponCollectibleTest, IsCutOutOfTheNavigationMesh) {
    Author("scenes/Yard.yaml",
           "extends: areas/base\ntheme: desert\nlegend: {X: pickups/trial_weapon}\n"
           "children: {Effects: match/effect_manager, Hub: match/staged_hub, "
           "Hero: {tag: Player, layer: Hero, position: 99, SphereCollider: {radius: 5}}}\n"
           "map: |\n  ...\n  .X.\n  ...\n");
    StartManagers();
    StartRun();
    Enter("Yard");
    RunFrames();
    const auto stand = engine::Find<Zorvan3D_TrialWeaponCollectible>();
    ASSERT_TRUE(stand);
    EXPECT_FALSE(engine::NearestMeshPoint(stand->Object().Position(), 10.f));
}

}  // namespace
