#pragma once

#include "engine/scene/time.h"

namespace engine {

// What lies behind the Time functions. The sums are doubles, so that waits stay exact after hours of play.
class Clock {
public:
    void BeginFrame(float realSeconds);
    // True while another physics step is due, which has then begun.
    bool NextStep();

    float Delta() const { return mIsInStep ? Time::STEP : mDelta; }
    float RealDelta() const { return mRealDelta; }
    float SmoothDelta() const { return mSmoothDelta; }
    double Now() const { return mNow; }
    double RealNow() const { return mRealNow; }
    std::int64_t FrameCount() const { return mFrameCount; }
    float Scale() const { return mScale; }
    void SetScale(float scale);

    // How far the frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const;

private:
    float mScale = 1.f;
    float mDelta = 0.f;
    float mRealDelta = 0.f;
    float mSmoothDelta = 0.f;
    double mNow = 0;
    double mRealNow = 0;
    double mUnstepped = 0;
    std::int64_t mFrameCount = 0;
    bool mIsInStep = false;
};

}  // namespace engine
