#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Zorvan3D::inline UI {

// The diorama of one map on the main page, which lights up when that map is new.
class Zorvan3D_MiniMapUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Glows at once, and fades back to its own look.
    void LerpEmissionColor(float seconds);
    void ShowUnlockingNewChapterEffect();

private:
    static constexpr float USUAL_GLOW = 100.f / 255.f;

    engine::Color _startColor{USUAL_GLOW, USUAL_GLOW, USUAL_GLOW};
    engine::Ref<engine::ParticleSystem> _psUnlockNewChapterEffect;
};

}  // namespace Zorvan3D::inline UI
