/*
 * Draws each particle effect of the content as a strip of moments, from its first frame to its
 * 52nd. EFFECTS lists the templates that hold a particle system and leaves the drawing to
 * closures, which the gallery calls with its Studio. For each cell DrawEffect sets up the floor
 * and the figure, fixes the camera on the same stage, lets Play run the effect and takes the
 * picture.
 */
#include "engine/particles/particle_system.h"
#include "gallery/exhibits.h"

namespace Zorvan3D::inline Tools {
namespace {

using engine::Ref;

constexpr engine::Vector2Int CELL{240, 240};
// At 60 frames a second these run from about 0.02 to 0.87 seconds, closer together at the start.
// Their count also sets the strip's width: 8 cells of 240 make 1920 pixels.
constexpr std::array FRAMES_SHOWN{1, 3, 6, 10, 16, 24, 36, 52};
constexpr float FRAME_SECONDS = 1.f / 60.f;
constexpr engine::Bounds STAGE{{-36.f, 0.f, -24.f}, {36.f, 20.f, 36.f}};
constexpr engine::Vector3 PLAY_ANGLES{55.f, 0.f, 0.f};
// Sand is the hardest floor to show up on. The figure gives the scale.
constexpr const char* SCENERY = R"(
ModelRenderer: {model: {shapes: [{box: [200, 1, 200], at: [0, -0.5, 0], color: "#E8C587"}]}}
children: {Figure: {position: [-28, 0, -18], ModelRenderer: {model: characters/humanoid}}}
)";

// Only what draws comes to life: the game's components would wait for a set-up that never comes.
void Play(Ref<engine::SceneObject> original, int frames) {
    const Ref<engine::SceneObject> effect = engine::Instantiate(original);
    effect->SetActive(true);
    for (const Ref<engine::Component>& component : effect->GetComponentsInChildren<engine::Component>()) {
        if (!component.As<engine::Drawable>()) component->SetEnabled(false);
    }
    for (const Ref<engine::ParticleSystem>& system : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        system->Play();
    }
    for (int frame = 0; frame < frames; ++frame) engine::World::Current().RunFrame(FRAME_SECONDS);
}

engine::Pixels DrawEffect(Studio& studio, Ref<engine::SceneObject> original) {
    engine::Pixels strip(static_cast<int>(FRAMES_SHOWN.size()) * CELL.x, CELL.y);
    int x = 0;
    for (const int frames : FRAMES_SHOWN) {
        studio.Spawn(SCENERY);
        studio.Frame(STAGE, PLAY_ANGLES, CELL);
        // Plays from the start again for each cell, so the last one runs all 52 frames and not
        // just the 16 since the cell before.
        Play(original, frames);
        strip.Overlay(studio.Shoot(CELL), x, 0);
        x += CELL.x;
    }
    return strip;
}

const Exhibition EFFECTS("effects", [] {
    constexpr std::string_view FOLDER = "effects/";
    std::vector<Exhibit> exhibits;
    for (const std::string& name : engine::CurrentContent().TemplateNames()) {
        if (!name.starts_with(FOLDER)) continue;
        const Ref<engine::SceneObject> original = engine::CurrentContent().LoadTemplate(name);
        if (!original || !original->GetComponentInChildren<engine::ParticleSystem>(engine::Inactive::Include)) continue;
        // The folder is cut off because the gallery puts the exhibition's name in front: effects/x
        // is listed as x and found as effects/x again.
        exhibits.push_back({name.substr(FOLDER.size()), [=](Studio& studio) { return DrawEffect(studio, original); }});
    }
    return exhibits;
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
