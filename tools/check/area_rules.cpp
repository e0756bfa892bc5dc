#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/save/save_and_load_data_manager.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "enemies/loot/trial_weapon_collectible.h"
#include "engine/area/area.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "match/flow/gameplay_manager.h"
#include "match/flow/hero_spawner.h"
#include "match/flow/virtual_joystick.h"
#include "match/hero/base_hero.h"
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

// A hero who comes straight up at the trial stand from below, across the width of its ring, is drawn over the stand
// before he reaches it, since the camera looks down on it from the near side. Cover that stops him there, out of its
// reach, leaves him standing on what the ring shows with no offer.
constexpr float STRAIGHT_BELOW = 12.f;  // world units to either side of the stand
constexpr float APPROACH = 60.f;        // world units below it where he sets out
constexpr float STEP = 0.5f;
constexpr float SKIN = 0.1f;  // between his body and what stops it, and under his foot

void CheckTrialStand(engine::Content& content) {
    // With the trial off, as here, the stand has hidden itself.
    const auto stand = engine::Find<Zorvan3D_TrialWeaponCollectible>(engine::Inactive::Include);
    const auto hero = engine::Find<Zorvan3D_BaseHero>();
    const auto area = engine::Find<engine::Area>();
    if (!stand || !hero || !area) return;
    const auto body = hero->GetComponent<engine::CapsuleCollider>();
    const engine::Bounds bounds = body->WorldBounds();
    const engine::Vector3 offset = bounds.Center() - hero->Object().Position();
    const float radius = body->Radius() - SKIN;
    const engine::LayerMask stops = engine::LayerMask::Of(engine::Layer::Named("StaticMap")) |
                                    engine::LayerMask::Of(engine::Layer::Named("Barrier"));
    const engine::Vector3 middle = stand->Object().Position();
    for (float side = -STRAIGHT_BELOW; side <= STRAIGHT_BELOW; side += 2.f * STEP) {
        bool isFree = false;
        for (float below = APPROACH; below > 0.f; below -= STEP) {
            const engine::Vector3 feet = middle + engine::Vector3{side, 0.f, -below};
            if (stand->Reaches(engine::Bounds::Around(feet + offset, bounds.Size()))) break;
            const bool isStopped = engine::CheckCapsule(feet + engine::UP * (radius + 2.f * SKIN),
                                                        feet + engine::UP * (bounds.Size().y - radius), radius, stops);
            // Farther down, his body is drawn short of the stand.
            const bool isDrawnOverIt = below <= stand->Reach() + bounds.Size().y * 0.5f;
            if (isStopped && isFree && isDrawnOverIt) {
                const engine::Report report{content.Problems(), area->LineOf(feet)};
                report.Error(
                    engine::Format("cover stops a hero coming up from below at the trial stand {} out of "
                                   "its reach, while he is drawn over it",
                                   stand->Object().Path()));
                return;
            }
            isFree = !isStopped;
        }
    }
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
        CheckTrialStand(content);
    }
}

const AuthoringRule AREAS("areas", CheckAreas);

}  // namespace

}  // namespace Zorvan3D::inline Tools
