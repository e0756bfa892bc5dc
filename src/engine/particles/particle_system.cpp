/*
 * Runs emitters through their passes and keeps their particles. `Tick` leads to `Simulate`, which
 * moves the living, removes the dead and then lets `RunEmitter` add new ones; every birth ends in
 * `EmitFrom`. Playing, stopping and clearing go through `EffectOf` to a whole tree, while `Emit`
 * and `Simulate` act on one system.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/scene/roster.h"
#include "engine/ui/sprite.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem);

namespace {

using ParticleSystems = Roster<ParticleSystem, Phase::Particles>;

// Gives each emitter a stream of its own, so that no two look alike and none draws on the game's.
struct Seeds : System {
    RandomStream stream;
};

// Below an inactive top, inactive objects count too, so that the call still reaches the top
// itself.
std::vector<Ref<ParticleSystem>> EffectOf(const ParticleSystem& top) {
    return top.Object().GetComponentsInChildren<ParticleSystem>(top.Object().IsActiveInHierarchy() ? Inactive::Skip
                                                                                                   : Inactive::Include);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    mRecipe.Describe(fields);
    ENGINE_OPTIONAL_FIELDS(fields, autoplay, emission, realTime, sprite, sheet, facing, stretch, pivot, additive,
                           order);
}

void ParticleSystem::Check(const Report& report) const {
    // `RunEmitter` wraps its time by the duration, and a particle's progress divides by its life.
    report.Require(mRecipe.duration > 0.f, "the duration must be above 0");
    report.Require(mRecipe.life.least > 0.f && mRecipe.life.most > 0.f, "a particle's life must be above 0");
    report.Require(sheet.columns > 0 && sheet.rows > 0, "a sheet needs a column and a row");
    // Both work in world space: `EmitAlongPath` places particles there, and the floor is a world
    // height.
    report.Require(!mRecipe.local || (mRecipe.spacing == 0.f && !mRecipe.bounce),
                   "local particles can neither be left behind nor bounce");
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : EffectOf(*this)) system->Start();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : EffectOf(*this)) system->mIsEmitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : EffectOf(*this)) system->mParticles.clear();
}

void ParticleSystem::Replay() {
    // Has to precede `Play`, because `Start` leaves a system alone that is still emitting.
    Stop();
    Clear();
    Play();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(EffectOf(*this), [](const Ref<ParticleSystem>& system) {
        return system->mIsEmitting || !system->mParticles.empty();
    });
}

void ParticleSystem::Emit(int count) {
    // Local particles are born untransformed; `Draw` applies the object's matrix to them.
    const Matrix placement = mRecipe.local ? Matrix(1.f) : Object().WorldMatrix();
    for (int i = 0; i < count; ++i) EmitFrom(placement);
}

void ParticleSystem::Simulate(float seconds) {
    // The living move before births, so a newborn is first shown at age 0.
    for (Particle& particle : mParticles) particle.Advance(mRecipe, seconds);
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (mIsEmitting) RunEmitter(seconds);
}

void ParticleSystem::Tick() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (!mIsManual && seconds > 0.f) Simulate(seconds);
}

void ParticleSystem::OnCreate() {
    mRandom.Seed(World::Get<Seeds>().stream.NextBits());
}

void ParticleSystem::OnEnable() {
    ParticleSystems::Join(*this);
    if (autoplay) Start();
}

void ParticleSystem::OnDisable() {
    ParticleSystems::Leave(*this);
    // Without this, `Start` would return early at the next enabling and the pass would not begin
    // anew.
    mIsEmitting = false;
    mParticles.clear();
}

// Nothing is born before the next update, so an effect may be played first and placed afterwards.
void ParticleSystem::Start() {
    if (std::exchange(mIsEmitting, true)) return;
    mIsBurstDue = true;
    mTimeInPass = -mRecipe.delay;
    mOwed = 0.f;
    mLastDrop.reset();
}

void ParticleSystem::RunEmitter(float seconds) {
    mTimeInPass += seconds;
    if (mTimeInPass < 0.f) return;
    // Only the part of the step inside the pass earns particles. With a rate of 10, a duration of
    // 1 and a step of 0.2 s that ends at 1.1, just 0.1 s counts, for one particle.
    const float overrun = mRecipe.loop ? 0.f : std::max(mTimeInPass - mRecipe.duration, 0.f);
    mOwed += mRecipe.rate * (std::min(seconds, mTimeInPass) - overrun);
    // The fraction is carried over: a rate of 10 in steps of 0.04 s owes 0.4, 0.8, then 1.2, which
    // emits one and keeps 0.2.
    const int due = FloorToInt(mOwed);
    mOwed -= static_cast<float>(due);

    // Burst and `due` are used up even with emission off, so switching it on releases no backlog.
    const int burst = std::exchange(mIsBurstDue, false) ? mRecipe.burst : 0;
    if (emission) Emit(burst + due);
    if (mRecipe.spacing > 0.f) EmitAlongPath();

    // A burst alone is finished once it is out and need not wait for the duration.
    const bool isSpent = !mRecipe.loop && mRecipe.rate == 0.f && mRecipe.spacing == 0.f;
    if (mTimeInPass < mRecipe.duration && !isSpent) return;
    // A loop arms its burst again and keeps the surplus time: 1.1 in a pass of 1 s goes on at 0.1.
    // The delay is not repeated.
    mIsEmitting = mIsBurstDue = mRecipe.loop;
    mTimeInPass = Repeat(mTimeInPass, mRecipe.duration);
}

void ParticleSystem::EmitAlongPath() {
    Matrix placement = Object().WorldMatrix();
    const Vector3 here = Object().Position();
    // The first call only marks the place. With emission off the mark follows the object, so that
    // stretch leaves nothing later.
    if (!mLastDrop || !emission) mLastDrop = here;
    // With a spacing of 2 and a distance of 5, particles are left at 2 and 4; the remaining 1
    // counts towards the next call.
    for (int left = FloorToInt(Distance(*mLastDrop, here) / mRecipe.spacing); left > 0; --left) {
        mLastDrop = MoveTowards(*mLastDrop, here, mRecipe.spacing);
        placement[3] = Vector4(*mLastDrop, 1.f);
        EmitFrom(placement);
    }
}

void ParticleSystem::EmitFrom(const Matrix& placement) {
    // At the limit the new particle is dropped, and the old ones stay.
    if (std::ssize(mParticles) < mRecipe.limit) mParticles.push_back(Particle::Born(mRecipe, placement, mRandom));
}

}  // namespace engine
