#include "match/camera/camera_custom.h"

#include "enemies/bosses/base_boss.h"
#include "engine/camera/box_confiner.h"
#include "engine/camera/camera_noise.h"
#include "engine/render/camera.h"
#include "match/camera/perlin_manager.h"
#include "support/stage_test.h"

namespace {

using namespace Zorvan3D;
using MatchCamera = StageTest;

TEST_F(MatchCamera, AShakeRunsItsGameTimeAndShutsOutOthers) {
    EnterAndThaw();
    const auto noise = engine::Find<engine::CameraNoise>();
    Zorvan3D_PerlinManager::Instance->ShakeCamera(2.f, 0.3f);
    RunSeconds(0.1f);
    Zorvan3D_PerlinManager::Instance->ShakeCamera(9.f, 5.f);
    Zorvan3D_GameplayManager::PauseGame();
    RunSeconds(1.f);
    EXPECT_EQ(noise->AmplitudeGain(), 2.f);
    Zorvan3D_GameplayManager::UnPauseGame();
    RunSeconds(0.3f);
    EXPECT_EQ(noise->AmplitudeGain(), 0.f);
    Zorvan3D_PerlinManager::Instance->ShakeCamera(9.f, 5.f);
    EXPECT_EQ(noise->AmplitudeGain(), 9.f);
}

TEST_F(MatchCamera, ShowsABossAndThenTravelsToTheHero) {
    const auto boss = Add<Zorvan3D_BaseBoss>();
    boss->Object().SetPosition({300.f, 0.f, 0.f});
    Spawn("{tag: Player, position: [10, 0, 0]}");
    const auto rig = Spawn("extends: match/camera");
    RunSeconds(2.9f);
    EXPECT_NEAR(engine::Camera::Main()->Object().Position().x, 300.f, 0.1f);
    RunSeconds(1.7f);
    EXPECT_NEAR(engine::Camera::Main()->Object().Position().x, 10.f, 0.1f);
    EXPECT_FALSE(rig->FindChild("BossView")->IsActive());
}

TEST_F(MatchCamera, RoamsFartherOnATallerScreen) {
    mDevice.SetScreenSize({1080, 2400});
    Spawn("extends: match/camera");
    RunFrames();
    const auto confiner = engine::Find<engine::BoxConfiner>();
    EXPECT_NEAR(confiner->Size().z, 125.f, 0.01f);
    EXPECT_NEAR(confiner->Center().z, 12.5f, 0.01f);
}

}  // namespace
