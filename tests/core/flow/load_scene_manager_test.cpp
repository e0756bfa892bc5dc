/*
 * Checks the scene names built from a position, the mode read back from a name, and the timing of
 * a scene load. The loading tests author an empty scene, run the coroutine on a component and step
 * the clock to either side of each moment that matters.
 */
#include "core/flow/load_scene_manager.h"

#include "engine/ui/image.h"
#include "support/world_test.h"

namespace Zorvan3D {

namespace {

using Scenes = Zorvan3D_LoadSceneManager;
using SceneLoading = WorldTest;

TEST(SceneNames, FollowThePositionAndTellTheMode) {
    Zorvan3D_SceneInfo position;
    position.SetMapIndex(1);
    position.SetLevelIndex(4);
    position.SetCurrentArea(2);
    EXPECT_EQ(Scenes::GetStageSceneName(position), "Map_1_Level_4_Area_2");
    // The stage name uses the map's number, while the other two use a word for it, and the bomb
    // name leaves out the area. An index outside the known maps gives UNKNOW instead of failing.
    EXPECT_EQ(Scenes::GetClassicSceneName(position), "Classic_JAPAN_4_2");
    EXPECT_EQ(Scenes::GetDefusalBombSceneName(position), "DefusalBomb_JAPAN_4");
    for (const int map : {-1, 5}) {
        position.SetMapIndex(map);
        EXPECT_EQ(Scenes::GetClassicSceneName(position), "Classic_UNKNOW_4_2");
    }

    EXPECT_TRUE(Scenes::IsClassicModeScene("Classic_DESERT_0_0") &&
                Scenes::IsDefualBombModeScene("DefusalBomb_JAPAN_4"));
    EXPECT_TRUE(Scenes::IsTutorialScene("TutorialGameplay_OpenChest"));
    // The shared TutorialGameplay_ prefix is not enough to count as a tutorial scene.
    EXPECT_FALSE(Scenes::IsTutorialScene("TutorialGameplay_Attack2") || Scenes::IsClassicModeScene(""));
}

TEST_F(SceneLoading, TheBarFillsAfterASecondAndTheSceneComesAfterAnother) {
    Author("scenes/Yard.yaml", "children: {}");
    // Starting at 0.25 tells an untouched bar from one that was reset or filled.
    const auto bar = Spawn("Image: {fillAmount: 0.25}")->GetComponent<engine::Image>();
    bar->StartRoutine(Scenes::LoadSceneCoroutine("Yard", bar));
    RunSeconds(0.9f);
    EXPECT_EQ(bar->FillAmount(), 0.25f);
    RunSeconds(1.f);
    EXPECT_EQ(bar->FillAmount(), 1.f);
    EXPECT_NE(Scenes::GetCurrentActiveScene(), "Yard");
    RunSeconds(0.2f);
    EXPECT_EQ(Scenes::GetCurrentActiveScene(), "Yard");
}

TEST_F(SceneLoading, GoesAsWellWithoutABar) {
    Author("scenes/Yard.yaml", "children: {}");
    const auto owner = Spawn("Image: {}")->GetComponent<engine::Image>();
    // The wait does not depend on the bar: with none, the scene still comes after two seconds.
    owner->StartRoutine(Scenes::LoadSceneCoroutine("Yard", nullptr));
    RunSeconds(1.9f);
    EXPECT_NE(Scenes::GetCurrentActiveScene(), "Yard");
    RunSeconds(0.2f);
    EXPECT_EQ(Scenes::GetCurrentActiveScene(), "Yard");
}

}  // namespace

}  // namespace Zorvan3D
