#include "match/camera/camera_custom.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "enemies/bosses/base_boss.h"
#include "engine/area/floor_plan.h"
#include "engine/camera/camera_noise.h"
#include "engine/content/errors.h"
#include "engine/content/yaml.h"
#include "engine/platform/installation.h"
#include "engine/render/camera.h"
#include "match/camera/perlin_manager.h"
#include "match/hero/base_hero.h"
#include "support/files.h"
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

TEST_F(MatchCamera, ItsNoiseStartsStillWhateverGainsItWasGiven) {
    const auto rig =
        Spawn("{extends: match/camera, children: {Rig/Follow: {CameraNoise: {amplitudeGain: 3, frequencyGain: 2}}}}");
    const auto noise = rig->FindChild("Rig/Follow")->GetComponent<engine::CameraNoise>();
    EXPECT_EQ(noise->AmplitudeGain(), 0.f);
    EXPECT_EQ(noise->FrequencyGain(), 0.f);
}

// An area with the boss thirty cells to the right of where the hero enters.
TEST_F(MatchCamera, ShowsABossAndThenTravelsToTheHero) {
    const std::string wall(23, '#');
    const std::string floor = "  #" + std::string(49, '.') + "#\n";
    std::string map = "  +" + wall + ",G," + wall + "+\n";
    for (int row = 0; row < 6; ++row) map += floor;
    map += "  #" + std::string(9, '.') + "H" + std::string(29, '.') + "Y" + std::string(9, '.') + "#\n";
    map += "  +" + std::string(49, '#') + "+\n";
    Author("scenes/BossYard.yaml", "extends: match/area\ntheme: desert\nlegend: {Y: bosses/sumo}\nmap: |\n" + map);
    StartManagers();
    EnterAndThaw("BossYard");
    const float boss = engine::Find<Zorvan3D_BaseBoss>()->Object().Position().x;
    const float hero = engine::Find<Zorvan3D_BaseHero>()->Object().Position().x;
    ASSERT_GT(boss - hero, 250.f);
    RunSeconds(2.5f);
    EXPECT_NEAR(engine::Camera::Main()->Object().Position().x, boss, 0.1f);
    RunSeconds(2.f);
    EXPECT_NEAR(engine::Camera::Main()->Object().Position().x, hero, 0.1f);
    EXPECT_FALSE(Named("Camera/BossView")->IsActive());
}

// The shipped area with the most columns, by its scene's name and its picture.
std::pair<std::string, engine::FloorPlan> WidestArea() {
    std::pair<std::string, engine::FloorPlan> widest;
    engine::Errors errors;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(engine::InstallationFolder() / "content/scenes")) {
        if (!file.is_regular_file()) continue;
        const engine::Node scene = engine::ParseYaml(ReadFile(file.path()), "scene", errors);
        const engine::Node* map = scene.Find("map");
        if (!map) continue;
        engine::FloorPlan plan(map->Text());
        if (plan.Size().x > widest.second.Size().x) widest = {file.path().stem().string(), std::move(plan)};
    }
    return widest;
}

bool IsWall(char symbol) {
    return symbol == '#' || symbol == '+';
}

bool IsFloor(char symbol) {
    return symbol == '.' || symbol == ',' || symbol == 'H' || std::isdigit(static_cast<unsigned char>(symbol));
}

engine::Vector2Int NearestFloor(const engine::FloorPlan& plan, engine::Vector2Int wall) {
    std::optional<engine::Vector2Int> nearest;
    for (const engine::Vector2Int& cell : plan.Cells()) {
        if (!IsFloor(plan.At(cell))) continue;
        if (!nearest || engine::LengthSquared(engine::Vector2(cell - wall)) <
                            engine::LengthSquared(engine::Vector2(*nearest - wall))) {
            nearest = cell;
        }
    }
    return *nearest;
}

// Within the picture, less a margin that is a share of its width on each side.
bool IsInView(engine::Vector3 point, float margin = 0.f) {
    const auto lens = engine::Camera::Main();
    const engine::Vector2 picture = lens->PixelSize();
    const engine::Vector2 seen(lens->WorldToScreenPoint(point));
    const engine::Vector2 inset(picture.x * margin);
    return seen == glm::clamp(seen, inset, picture - inset);
}

// The face of a wall cell that looks towards a cell of floor, at floor height.
engine::Vector3 FaceOf(const engine::FloorPlan& plan, engine::Vector2Int wall, engine::Vector2Int floor) {
    const engine::Vector2 toward =
        glm::clamp(engine::Vector2(floor - wall), -1.f, 1.f) * (engine::FloorPlan::CELL / 2.f);
    return plan.CenterOf(wall) + engine::Vector3(toward.x, 0.f, toward.y);
}

// On any phone from 9:16 to 9:21, a hero who walks along the walls of the widest area sees each of their cells beside
// him, and from wherever he stands sees at least the walls that a 9:16 screen shows: nothing at the sides is cut off.
TEST_F(MatchCamera, KeepsTheWallsOfTheWidestAreaInViewOnTallScreens) {
    constexpr float BOSS_INTRODUCTION = 5.f;  // seconds, in which the camera is on the boss, if there is one
    constexpr float SETTLING = 0.8f;
    constexpr float SURELY_INSIDE = 0.02f;
    const auto [scene, plan] = WidestArea();
    std::vector<engine::Vector2Int> walls;
    std::ranges::copy_if(plan.Cells(), std::back_inserter(walls),
                         [&](const auto& cell) { return IsWall(plan.At(cell)); });

    std::map<std::pair<std::size_t, std::size_t>, bool> seenOnTheUsualScreen;  // by the hero's wall and another wall
    for (const engine::Vector2Int& screen : {engine::Vector2Int{1080, 1920}, {1080, 2340}, {1080, 2520}}) {
        mDevice.SetScreenSize(screen);
        EnterAndThaw(scene);
        RunSeconds(BOSS_INTRODUCTION);
        const auto hero = engine::FindWithTag("Player");
        for (std::size_t beside = 0; beside < walls.size(); ++beside) {
            const engine::Vector2Int floor = NearestFloor(plan, walls[beside]);
            hero->SetPosition(plan.CenterOf(floor));
            RunSeconds(SETTLING);
            for (std::size_t other = 0; other < walls.size(); ++other) {
                const engine::Vector3 face = FaceOf(plan, walls[other], floor);
                // Clearly seen there, since the camera may not settle on quite the same spot each time.
                const bool isExpected =
                    other == beside ||
                    seenOnTheUsualScreen.try_emplace({beside, other}, IsInView(face, SURELY_INSIDE)).first->second;
                const bool isSeen = IsInView(face);
                EXPECT_TRUE(isSeen || !isExpected)
                    << scene << " at " << screen.x << " x " << screen.y << ": the wall at " << face.x << ", " << face.z
                    << ", from " << floor.x << ", " << floor.y;
            }
        }
    }
}

}  // namespace
