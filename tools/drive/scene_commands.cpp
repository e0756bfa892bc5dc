// Loading scenes, and looking at what is in them.

#include <algorithm>

#include "core/save/save_and_load_data_manager.h"
#include "drive/command.h"
#include "drive/targets.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace Zorvan3D::inline Tools {
namespace {

std::string ClassNames(const engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& component : object.GetComponents<engine::Component>()) names.push_back(component->Class().name);
    return engine::Join(names, " ");
}

constexpr auto MANAGERS = "managers/all";

// Before anything has let time pass, the scene takes the boot scene's place, and the managers of the run that the boot
// would have made are made ahead of it: play never enters a scene without them.
const Command LOAD("load SCENE", Boot::NotNeeded, [](Driver& driver, const Words& words) {
    if (!engine::CurrentContent().HasScene(words.Text(0))) engine::Fail("there is no such scene");
    engine::Content& content = engine::CurrentContent();
    if (!Zorvan3D_SaveAndLoadDataManager::Instance && std::ranges::count(content.TemplateNames(), MANAGERS) > 0) {
        engine::Instantiate(content.LoadTemplate(MANAGERS));
    }
    engine::LoadScene(words.Text(0));
    driver.HasBooted() ? driver.RunFrame() : driver.Boot();
});

const Query SCENE("scene", [](Driver&, const Words&) -> Answer { return engine::ActiveSceneName(); });

const Query TIMESCALE("timescale",
                      [](Driver&, const Words&) -> Answer { return engine::FloatText(engine::Time::Scale()); });

const Query TREE("tree", [](Driver&, const Words&) -> Answer {
    std::vector<std::string> lines;
    for (const auto& object : AllObjects()) {
        const engine::Vector3 at = object->Position();
        lines.push_back(engine::Format("{}\t{}\t{:.2f},{:.2f},{:.2f}\t{}", object->Path(),
                                       object->IsActiveInHierarchy() ? "active" : "inactive", at.x, at.y, at.z,
                                       ClassNames(*object)));
    }
    return lines;
});

// Whether the target's animator plays: a counter pulsing as what was claimed lands on it, say.
const Query ANIMATING("animating TARGET", [](Driver&, const Words& words) -> Answer {
    const auto animator = TheOnly(FindTargets(words)).GetComponent<engine::Animator>();
    if (!animator) engine::Fail("the target has no animator");
    return animator->IsRunning() ? "true" : "false";
});

const Query HASH("hash", [](Driver& driver, const Words&) -> Answer {
    engine::Digest digest = DigestOf(driver.Store());
    for (const auto& object : AllObjects()) {
        digest.Add(object->Name()).Add(object->IsActiveInHierarchy());
        const engine::Matrix& pose = object->WorldMatrix();
        for (int column = 0; column < 4; ++column) digest.Add(pose[column].x).Add(pose[column].y).Add(pose[column].z);
    }
    return engine::Format("{:016x}", digest.Value());
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
