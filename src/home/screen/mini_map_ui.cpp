/*
 * Lights the materials under a minimap with one glow colour, lets each fade back to the colour it
 * had, and separately shows and replays a particle effect. Each material gets its own tween, so
 * materials with different resting colours return to their own.
 */
#include "home/screen/mini_map_ui.h"

#include "core/utils/particles.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr auto EMISSION_COLOR_PROPERTY_MATERIAL = "_EmissionColor";
constexpr auto EMISSION_PROPERTY_MATERIAL = "_EMISSION";

void Glow(engine::Ref<engine::Material> material, engine::Color glow, float seconds) {
    const auto emission = [material] { return material->GetColor(EMISSION_COLOR_PROPERTY_MATERIAL); };
    const auto setEmission = [material](engine::Color color) {
        material->SetColor(EMISSION_COLOR_PROPERTY_MATERIAL, color);
    };
    // Remembered so that a material which did not emit before has the keyword switched off again
    // once the fade ends.
    const bool wasEmitting = material->IsKeywordEnabled(EMISSION_PROPERTY_MATERIAL);
    // Read before the glow is written, because it is the fade's goal; read afterwards, the tween
    // would run from the glow to the glow.
    const engine::Color rest = emission();
    material->SetKeywordEnabled(EMISSION_PROPERTY_MATERIAL, true);
    setEmission(glow);
    engine::TweenValue(material, emission, setEmission, rest, seconds).OnComplete(material, [material, wasEmitting] {
        material->SetKeywordEnabled(EMISSION_PROPERTY_MATERIAL, wasEmitting);
    });
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_MiniMapUI);

void Zorvan3D_MiniMapUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _startColor, _psUnlockNewChapterEffect);
    fields.Need(_psUnlockNewChapterEffect);
}

void Zorvan3D_MiniMapUI::LerpEmissionColor(float seconds) {
    for (const auto& renderer : Object().GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const auto& material : renderer->OwnMaterials()) {
            // Empty material slots are skipped.
            if (material) Glow(material, _startColor, seconds);
        }
    }
}

void Zorvan3D_MiniMapUI::ShowUnlockingNewChapterEffect() {
    SetShown(_psUnlockNewChapterEffect, true);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psUnlockNewChapterEffect);
}

}  // namespace Zorvan3D::inline UI
