/*
 * Turns the real length of each frame into game time and deals that out in fixed physics steps.
 * BeginFrame adds the scaled length to a balance, NextStep takes one step from it per call, and
 * StepFraction reads what remains.
 */
#include "engine/scene/clock.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float LONGEST_FRAME = 0.25f;  // after a stall the game slows down rather than leaps
constexpr float SMOOTHING = 0.2f;
constexpr double STEP = static_cast<double>(Time::STEP);

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    mRealDelta = std::clamp(realSeconds, 0.f, LONGEST_FRAME);
    mDelta = mRealDelta * mScale;
    // From 0.02, a frame of 0.03 gives 0.02 + 0.01 * 0.2 = 0.022. A frame of no length sets it to
    // 0, and the next one starts afresh.
    mSmoothDelta = mSmoothDelta > 0.f && mDelta > 0.f ? mSmoothDelta + (mDelta - mSmoothDelta) * SMOOTHING : mDelta;
    mRealNow += static_cast<double>(mRealDelta);
    mNow += static_cast<double>(mDelta);
    mUnstepped += static_cast<double>(mDelta);
    ++mFrameCount;
}

bool Clock::NextStep() {
    // Call this until it answers false: that last call also turns Delta back from the step's
    // length to the frame's. A scale of 0 holds back steps that are already due.
    mIsInStep = mScale > 0.f && mUnstepped >= STEP;
    if (mIsInStep) mUnstepped -= STEP;
    return mIsInStep;
}

void Clock::SetScale(float scale) {
    mScale = std::max(0.f, scale);
}

float Clock::StepFraction() const {
    return static_cast<float>(std::min(1.0, mUnstepped / STEP));
}

float Time::Delta() {
    return World::Current().GetClock().Delta();
}

float Time::RealDelta() {
    return World::Current().GetClock().RealDelta();
}

float Time::SmoothDelta() {
    return World::Current().GetClock().SmoothDelta();
}

float Time::Now() {
    return static_cast<float>(World::Current().GetClock().Now());
}

float Time::RealNow() {
    return static_cast<float>(World::Current().GetClock().RealNow());
}

std::int64_t Time::FrameCount() {
    return World::Current().GetClock().FrameCount();
}

float Time::Scale() {
    return World::Current().GetClock().Scale();
}

void Time::SetScale(float scale) {
    World::Current().GetClock().SetScale(scale);
}

}  // namespace engine
