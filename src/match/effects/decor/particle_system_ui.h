#pragma once

#include "engine/ui/graphic.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace Zorvan3D {

// Shows the particle system on its object as a graphic of the canvas, in its place among the images and texts. It runs
// in real time, so it goes on while the game is paused. Its quads take the particle system's own sprite.
class Zorvan3D_ParticleSystemUIForCanvasOverlay : public engine::Graphic {
public:
    void AddQuads(engine::Painter& painter) const override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void AddParticle(engine::Painter& painter, const engine::Particle& particle) const;

    engine::Ref<engine::ParticleSystem> mParticleSystem;
};

}  // namespace Zorvan3D
