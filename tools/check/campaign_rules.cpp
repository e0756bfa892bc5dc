#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/flow/load_scene_manager.h"
#include "core/utils/lookup.h"
#include "engine/base/text.h"
#include "home/screen/main_screen_ui.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr auto CAMPAIGN_FILE = "templates/home/campaign.yaml";

// The player advances by counting, so a gap in the list, or an area with no scene, is as far as anyone gets.
void CheckCampaign(engine::Content& content) {
    const auto& maps = content.LoadTemplate("home/screen")->GetComponent<Zorvan3D_MainScreenUI>()->ListMiniMapUI();
    const engine::Report report = ReportOnFolder(content, CAMPAIGN_FILE);
    Zorvan3D_SceneInfo position;
    for (int map = 0; map < Count(maps); ++map) {
        const auto& levels = maps[map]._listLevelInfos;
        report.Require(maps[map]._indexOfMap == map && !levels.empty(), "maps count up from 0, and each needs a level");
        position.SetMapIndex(map);
        for (int level = 0; level < Count(levels); ++level) {
            report.Require(levels[level]._levelIndex == level, "the levels of a map count up from 0");
            position.SetLevelIndex(level);
            for (int area = 0; area < levels[level]._maxArea; ++area) {
                position.SetCurrentArea(area);
                const std::string scene = Zorvan3D_LoadSceneManager::GetStageSceneName(position);
                report.Require(content.HasScene(scene), engine::Format("there is no scene {}", scene));
            }
        }
    }
}

const AuthoringRule CAMPAIGN("campaign", CheckCampaign);

}  // namespace

}  // namespace Zorvan3D::inline Tools
