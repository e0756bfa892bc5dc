#pragma once

#include "core/flow/game_manager.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "match/flow/gameplay_manager.h"
#include "support/profile_test.h"

// A player who is past the tutorials, and an empty area on the shared match template.
class StageTest : public ProfileTest {
protected:
    static constexpr float FREEZE = 1.7f;  // seconds, with a frame or two to spare

    void SetUp() override { AuthorStages({"Stage"}); }

    static constexpr std::string_view SMALL_YARD = R"(
  #,G,#
  #...#
  #...#
  #...#
  #...#
  #...#
  #...#
  #.H.#
  #####
)";

    // Each an empty area with that picture.
    void AuthorStages(std::initializer_list<std::string> scenes, std::string_view map = SMALL_YARD) {
        for (const std::string& scene : scenes) {
            Author("scenes/" + scene + ".yaml", "extends: match/area\ntheme: desert\nmap: |" + std::string(map));
        }
        StartManagers();
        // The game manager starts beside a popup registry, as it does on the home screen.
        Spawn("Zorvan3D_PopupManager: {_listPopups: []}");
        Spawn("extends: managers/game");
        for (const auto tutorial : engine::ValuesOf<Zorvan3D::TutorialKind>()) {
            Saved().SetTutorialStateToCompleted(tutorial);
        }
    }

    void EnterAndThaw(const std::string& scene = "Stage") {
        Enter(scene);
        RunSeconds(FREEZE);
    }

    static Zorvan3D::Zorvan3D_GameplayManager& Hub() { return *Zorvan3D::Zorvan3D_GameplayManager::Instance; }
    static Zorvan3D::Zorvan3D_GameManager& Game() { return *Zorvan3D::Zorvan3D_GameManager::Instance; }
    engine::Ref<engine::SceneObject> Named(std::string_view path) { return mWorld->SceneStage().FindChild(path); }
};
