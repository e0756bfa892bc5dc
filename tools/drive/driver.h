#pragma once

#include <functional>
#include <optional>

#include "app/game.h"
#include "engine/base/encoding.h"
#include "engine/base/log.h"

namespace Zorvan3D::inline Tools {

// All that decides how a simulated run goes, apart from the save and the touches.
struct Simulation {
    int seed = 1;
    int framesPerSecond = 60;
    engine::DateTime utc = engine::SimulatedDevice().UtcNow();
};

// The game on a simulated device, which runs only as far as it is told to, and as fast as it can. Seconds are
// real-time seconds of the simulated clock.
class Driver {
public:
    // `alongside` runs while the content loads, as the game opens its window then.
    Driver(const Options& options, const Simulation& simulation, const std::function<void()>& alongside = {});

    engine::SimulatedDevice& Device() { return mDevice; }
    engine::PreferenceStore& Store() { return mGame->Store(); }
    engine::World& World() { return mGame->World(); }
    int Seed() const { return mSimulation.seed; }
    float FrameSeconds() const { return 1.f / static_cast<float>(mSimulation.framesPerSecond); }

    bool HasBooted() const { return mHasBooted; }
    // Brings the first scene up with a frame of no length, unless a frame has run already.
    void Boot();
    // A Failure when the game has quit, or when the frame logs an error that is not allowed.
    void RunFrame();
    void Wait(float seconds);
    // Tests the condition before each frame and after the last. False when the time ran out.
    bool WaitUntil(float seconds, const std::function<bool()>& condition);
    bool HasQuit() const { return mDevice.IsQuitRequested(); }

    // Excuses, from now on, the logged errors that contain the text.
    void AllowError(std::string text) { mAllowedErrors.push_back(std::move(text)); }
    void CheckLog();
    void Close();
    // The player closes the game and opens it again: the same device, clock and save, and a new first scene.
    void Relaunch();

private:
    engine::LogCapture mLog;
    std::vector<std::string> mAllowedErrors;
    Options mOptions;
    Simulation mSimulation;
    engine::SimulatedDevice mDevice;
    std::optional<Game> mGame;
    bool mHasBooted = false;
    std::int64_t mFrames = 0;
};

engine::Digest DigestOf(const engine::PreferenceStore& store);

}  // namespace Zorvan3D::inline Tools
