#include "enemies/level/gameplay_chest.h"

#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"
#include "support/stage_test.h"

namespace {

using namespace Zorvan3D;
using engine::Vector3;

// A chest that holds coins and a weapon, on the hero's way.
constexpr auto CHEST = R"(
extends: props/chest
_gameplayChestConfiguration:
  _gameplayChestToken: [{_kindOfCurrency: Coin, _amountCurrency: 30}]
  _gameplayChestWeapon: [{_kindOfWeapon: AR, _starWeapon: 1}]
)";

class GameplayChest : public StageTest {
protected:
    static constexpr float BOX_HALF_DEPTH = 4.5f;  // of the shipped chest's solid box

    // The chest of this visit, `gap` before the hero to the front of its box; none once it is gone.
    engine::Ref<Zorvan3D_GameplayChest> Place(GameMode mode, float gap) {
        Zorvan3D_SceneInfo position;
        position.SetMapIndex(1);
        position.SetLevelIndex(2);
        position.SetMaxLevelForThisMap(5);
        position.SetMaxAreaForThisLevel(1);
        Game().SetPlayingGameMode(mode);
        Game().SetPlayingNormalSceneInfo(position);
        Game().SetPlayingClassicSceneInfo(position);
        EnterAndThaw();
        Spawn(CHEST)->SetPosition(Hero().Object().Position() + engine::FORWARD * (gap + BOX_HALF_DEPTH));
        RunFrames(2);
        return engine::Find<Zorvan3D_GameplayChest>();
    }
    void StepBack(float distance) { Hero().Object().SetPosition(Hero().Object().Position() + engine::BACK * distance); }

    static Zorvan3D_BaseHero& Hero() { return *engine::Find<Zorvan3D_BaseHero>(); }
    static int Coins() { return Saved().GetAmountCurrencies(Currentcy::Coin); }
};

TEST_F(GameplayChest, OpensForAHeroWhoStaysAndLosesWhatHeWaitedWhenHeLeaves) {
    const auto chest = Place(GameMode::NormalMap, 20.f);
    RunSeconds(1.8f);
    EXPECT_FALSE(chest->IsOpenedChest());
    StepBack(40.f);
    RunFrames(2);
    StepBack(-40.f);
    RunSeconds(1.8f);
    EXPECT_FALSE(chest->IsOpenedChest());
    RunSeconds(0.3f);
    EXPECT_TRUE(chest->IsOpenedChest());
}

// An event's chest is there on every visit; the campaign's is had once. With weapon drops switched off, only the coins
// come out.
TEST_F(GameplayChest, IsRememberedOnlyInTheCampaignAndDropsNoWeaponWhenTheyAreOff) {
    constexpr std::string_view KEY = "chest_gameplay_1_2_0";
    ASSERT_TRUE(Place(GameMode::ClassicMode, 20.f));
    RunSeconds(5.f);
    EXPECT_EQ(Weapons().GetCollectionOwnedWeapons().size(), 1u);
    EXPECT_FALSE(mStore.Has(KEY));
    EXPECT_TRUE(Place(GameMode::ClassicMode, 20.f));

    Saved().SetDropWeaponInGamePlay(false);
    const int before = Coins();
    ASSERT_TRUE(Place(GameMode::NormalMap, 20.f));
    RunSeconds(5.f);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(Weapons().GetCollectionOwnedWeapons().size(), 1u);
    EXPECT_TRUE(mStore.Has(KEY));
    EXPECT_FALSE(Place(GameMode::NormalMap, 20.f));
}

// The player leaves by the skip while the ring fills, and the hero stands on by the chest behind the result: the chest
// that opens then is this level's, though the campaign has moved on to the next.
TEST_F(GameplayChest, OpenedAfterTheLevelIsLeftIsRememberedForItsOwnLevel) {
    const auto chest = Place(GameMode::NormalMap, 20.f);
    RunSeconds(1.f);
    Hub().UpdateMatchResult(MatchResult::Win);
    Hub().CheckWinResult();
    ASSERT_EQ(Game().PlayingNormalSceneInfo().LevelIndex(), 3);
    RunSeconds(2.f);
    ASSERT_TRUE(chest->IsOpenedChest());
    EXPECT_TRUE(mStore.Has("chest_gameplay_1_2_0"));
    EXPECT_FALSE(mStore.Has("chest_gameplay_1_3_0"));
}

}  // namespace
