#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/vector.h"

namespace engine {

// The machine as the game sees it. The clock and the hardware differ between the real device and a simulated one;
// the screen is told to it by the window, and reachability by the settings.
class Device {
public:
    static constexpr Vector2Int DEFAULT_SCREEN_SIZE{540, 960};

    virtual ~Device() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime ToLocalTime(DateTime utc) const = 0;
    DateTime LocalNow() const { return ToLocalTime(UtcNow()); }

    virtual std::string_view Version() const;
    virtual bool IsMobile() const = 0;
    virtual void Vibrate() = 0;

    // Pixels that the game draws into, without any side bars.
    Vector2Int ScreenSize() const { return mScreenSize; }
    void SetScreenSize(Vector2Int pixels) { mScreenSize = pixels; }
    // Dots per inch of the phone that the screen stands for, whatever its size in pixels.
    float ScreenDensity() const { return static_cast<float>(mScreenSize.x) / SCREEN_WIDTH_INCHES; }

    bool IsReachable() const { return mIsReachable; }
    void SetReachable(bool reachable) { mIsReachable = reachable; }

    // What the game asks of the window's loop.
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { mTargetFrameRate = framesPerSecond; }
    bool VerticalSync() const { return mVerticalSync; }
    void SetVerticalSync(bool on) { mVerticalSync = on; }

    // The present frame still ends, and is saved.
    void RequestQuit() { mIsQuitRequested = true; }
    virtual bool IsQuitRequested() const { return mIsQuitRequested; }

private:
    static constexpr float SCREEN_WIDTH_INCHES = 2.7f;

    Vector2Int mScreenSize = DEFAULT_SCREEN_SIZE;
    int mTargetFrameRate = 60;
    bool mVerticalSync = true;
    bool mIsReachable = true;
    bool mIsQuitRequested = false;
};

// The computer that the program runs on. While it exists, SIGINT and SIGTERM only request a quit; once it is gone,
// nothing asks whether one was requested, so they end the program again.
class RealDevice : public Device {
public:
    RealDevice();
    ~RealDevice() override;
    RealDevice(const RealDevice&) = delete;
    RealDevice& operator=(const RealDevice&) = delete;

    DateTime UtcNow() const override;
    DateTime ToLocalTime(DateTime utc) const override;
    bool IsMobile() const override { return false; }
    void Vibrate() override {}
    bool IsQuitRequested() const override;
};

// A phone whose clock moves only when it is told to. It starts on 1 January 2025, in the zone UTC.
class SimulatedDevice : public Device {
public:
    DateTime UtcNow() const override { return mUtcNow; }
    DateTime ToLocalTime(DateTime utc) const override { return utc + mZoneOffset; }
    std::string_view Version() const override { return mVersion; }
    bool IsMobile() const override { return true; }
    void Vibrate() override { ++mVibrationCount; }

    void SetUtcNow(DateTime utc) { mUtcNow = utc; }
    void Advance(TimeSpan span) { mUtcNow = mUtcNow + span; }
    void SetZoneOffset(TimeSpan aheadOfUtc) { mZoneOffset = aheadOfUtc; }
    void SetVersion(std::string version) { mVersion = std::move(version); }
    int VibrationCount() const { return mVibrationCount; }

private:
    DateTime mUtcNow = *DateTime::FromCalendar(2025, 1, 1);
    TimeSpan mZoneOffset;
    std::string mVersion{Device::Version()};
    int mVibrationCount = 0;
};

}  // namespace engine
