// Loading scenes, and looking at what is in them.

#include "core/save/save_and_load_data_manager.h"
#include "drive/command.h"
#include "drive/targets.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace Zorvan3D::inline Tools {
namespace {

std::string ClassNames(const engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& component : object.GetComponents<engine::Component>()) names.push_back(component->Class().name);
    return engine::Join(names, " ");
}

// Before anything has let time pass, the scene takes the boot scene's place; the managers that the boot scene would
// have made for the whole run are made first, as the game always has them.
const Command LOAD("load SCENE", Boot::NotNeeded, [](Driver& driver, const Words& words) {
    if (!engine::CurrentContent().HasScene(words.Text(0))) engine::Fail("there is no such scene");
    if (!Zorvan3D_SaveAndLoadDataManager::Instance && engine::CurrentContent().HasTemplate("managers/all")) {
        engine::Instantiate(engine::CurrentContent().LoadTemplate("managers/all"));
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

// How far the target's image is filled, from 0 to 1: a bar, or a line that climbs.
const Query FILL("fill TARGET", [](Driver&, const Words& words) -> Answer {
    const auto image = TheOnly(FindTargets(words)).GetComponent<engine::Image>();
    if (!image) engine::Fail("the target has no image");
    return engine::Format("{:.2f}", image->FillAmount());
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
