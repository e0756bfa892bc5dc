#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/config/economy/event_map_so.h"
#include "core/config/economy/level_rewards.h"
#include "core/flow/load_scene_manager.h"
#include "core/utils/lookup.h"
#include "economy/chests/chest_ui.h"
#include "enemies/loot/trial_weapon_collectible.h"
#include "engine/base/text.h"
#include "home/screen/main_screen_ui.h"
#include "ui/loading/loading_screen.h"

namespace Zorvan3D::inline Tools {

namespace {

using Scenes = Zorvan3D_LoadSceneManager;

constexpr auto CAMPAIGN_FILE = "templates/home/campaign.yaml";
constexpr auto CHEST_SLOTS_TEMPLATE = "home/chests/row";

struct Event {
    const char* asset;  // below config/
    std::string (*sceneOf)(const Zorvan3D_SceneInfo&);
};

constexpr Event EVENTS[] = {
    {"events/classic", Scenes::GetClassicSceneName},
    {"events/bomb", Scenes::GetDefusalBombSceneName},
};

// The player advances by counting, so an area with no scene is as far as anyone gets.
void RequireScenes(const engine::Content& content, Zorvan3D_SceneInfo position, int areas,
                   std::string (*sceneOf)(const Zorvan3D_SceneInfo&), const engine::Report& report) {
    for (int area = 0; area < areas; ++area) {
        position.SetCurrentArea(area);
        const std::string scene = sceneOf(position);
        report.Require(content.HasScene(scene), engine::Format("there is no scene {}", scene));
    }
}

// A weapon on trial is offered for good in a later area of its level: a stand in the last area would lend it with no
// way to keep it, and a second stand would lend a second one before the first was offered.
void RequireTrialStands(engine::Content& content, Zorvan3D_SceneInfo position, int areas,
                        std::string (*sceneOf)(const Zorvan3D_SceneInfo&)) {
    int stands = 0;
    for (int area = 0; area < areas; ++area) {
        position.SetCurrentArea(area);
        const std::string scene = sceneOf(position);
        const auto stage = content.HasScene(scene) ? content.BuildScene(scene) : nullptr;
        if (!stage) continue;
        const auto found = Count(stage->GetComponentsInChildren<Zorvan3D_TrialWeaponCollectible>());
        if (found == 0) continue;
        stands += found;
        const engine::Report report = ReportOnScene(content, scene);
        report.Require(area < areas - 1, "a trial stand must not stand in the last area of its level");
        report.Require(stands <= 1, "a level holds at most one trial stand");
    }
}

// A won level is paid by the rows that stand under the position after it: the next level, or the first of the next
// map, with the last area played.
void RequireRewardRows(engine::Content& content, const Zorvan3D_SceneInfo& won, bool isLastLevel) {
    const int map = isLastLevel ? won.MapIndex() + 1 : won.MapIndex();
    const int level = isLastLevel ? 0 : won.LevelIndex() + 1;
    const int area = won.MaxAreaForThisLevel() - 1;
    const auto require = [&](const auto& table, int found, std::string_view what) {
        ReportOn(content, *table)
            .Require(found != NO_LEVEL_REWARD,
                     engine::Format("map {} level {} pays no {}: add a row for {}, {}, {}", won.MapIndex(),
                                    won.LevelIndex(), what, map, level, area));
    };
    // A row names a chest by its place among the slots' chests, and a place that holds none would pay nothing.
    const auto slots = content.LoadTemplate(CHEST_SLOTS_TEMPLATE)->GetComponent<Zorvan3D_ChestUI>();
    for (const auto& chests : content.LoadAssets<Zorvan3D_ChestRewardConfigurations>()) {
        const int chest = chests->GetKindOfChest(map, level, area);
        require(chests, chest, "chest");
        ReportOn(content, *chests)
            .Require(chest == NO_LEVEL_REWARD || (slots && slots->ChestAt(chest)),
                     engine::Format("map {} level {} pays chest {}, and the chests of templates/{} have no chest there",
                                    won.MapIndex(), won.LevelIndex(), chest, CHEST_SLOTS_TEMPLATE));
    }
    for (const auto& experience : content.LoadAssets<Zorvan3D_EXPRewardConfigurations>())
        require(experience, experience->GetAmountEXP(map, level, area), "experience");
}

void CheckCampaign(engine::Content& content) {
    const auto& maps = content.LoadTemplate("home/screen")->GetComponent<Zorvan3D_MainScreenUI>()->ListMiniMapUI();
    const engine::Report report = ReportOnFile(content, CAMPAIGN_FILE);
    Zorvan3D_SceneInfo position;
    for (int map = 0; map < Count(maps); ++map) {
        const auto& levels = maps[map]._listLevelInfos;
        report.Require(maps[map]._indexOfMap == map && !levels.empty(), "maps count up from 0, and each needs a level");
        position.SetMapIndex(map);
        for (int level = 0; level < Count(levels); ++level) {
            report.Require(levels[level]._levelIndex == level, "the levels of a map count up from 0");
            position.SetLevelIndex(level);
            position.SetMaxAreaForThisLevel(levels[level]._maxArea);
            RequireScenes(content, position, levels[level]._maxArea, Scenes::GetStageSceneName, report);
            RequireTrialStands(content, position, levels[level]._maxArea, Scenes::GetStageSceneName);
            RequireRewardRows(content, position, level == Count(levels) - 1);
        }
    }
    const engine::Report tables = ReportOnFolder(content, "config/economy");
    tables.Require(!content.LoadAssets<Zorvan3D_ChestRewardConfigurations>().empty(), "there is no table of chests");
    tables.Require(!content.LoadAssets<Zorvan3D_EXPRewardConfigurations>().empty(), "there is no table of experience");
}

// An event plays the scenes of its own kind for each level that its maps list.
void CheckEvents(engine::Content& content) {
    for (const Event& event : EVENTS) {
        const auto maps = content.LoadAsset<Zorvan3D_EventMapSO>(event.asset);
        if (!maps) {
            ReportOnFolder(content, engine::Format("config/{}.yaml", event.asset)).Error("there is no such file");
            continue;
        }
        const engine::Report report = ReportOn(content, *maps);
        for (int index = 0; const Zorvan3D_CustomEventMap* levels = maps->GetCustomEventMap(index); ++index) {
            report.Require(levels->GetMaxLevel() >= 0, "an event map needs a level");
            for (int level = 0; const EventMapInfo* info = levels->GetEventMapInfo(level); ++level) {
                Zorvan3D_SceneInfo position;
                position.SetMapIndex(info->MapIndex());
                position.SetLevelIndex(info->LevelIndex());
                report.Require(info->MaxArea() > 0, "an event level needs an area");
                RequireScenes(content, position, info->MaxArea(), event.sceneOf, report);
                RequireTrialStands(content, position, info->MaxArea(), event.sceneOf);
            }
        }
    }
}

const AuthoringRule CAMPAIGN("campaign", CheckCampaign);
const AuthoringRule EVENTS_RULE("events", CheckEvents);
const AuthoringRule LOADING_SCENES("loading scenes", [](engine::Content& content) { CheckLoadingScenes(content); });

}  // namespace

}  // namespace Zorvan3D::inline Tools
