/*
 * Owns the game and its simulated device, and moves both on together, one frame at a time. Waiting
 * goes through RunFrame, which boots the first scene if need be, advances the clock, runs the
 * world and then turns logged errors into failures.
 */
#include "drive/driver.h"

#include "engine/base/failure.h"
#include "engine/base/random.h"

namespace Zorvan3D::inline Tools {

Driver::Driver(const Options& options, const Simulation& simulation, const std::function<void()>& alongside)
    : mOptions(options), mSimulation(simulation) {
    mGame.emplace(options, mDevice, alongside);
    mDevice.SetUtcNow(simulation.utc);
    engine::Random().Seed(simulation.seed);
    // With the seed alone, a second run on one save would give out the first run's item ids again.
    engine::SeedGuids(DigestOf(Store()).Add(simulation.seed).Value());
}

void Driver::Boot() {
    // The flag is set before the frame runs, so a second call does nothing.
    if (std::exchange(mHasBooted, true)) return;
    mGame->World().RunFrame(0.f);
    CheckLog();
}

void Driver::RunFrame() {
    Boot();
    if (HasQuit()) engine::Fail("the game has quit");
    // Counted from the start, so that sixty frames make exactly one second.
    const auto ticksAt = [&](std::int64_t frame) {
        return frame * engine::TimeSpan::TICKS_PER_SECOND / mSimulation.framesPerSecond;
    };
    ++mFrames;
    // The difference of two rounded totals spreads the remainder: were a second 100 ticks, frames
    // at 60 a second would get 1, 2 and 2 ticks, and so on, 100 in all.
    mDevice.Advance({ticksAt(mFrames) - ticksAt(mFrames - 1)});
    mGame->World().RunFrame(FrameSeconds());
    CheckLog();
}

void Driver::Wait(float seconds) {
    WaitUntil(seconds, [this] { return HasQuit(); });
}

bool Driver::WaitUntil(float seconds, const std::function<bool()>& condition) {
    Boot();
    const int frames = engine::RoundToInt(seconds * static_cast<float>(mSimulation.framesPerSecond));
    // At 60 frames a second, 0.004 seconds rounds to no frame and is raised to one. Zero seconds
    // tests the condition once and runs nothing.
    for (int left = std::max(frames, seconds > 0.f ? 1 : 0); !condition(); --left) {
        if (left == 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::CheckLog() {
    for (const std::string& error : mLog.TakeErrors()) {
        const auto excuses = [&](const std::string& text) { return engine::Contains(error, text); };
        if (std::ranges::none_of(mAllowedErrors, excuses)) engine::Fail("the game logged an error: " + error);
    }
}

void Driver::Close() {
    mGame->Close();
    CheckLog();
}

void Driver::Relaunch() {
    Close();
    mGame.reset();
    // Neither the seeds nor the start time are set again, and mFrames counts on.
    mGame.emplace(mOptions, mDevice);
    mHasBooted = false;
    Boot();
}

engine::Digest DigestOf(const engine::PreferenceStore& store) {
    engine::Digest digest;
    for (const auto& [key, value] : store.All()) {
        digest.Add(key);
        std::visit([&](const auto& held) { digest.Add(held); }, value);
    }
    return digest;
}

}  // namespace Zorvan3D::inline Tools
