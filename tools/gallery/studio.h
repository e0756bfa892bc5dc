#pragma once

#include <functional>
#include <optional>

#include "app/game.h"
#include "engine/render/pixels.h"
#include "engine/scene/scene.h"

namespace Zorvan3D::inline Tools {

// An empty world in which pieces of content are set up and photographed, one after another.
class Studio {
public:
    explicit Studio(const Options& options);

    const Options& GameOptions() const { return mOptions; }

    // Adds an object written as content would.
    engine::Ref<engine::SceneObject> Spawn(const std::string& yaml);
    // Adds all of a scene's objects, of which only what draws meshes comes to life.
    void SpawnScenery(const std::string& scene);
    // Adds a camera, turned by these angles, that has all of `bounds` in sight.
    void Frame(const engine::Bounds& bounds, engine::Vector3 angles, engine::Vector2Int size);
    // Takes the picture, and clears the stage.
    engine::Pixels Shoot(engine::Vector2Int size);
    engine::Pixels Caption(const std::string& text, int width);
    // Runs `photograph` with the studio's world taken down, since a whole game that it starts needs the only one.
    engine::Pixels Elsewhere(const std::function<engine::Pixels()>& photograph);

    static constexpr engine::PackedColor BACKDROP{122, 134, 168};

private:
    Options mOptions;
    engine::Settings mSettings;
    engine::Content mContent;
    engine::SimulatedDevice mDevice;
    engine::PreferenceStore mStore;
    std::optional<engine::World> mWorld;
};

}  // namespace Zorvan3D::inline Tools
