#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "enemies/base/base_enemy.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "match/flow/gameplay_manager.h"
#include "match/flow/hero_spawner.h"
#include "match/flow/virtual_joystick.h"

namespace Zorvan3D::inline Tools {

namespace {

// An area that lacks one of these loads without complaint, but cannot be begun, won or left.
void CheckAreas(engine::Content& content) {
    for (const std::string& scene : content.SceneNames()) {
        const auto stage = content.BuildScene(scene);
        if (!stage->GetComponentInChildren<Zorvan3D_GameplayManager>()) continue;

        const auto require = [&](bool holds, std::string_view what) {
            ReportOnFolder(content, "scenes").Require(holds, engine::Format("{} needs {}", scene, what));
        };
        require(stage->GetComponentsInChildren<Zorvan3D_HeroSpawner>().size() == 1, "one place for the hero");
        require(stage->GetComponentsInChildren<Zorvan3D_BaseVirtualJoystick>().size() == 1, "one joystick");
        require(stage->GetComponentsInChildren<Zorvan3D_TepeportGateOfWin>().size() == 1, "one gate");
        require(!stage->GetComponentsInChildren<Zorvan3D_BaseEnemy>().empty(), "an enemy");
    }
}

const AuthoringRule AREAS("areas", CheckAreas);

}  // namespace

}  // namespace Zorvan3D::inline Tools
