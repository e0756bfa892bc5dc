#pragma once

#include <string>
#include <string_view>

#include "core/records/scene_info.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
}

namespace Zorvan3D::inline Utils {

// The names of the game's scenes, and the way from one to the next.
class Zorvan3D_LoadSceneManager {
public:
    static constexpr auto BOOT_SCENE = "LoadingHomeScreen";
    static constexpr auto HOME_SCENE = "HomeScreen";
    static constexpr auto MATCH_LOADING_SCENE = "LoadingGameplay";
    static constexpr auto ATTACK_TUTORIAL_SCENE = "TutorialGameplay_Attack";
    static constexpr auto CHEST_TUTORIAL_SCENE = "TutorialGameplay_OpenChest";

    static std::string GetStageSceneName(const Zorvan3D_SceneInfo& position);
    static std::string GetClassicSceneName(const Zorvan3D_SceneInfo& position);
    static std::string GetDefusalBombSceneName(const Zorvan3D_SceneInfo& position);
    static bool IsClassicModeScene(std::string_view scene);
    static bool IsDefualBombModeScene(std::string_view scene);
    static bool IsTutorialScene(std::string_view scene);

    static const std::string& GetCurrentActiveScene();
    // The change comes at the end of this frame.
    static void LoadScene(const std::string& scene);
    // Takes at least two seconds of game time, and fills the bar, if there is one, after the first.
    static engine::Routine LoadSceneCoroutine(std::string scene, engine::Ref<engine::Image> loadingBar);
};

}  // namespace Zorvan3D::inline Utils
