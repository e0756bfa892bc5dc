#pragma once

namespace engine {

// Where in the frame a system is updated. World::RunFrame shows what lies between these.
enum class Phase {
    None,
    Input,
    Pointer,
    Services,
    BeforeSteps,
    PhysicsStep,  // once for each step, after the components' OnPhysicsStep
    AfterSteps,
    Tweens,
    Routines,
    Navigation,
    Animation,
    Cameras,
    Particles,
    Layout,
    Sound,
};

// A part of the engine of which a run has one. World::Get makes it on first use, and it outlives every object.
class System {
public:
    explicit System(Phase phase = Phase::None) : mPhase(phase) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    Phase OwnPhase() const { return mPhase; }
    virtual void Update() {}

private:
    Phase mPhase;
};

}  // namespace engine
