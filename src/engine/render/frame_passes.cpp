/*
 * Fills one pass for each camera and a last one for the overlay with what the running drawables
 * and lights show. Gather wraps GatherOnce in the shared atlas's promises and may run it twice, so
 * a drawable can be asked twice for one view and must not change when it draws.
 */
#include "engine/render/frame_passes.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {
namespace {

template <class T>
std::vector<const T*> AllRunning() {
    std::vector<const T*> running;
    for (const Ref<T>& component : FindAll<T>()) {
        if (component->IsRunning()) running.push_back(component.Get());
    }
    return running;
}

bool IsSeenBy(const Camera& camera, const Component& component) {
    return camera.CullingMask().Has(component.Object().GetLayer());
}

// Adds up the lights on layers that the camera sees. A point light of strength 1 and range 10
// counts 10 and goes before one of strength 3 and range 2, which counts 6. The sort is stable, so
// equal lights keep their order.
Lighting LightingOf(const View& view, std::span<const Light* const> lights) {
    Lighting lighting;
    for (const Light* light : lights) {
        if (IsSeenBy(*view.camera, *light)) light->AddTo(lighting, view);
    }
    // Only the first few are used, so those that light the most come first.
    std::ranges::stable_sort(lighting.points, std::greater{},
                             [](const PointLight& light) { return Length(light.color) * light.range; });
    return lighting;
}

void Fill(DrawList& list, const View& view, std::span<const Drawable* const> drawables) {
    list.Begin(view);
    for (const Drawable* drawable : drawables) {
        // Overlay drawables go to the overlay view and the others to cameras. A view without a
        // camera checks no layers.
        if (drawable->IsOverlay() != view.IsOverlay() || (view.camera && !IsSeenBy(*view.camera, *drawable))) continue;
        list.SetSortPoint(drawable->Object().Position());
        drawable->Draw(list);
    }
    list.Finish();
}

}  // namespace

std::span<const Pass> FramePasses::Gather() {
    Atlas& atlas = Atlas::Shared();
    atlas.TakePromises();
    try {
        GatherOnce();
    } catch (...) {
        // The promises taken above are ended on failure too, before the exception goes on.
        atlas.BreakPromises();
        throw;
    }
    if (atlas.KeepPromises()) GatherOnce();
    return mPasses;
}

void FramePasses::GatherOnce() {
    const std::vector<const Drawable*> drawables = AllRunning<Drawable>();
    const std::vector<const Light*> lights = AllRunning<Light>();
    const std::vector<Ref<Camera>> cameras = Camera::All();

    // Passes are reused in place. The index past the last camera is the overlay, which has no
    // camera and so no lights, background or target.
    mPasses.resize(cameras.size() + 1);
    for (std::size_t i = 0; i < mPasses.size(); ++i) {
        Pass& pass = mPasses[i];
        const Camera* camera = i < cameras.size() ? cameras[i].Get() : nullptr;
        const View view = camera ? camera->CurrentView() : View::Overlay(CurrentDevice().ScreenSize());
        Fill(pass.list, view, drawables);
        pass.lighting = camera ? LightingOf(view, lights) : Lighting{};
        pass.background = camera ? camera->Background() : std::nullopt;
        pass.target = camera ? camera->Target() : nullptr;
    }
}

}  // namespace engine
