/*
 * Runs a test's world on the shipped content with the test's own folder on top. Restart builds
 * content and world anew, at construction and after each authored file, while device, store and
 * settings live on. Authoring therefore drops whatever was spawned or entered before.
 */
#include "support/world_test.h"

#include "engine/base/random.h"
#include "engine/content/yaml.h"
#include "support/files.h"

using namespace engine;

WorldTest::WorldTest() {
    std::filesystem::create_directory(mFolder.Path() / "content");
    mSettings.OverlayFile(InstallationFolder() / "content/settings.yaml");
    Random().Seed(1);
    Restart();
}

void WorldTest::Author(const std::string& file, std::string_view text) {
    WriteFile(mFolder.Path() / "content" / file, text);
    Restart();
}

void WorldTest::Restart() {
    if (mWorld) mWorld->Shutdown();
    // The world was built on *mContent, so it must be gone before emplace destroys that.
    mWorld.reset();
    mContent.emplace(std::vector{InstallationFolder() / "content", mFolder.Path() / "content"});
    mWorld.emplace(Surroundings{*mContent, mDevice, mStore, mSettings});
}

Ref<SceneObject> WorldTest::Spawn(std::string_view yaml) {
    const Node node = ParseYaml(std::string(yaml), "Spawn", mContent->Problems());
    const Ref<SceneObject> original = mContent->BuildTemplate("Spawned", node);
    mContent->Problems().FailIfAny();
    return Instantiate(original);
}

void WorldTest::Enter(const std::string& scene) {
    LoadScene(scene);
    RunFrames();
}

void WorldTest::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        mDevice.Advance(TimeSpan::FromSeconds(static_cast<double>(seconds)));
        mWorld->RunFrame(seconds);
    }
}

void WorldTest::RunSeconds(float seconds) {
    // Rounds, because 1.7 / 0.02 may come out just under 85 in floats.
    RunFrames(RoundToInt(seconds / FRAME));
}
