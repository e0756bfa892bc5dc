#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/save/save_and_load_data_manager.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "engine/area/area.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "match/flow/gameplay_manager.h"
#include "match/flow/hero_spawner.h"
#include "match/flow/virtual_joystick.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/results/result_popup.h"
#include "ui/results/revive_popup.h"

namespace Zorvan3D::inline Tools {

namespace {

// How near to an enemy or the gate the hero must be able to walk. A turret in a wall is reached from beside it.
constexpr float NEAR_ENOUGH = 15.f;  // world units
constexpr float FRAME_SECONDS = 0.02f;

// An area that lacks one of these loads without complaint, but cannot be begun, won or left.
void CheckParts(const engine::SceneObject& stage, const engine::Report& report) {
    const auto require = [&](bool holds, std::string_view what) {
        report.Require(holds, "an area needs " + std::string(what));
    };
    require(stage.GetComponentsInChildren<Zorvan3D_HeroSpawner>().size() == 1, "one place for the hero");
    require(stage.GetComponentsInChildren<Zorvan3D_BaseVirtualJoystick>().size() == 1, "one joystick");
    require(stage.GetComponentsInChildren<Zorvan3D_TepeportGateOfWin>().size() == 1, "one gate");
    require(stage.GetComponentsInChildren<Zorvan3D_EnemiesManager>().size() == 1, "one registry of enemies");
    require(!stage.GetComponentsInChildren<Zorvan3D_BaseEnemy>().empty(), "an enemy");
}

// A boss's wave of a kind that the area's registry cannot make would summon nobody.
void CheckSummons(engine::Content& content, const engine::SceneObject& stage) {
    const auto registry = stage.GetComponentInChildren<Zorvan3D_EnemiesManager>();
    if (!registry) return;  // reported by CheckParts
    for (const auto& boss : stage.GetComponentsInChildren<Zorvan3D_BaseBoss>()) {
        for (const Zorvan3D_BaseBoss::Wave* wave : {&boss->FirstWave(), &boss->SecondWave()}) {
            for (const Zorvan3D_SummonEnemy& summon : *wave) {
                engine::Report{content.Problems(), summon.mOrigin}.Require(
                    registry->Lists(summon._enemyKind),
                    engine::Format("the enemies' registry has no {} to summon", summon._enemyKind));
            }
        }
    }
}

// What a win, a loss and a death open. Without one of them the match ends on a frozen screen.
void CheckPopups(const engine::Report& report) {
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto require = [&]<class Popup>(std::string_view name) {
        report.Require(popups && popups->GetPopupComponent<Popup>(),
                       engine::Format("an area needs a {} among its popups", name));
    };
    require.operator()<Zorvan3D_ResultPopup>("Zorvan3D_ResultPopup");
    require.operator()<Zorvan3D_RevivePopup>("Zorvan3D_RevivePopup");
    require.operator()<Zorvan3D_ClaimCurrenciesEffectPopup>("Zorvan3D_ClaimCurrenciesEffectPopup");
    require.operator()<Zorvan3D_WarningPopup>("Zorvan3D_WarningPopup");
}

// On the mesh that the scene bakes as it loads, from where the hero enters.
void CheckReach(engine::Content& content) {
    const auto spawner = engine::Find<Zorvan3D_HeroSpawner>();
    const auto area = engine::Find<engine::Area>();
    if (!spawner || !area) return;
    const engine::Vector3 start = spawner->Object().Position();
    const auto requireReach = [&](const engine::SceneObject& object, std::string_view what) {
        const engine::Report report{content.Problems(), area->LineOf(object.Position())};
        report.Require(engine::CanWalk(start, object.Position(), NEAR_ENOUGH),
                       engine::Format("the hero cannot walk to {} {}", what, object.Path()));
    };
    for (const auto& enemy : engine::FindAll<Zorvan3D_BaseEnemy>()) requireReach(enemy->Object(), "the enemy");
    if (const auto gate = engine::Find<Zorvan3D_TepeportGateOfWin>()) requireReach(gate->Object(), "the gate");
}

// The areas run their first frame beside the managers that the game's boot scene makes for the whole run.
void CheckAreas(engine::Content& content) {
    if (!Zorvan3D_SaveAndLoadDataManager::Instance) engine::Instantiate(content.LoadTemplate("managers/all"));
    for (const std::string& scene : content.SceneNames()) {
        const auto stage = content.BuildScene(scene);
        if (!stage || !stage->GetComponentInChildren<Zorvan3D_GameplayManager>()) continue;
        const engine::Report report = ReportOnScene(content, scene);
        CheckParts(*stage, report);
        CheckSummons(content, *stage);

        engine::LoadScene(scene);
        engine::World::Current().RunFrame(FRAME_SECONDS);
        CheckPopups(report);
        CheckReach(content);
    }
}

const AuthoringRule AREAS("areas", CheckAreas);

}  // namespace

}  // namespace Zorvan3D::inline Tools
