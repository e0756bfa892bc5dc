/*
 * Builds scene names from a position, recognises a mode by its name, and loads scenes either
 * directly or behind a progress bar. The prefixes serve both building and recognising, so the two
 * stay in step. The background load fills the bar first and lets the new scene take over only at
 * the end.
 */
#include "core/flow/load_scene_manager.h"

#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace Zorvan3D::inline Utils {

namespace {

using Zorvan3D_GameUtils::GetMapName;

constexpr auto CLASSIC_PREFIX = "Classic_";
constexpr auto BOMB_PREFIX = "DefusalBomb_";

constexpr float PROGRESS_WHEN_LOADED = 0.9f;  // the rest comes with the activation
constexpr float SECONDS_BEFORE_BAR_FILLS = 1.f;
constexpr float SECONDS_WITH_FULL_BAR = 1.f;

}  // namespace

std::string Zorvan3D_LoadSceneManager::GetStageSceneName(const Zorvan3D_SceneInfo& position) {
    // Map 1, level 2, area 0 gives "Map_1_Level_2_Area_0"; the scene must carry exactly this name.
    return engine::Format("Map_{}_Level_{}_Area_{}", position.MapIndex(), position.LevelIndex(),
                          position.CurrentArea());
}

std::string Zorvan3D_LoadSceneManager::GetClassicSceneName(const Zorvan3D_SceneInfo& position) {
    return engine::Format("{}{}_{}_{}", CLASSIC_PREFIX, GetMapName(position.MapIndex()), position.LevelIndex(),
                          position.CurrentArea());
}

std::string Zorvan3D_LoadSceneManager::GetDefusalBombSceneName(const Zorvan3D_SceneInfo& position) {
    // The area is left out, so positions that differ only in their area share one scene.
    return engine::Format("{}{}_{}", BOMB_PREFIX, GetMapName(position.MapIndex()), position.LevelIndex());
}

bool Zorvan3D_LoadSceneManager::IsClassicModeScene(std::string_view scene) {
    // The text is matched anywhere in the name, not just at its start, so no other scene's name
    // may contain it.
    return engine::Contains(scene, CLASSIC_PREFIX);
}

bool Zorvan3D_LoadSceneManager::IsDefualBombModeScene(std::string_view scene) {
    return engine::Contains(scene, BOMB_PREFIX);
}

bool Zorvan3D_LoadSceneManager::IsTutorialScene(std::string_view scene) {
    return scene == ATTACK_TUTORIAL_SCENE || scene == CHEST_TUTORIAL_SCENE;
}

const std::string& Zorvan3D_LoadSceneManager::GetCurrentActiveScene() {
    return engine::ActiveSceneName();
}

void Zorvan3D_LoadSceneManager::LoadScene(const std::string& scene) {
    engine::LoadScene(scene);
}

// The name is taken by value because the routine outlives the call that starts it.
engine::Routine Zorvan3D_LoadSceneManager::LoadSceneCoroutine(std::string scene,
                                                              engine::Ref<engine::Image> loadingBar) {
    engine::LoadSceneInBackground(scene);
    co_await engine::Seconds(SECONDS_BEFORE_BAR_FILLS);
    while (true) {
        const float progress = engine::SceneLoadProgress();
        // Progress is scaled so that 0.45 shows a half-full bar and 0.9 a full one. Filling comes
        // before the exit test, so the bar reaches the end, and the reference is tested on each
        // pass.
        if (loadingBar) loadingBar->SetFillAmount(progress / PROGRESS_WHEN_LOADED);
        if (progress >= PROGRESS_WHEN_LOADED) break;
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(SECONDS_WITH_FULL_BAR);
    engine::AllowSceneActivation();
}

}  // namespace Zorvan3D::inline Utils
