#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/content/content.h"
#include "engine/platform/device.h"
#include "engine/platform/installation.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

// A running world on the shipped content, a simulated device and a store in memory. A test that authors more
// content does so first.
class WorldTest : public testing::Test {
protected:
    static constexpr float FRAME = 0.02f;

    WorldTest();

    // Lays a file over the shipped content, and starts the world afresh: Author("scenes/Yard.yaml", "...").
    void Author(const std::string& file, std::string_view text);
    // A new run on the same store and device, as after quitting.
    void Restart();

    // Puts an object, written as content would, into the running scene.
    engine::Ref<engine::SceneObject> Spawn(std::string_view yaml);
    // A component on a new root object.
    template <class T>
    engine::Ref<T> Add(std::string name = "Object") {
        return engine::NewObject(std::move(name))->AddComponent<T>();
    }
    // Loads the scene, and runs the frame at whose end it arrives.
    void Enter(const std::string& scene);

    // The device's clock moves with the frames.
    void RunFrames(int count = 1, float seconds = FRAME);
    void RunSeconds(float seconds);

    engine::TemporaryFolder mFolder;
    engine::SimulatedDevice mDevice;
    engine::PreferenceStore mStore;
    engine::Settings mSettings;  // the shipped ones, which a test may overlay
    std::optional<engine::Content> mContent;
    std::optional<engine::World> mWorld;
};
