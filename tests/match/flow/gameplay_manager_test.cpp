/*
 * Checks how a match begins, from the saved choices to the first moments of play. Each test writes
 * what it needs to the save, enters a scene, and then asks the hub, the clock, the sound manager
 * or the scene what came of it. The save has to be written before entering, as the loadout and the
 * hero are taken from it on the way in.
 */
#include "core/config/heroes/hero_configurations.h"
#include "core/sound/sound_manager.h"
#include "match/hero/base_hero.h"
#include "support/stage_test.h"

namespace {

using namespace Zorvan3D;
using MatchStart = StageTest;

TEST_F(MatchStart, TheLoadoutIsThatOfTheChosenBackpack) {
    const std::string stale = NewWeapon(1);
    const std::string packed = NewWeapon(2);
    Saved().UpdateUsingWeapon(LoadoutButton::Button_Weapon_1, stale);
    Saved().UpdateUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_1, 0, stale, true);
    Saved().UpdateUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_2, 1, packed, true);
    // Index 1 counts from zero and so picks Slot_2. Its weapon is packed under button index 1, so
    // the second button gets it, while the first loses the stale one set directly above.
    Saved().UpdateIndexOfUsingBackpack(1);
    Enter("Stage");
    EXPECT_EQ(Saved().GetIdOfUsingWeapon(LoadoutButton::Button_Weapon_1), "");
    EXPECT_EQ(Saved().GetIdOfUsingWeapon(LoadoutButton::Button_Weapon_2), packed);
}

// The scene with the in-level tutorial is a tutorial to the hub, and a level without it is not.
TEST_F(MatchStart, TheHubKnowsATutorialSceneByItsTutorial) {
    Enter("Stage");
    EXPECT_FALSE(Hub().IsSceneOfTutorial());
    Enter("TutorialGameplay_OpenChest");
    EXPECT_TRUE(Hub().IsSceneOfTutorial());
}

TEST_F(MatchStart, TheGameIsFrozenBehindTheFadeAndThenWaitsForAMove) {
    Enter("Stage");
    RunSeconds(1.5f);
    // The freeze ends between 1.5 and 1.7 seconds after entering. Time then runs, but the match is
    // not yet ready to play.
    EXPECT_EQ(engine::Time::Scale(), 0.f);
    RunSeconds(0.2f);
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_FALSE(Named("Fade/Veil")->IsActive());
    EXPECT_TRUE(Hub().IsCompletedForWaitCutScene());
    EXPECT_FALSE(Hub().IsReadyToPlay());
}

TEST_F(MatchStart, TheMusicSoftensAfterAWhileButStaysOffOnceSwitchedOff) {
    Zorvan3D_SoundManager& sound = *Zorvan3D_SoundManager::Instance;
    EnterAndThaw();
    RunSeconds(2.1f);
    const float loud = sound.GetVolumeOfBackgroundSound();
    EXPECT_GT(loud, 0.f);
    RunSeconds(15.f);
    // The music drops to four fifths of its volume at some point in these 15 seconds.
    EXPECT_FLOAT_EQ(sound.GetVolumeOfBackgroundSound(), loud * 0.8f);

    EnterAndThaw();
    RunSeconds(2.1f);
    // Switched off before the softening is due, which then must not set a volume again.
    sound.SetBackgroundSoundScale(0.f);
    RunSeconds(15.f);
    EXPECT_EQ(sound.GetVolumeOfBackgroundSound(), 0.f);
}

TEST_F(MatchStart, TheChosenHeroEntersAndTheFirstStandsInForNone) {
    const auto enteringHero = [&] {
        Enter("Stage");
        // Exactly one hero, so the one found next is the one that entered.
        EXPECT_EQ(engine::FindAll<Zorvan3D_BaseHero>().size(), 1u);
        return engine::Find<Zorvan3D_BaseHero>()->HeroConfigurations()->HeroID();
    };
    EXPECT_EQ(enteringHero(), "hero_id_1");
    Saved().UpdateOwnershipStatusForHero("hero_id_3", COMPARE);
    Saved().UpdateUsingHero("hero_id_3");
    EXPECT_EQ(enteringHero(), "hero_id_3");
}

}  // namespace
