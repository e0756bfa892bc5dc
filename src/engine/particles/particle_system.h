#pragma once

#include "engine/particles/particle.h"
#include "engine/render/drawable.h"

namespace engine {

class Sprite;

// Which way a particle's picture is turned. `Motion` points the picture's right side where the particle is heading.
ENGINE_ENUM(ParticleFacing, Camera, Ground, Motion);

// A sprite cut into a grid of frames, which each particle plays through, from the bottom left, as it ages.
struct ParticleSheet {
    void Describe(Fields& fields) { ENGINE_OPTIONAL_FIELDS(fields, columns, rows, cycles, row); }
    // The frame at that point of a life, in fractions of the sprite from its bottom left.
    Rect TileAt(float progress) const;

    int columns = 1;
    int rows = 1;
    int cycles = 1;
    std::optional<int> row;  // plays this row alone
};

// Emits, moves and draws one kind of particle. An effect is a tree of these: playing, stopping and clearing the one at
// its top does the same to those on the active objects below. Deactivating it clears it.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Check(const Report& report) const override;

    // Starts emitting, unless it is doing so already.
    void Play();
    // Stops emitting; the particles live out their time.
    void Stop();
    void Clear();
    // From the very beginning, with no particle left of before.
    void Replay();
    // Emitting, or with particles still alive.
    bool IsPlaying() const;

    // The rest is for this system alone.

    void Emit(int count);
    // While it is off, play goes on but nothing is born.
    void SetEmission(bool isOn) { emission = isOn; }
    bool IsEmissionOn() const { return emission; }
    // Without a loop, emission ends with the present pass.
    void SetLoop(bool loops) { mRecipe.loop = loops; }
    // Degrees. A flat particle, seen from above, shows the turns about y and z.
    void SetStartRotation(const Vector3& euler) { mRecipe.angle = {euler.y + euler.z}; }
    void SetRealTime(bool isRealTime) { realTime = isRealTime; }
    int SortingOrder() const { return order; }
    void SetSortingOrder(int newOrder) { order = newOrder; }

    // For a component that shows the particles itself: from now on they are not drawn, and only `Simulate` moves them.
    void SetManual() { mIsManual = true; }
    void Simulate(float seconds);
    std::span<const Particle> Particles() const { return mParticles; }
    bool IsLocal() const { return mRecipe.local; }
    Ref<Sprite> GetSprite() const { return sprite; }
    const ParticleSheet& Sheet() const { return sheet; }

    void Tick();
    void Draw(DrawList& list) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Start();
    void RunEmitter(float seconds);
    void EmitAlongPath();
    void EmitFrom(const Matrix& placement);
    // Half of a particle's picture to its right, and half of it upwards.
    std::pair<Vector3, Vector3> HalfAxes(const Particle& particle, const View& view) const;

    ParticleRecipe mRecipe;
    bool autoplay = true;  // whenever it is enabled
    bool emission = true;
    bool realTime = false;
    Ref<Sprite> sprite;  // none is a plain square
    ParticleSheet sheet;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1.f;  // width over height
    float pivot = 0.5f;   // where the particle lies across its picture, from the left
    bool additive = false;
    int order = 0;

    std::vector<Particle> mParticles;
    RandomStream mRandom;
    bool mIsEmitting = false;
    bool mIsBurstDue = false;
    bool mIsManual = false;
    float mTimeInPass = 0.f;           // negative during the delay
    float mOwed = 0.f;                 // the fraction of a particle that `rate` has yet to emit
    std::optional<Vector3> mLastDrop;  // where `spacing` last left one
};

}  // namespace engine
