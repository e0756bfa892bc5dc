#pragma once

#include <sstream>

#include "core/flow/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/main_screen_ui.h"
#include "support/profile_test.h"

// The home screen, on a campaign of two maps: one of four levels and one of five.
class HomeTest : public ProfileTest {
protected:
    void SetUp() override { AuthorHome(""); }

    // The shipped home scene, its popups and tutorial included. `overrides` are fields of the screen's own object, as
    // lines with no indent.
    void AuthorHome(const std::string& overrides) {
        Author("templates/home/campaign.yaml", R"(
abstract: true
Zorvan3D_MainScreenUI:
  _listMiniMapUI:
    - {_indexOfMap: 0, _templateMiniMap: templates/home/minimaps/desert, _spriteBG: home/skies/desert,
       _listLevelInfos: {count: 4, each: {_levelIndex: {from: 0, add: 1}, _maxArea: {from: 2, add: 1}}}}
    - {_indexOfMap: 1, _templateMiniMap: templates/home/minimaps/japan, _spriteBG: home/skies/japan,
       _listLevelInfos: {count: 5, each: {_levelIndex: {from: 0, add: 1}}}})");
        if (!overrides.empty()) {
            std::string scene = "extends: home/scene\nchildren:\n  Home:\n";
            std::istringstream lines(overrides);
            for (std::string line; std::getline(lines, line);) scene += "    " + line + "\n";
            Author("scenes/HomeScreen.yaml", scene);
        }
        StartManagers();
        Saved().UpdateForUnlockNewChapterState(true);
    }

    void GoHome() {
        Enter("HomeScreen");
        RunFrames();
    }

    static Zorvan3D::Zorvan3D_MainScreenUI& Home() { return *engine::Find<Zorvan3D::Zorvan3D_MainScreenUI>(); }
    static Zorvan3D::Zorvan3D_GameManager& Game() { return *Zorvan3D::Zorvan3D_GameManager::Instance; }

    // The first object below the screen whose path ends so.
    static engine::SceneObject& At(const std::string& tail) {
        for (const auto& part : Home().Object().GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
            if (part->Object().Path().ends_with('/' + tail)) return part->Object();
        }
        throw std::invalid_argument("no object " + tail);
    }
    static std::string TextOf(const std::string& tail) { return At(tail).GetComponent<engine::Text>()->GetText(); }
    static engine::Image& ImageOf(const std::string& tail) { return *At(tail).GetComponent<engine::Image>(); }
    engine::Ref<engine::Sprite> Sprite(const std::string& name) { return mContent->LoadAsset<engine::Sprite>(name); }
};
