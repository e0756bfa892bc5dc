/*
 * Stages content in a live world and turns what a camera there sees into pixels. Spawn,
 * SpawnScenery and Frame add objects; Shoot renders them and then destroys them, so the next
 * picture needs its camera added again. Caption uses the same stage and should find it empty.
 * Elsewhere gives up the world during a callback and builds a new one afterwards.
 */
#include "gallery/studio.h"

#include "engine/area/scenery.h"
#include "engine/base/text.h"
#include "engine/content/yaml.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr float CAMERA_DISTANCE = 1000.f;
constexpr float MARGIN = 1.08f;
constexpr int CAPTION_HEIGHT = 22;  // pixels
constexpr float CAPTION_FONT_SIZE = 15.f;
constexpr float CANVAS_WIDTH = 1080.f;

}  // namespace

Studio::Studio(const Options& options)
    : mOptions(options), mSettings(LoadSettings(options)), mContent(options.ContentFolders()) {
    mWorld.emplace(engine::Surroundings{mContent, mDevice, mStore, mSettings});
}

engine::Ref<engine::SceneObject> Studio::Spawn(const std::string& yaml) {
    const auto original = mContent.BuildTemplate("Exhibit", engine::ParseYaml(yaml, "gallery", mContent.Problems()));
    mContent.Problems().FailIfAny();
    return engine::Instantiate(original);
}

void Studio::SpawnScenery(const std::string& scene) {
    const std::unique_ptr<engine::SceneObject> stage = mContent.BuildScene(scene);
    mContent.Problems().FailIfAny();
    for (const auto& scenery : stage->GetComponentsInChildren<engine::Scenery>()) engine::Instantiate(scenery);
    for (const auto& original : stage->GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
        bool isShown = original->IsEnabled();
        // One inactive ancestor is enough to hide a mesh, so the whole chain of parents is
        // checked.
        for (engine::Ref object = &original->Object(); object; object = object->Parent()) isShown &= object->IsActive();
        if (!isShown || !original->SharedMesh()) continue;

        const auto mesh = std::make_shared<engine::Mesh>();
        // The world matrix and tint are baked into a new mesh, so the copy needs neither the
        // original's parents nor its transform.
        mesh->Append(*original->SharedMesh(), original->Object().WorldMatrix(), original->Tint());
        const auto copy = engine::NewObject(original->Object().Name())->AddComponent<engine::MeshRenderer>();
        copy->SetSharedMesh(mesh);
        copy->SetSharedMaterials(original->SharedMaterials());
        copy->SetCastsShadow(original->CastsShadow());
    }
}

void Studio::Frame(const engine::Bounds& bounds, engine::Vector3 angles, engine::Vector2Int size) {
    const auto camera =
        Spawn(engine::Format("Camera: {{orthographic: true, background: '{}'}}", engine::Unpack(BACKDROP).ToHex()));
    camera->SetEulerAngles(angles);
    camera->SetPosition(bounds.Center() - camera->Forward() * CAMERA_DISTANCE);
    const engine::Vector3 seen = bounds.Transformed(glm::mat4_cast(engine::Inverse(camera->Rotation()))).Extents();
    // Half the height that fits both axes: for extents of 6 by 2 and a 400 by 200 picture, the
    // width needs 6 * 200 / 400 = 3, which beats 2, and the margin makes it 3.24. The negligible
    // length keeps the size above zero for bounds without extent.
    const float halfHeight = std::max({seen.y, seen.x * size.y / size.x, engine::NEGLIGIBLE_LENGTH});
    camera->GetComponent<engine::Camera>()->SetOrthographicSize(halfHeight * MARGIN);
}

engine::Pixels Studio::Shoot(engine::Vector2Int size) {
    mDevice.SetScreenSize(size);
    mWorld->RunFrame(0.f);
    engine::Pixels pixels = engine::World::Get<engine::Offscreen>().Shoot();
    for (const auto& object : mWorld->SceneStage().Children()) object->Destroy();
    mWorld->RunFrame(0.f);
    return pixels;
}

engine::Pixels Studio::Caption(const std::string& text, int width) {
    // Converts pixels to canvas units: at a width of 540 the size becomes 15 * 1080 / 540 = 30.
    const float fontSize = CAPTION_FONT_SIZE * CANVAS_WIDTH / width;
    Spawn(engine::Format("{{Canvas: {{}}, children: {{Label: {{Text: {{text: '{}', fontSize: {}}}}}}}}}", text,
                         fontSize));
    return Shoot({width, CAPTION_HEIGHT});
}

engine::Pixels Studio::Elsewhere(const std::function<engine::Pixels()>& photograph) {
    // Whatever is still on the stage is lost with the old world.
    mWorld.reset();
    const engine::Pixels picture = photograph();
    mWorld.emplace(engine::Surroundings{mContent, mDevice, mStore, mSettings});
    return picture;
}

}  // namespace Zorvan3D::inline Tools
