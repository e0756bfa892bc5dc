/*
 * Steps a particle system by hand and turns its particles into textured quads for the canvas
 * painter. OnCreate takes over the stepping, OnFrame advances it, and AddQuads emits one quad for
 * each particle in the canvas object's local space.
 */
#include "match/effects/decor/particle_system_ui.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_ParticleSystemUIForCanvasOverlay);

using engine::Vector2;

void Zorvan3D_ParticleSystemUIForCanvasOverlay::OnCreate() {
    // Glints lie over buttons, and must never catch the touches meant for them.
    SetTakesHits(false);
    mParticleSystem = GetComponent<engine::ParticleSystem>();
    // Once disabled, it gets no OnFrame, which uses the particle system without a check.
    if (!mParticleSystem) return SetEnabled(false);
    mParticleSystem->SetManual();
}

void Zorvan3D_ParticleSystemUIForCanvasOverlay::OnFrame() {
    mParticleSystem->Simulate(engine::Time::RealDelta());
}

void Zorvan3D_ParticleSystemUIForCanvasOverlay::AddQuads(engine::Painter& painter) const {
    // Sizes in world space are divided by this scale, so zero must not get through.
    if (!mParticleSystem || Object().WorldScale().x == 0.f) return;
    for (const engine::Particle& particle : mParticleSystem->Particles()) AddParticle(painter, particle);
}

void Zorvan3D_ParticleSystemUIForCanvasOverlay::AddParticle(engine::Painter& painter,
                                                            const engine::Particle& particle) const {
    const bool isLocal = mParticleSystem->IsLocal();
    const Vector2 center = isLocal ? particle.position : Object().ToLocalPoint(particle.position);
    // The canvas scales the quad again, so a world size is divided first: 3 at a scale of 0.5
    // becomes 6.
    const float size = isLocal ? particle.size : particle.size / Object().WorldScale().x;
    const float angle = -particle.angle * engine::DEGREES_TO_RADIANS;
    const Vector2 right = Vector2(std::cos(angle), std::sin(angle)) * size;
    // A quarter turn of the right vector with the same length, which keeps the quad square at any
    // angle.
    const Vector2 up(-right.y, right.x);

    const auto sprite = mParticleSystem->GetSprite();
    const engine::Picture picture =
        sprite ? sprite->PictureAt(painter.PixelsPerUnit()) : engine::Atlas::Shared().White();
    const engine::Rect tile = mParticleSystem->Sheet().TileAt(particle.Progress());
    const auto corner = [&](float x, float y) {
        // Corners run from 0 to 1, and taking off a half centres them: at size 4 and angle 0,
        // corner (0, 0) lies at (-2, -2) from the centre.
        return engine::QuadVertex{center + right * (x - 0.5f) + up * (y - 0.5f),
                                  picture.Uv(tile.Min() + tile.Size() * Vector2(x, y)), particle.color};
    };
    painter.AddQuad(picture.texture, {corner(0.f, 0.f), corner(0.f, 1.f), corner(1.f, 1.f), corner(1.f, 0.f)});
}

}  // namespace Zorvan3D
