#pragma once

#include <cstdint>

// The frame clock, in seconds. Game time follows the time scale and real time does not; both run from launch.
namespace engine::Time {

inline constexpr float STEP = 0.02f;  // of physics; authored speeds depend on it

// How long this frame is in game time. Inside a physics step it is STEP.
float Delta();
float RealDelta();
// Game time again, averaged over the last few frames.
float SmoothDelta();

float Now();
float RealNow();
std::int64_t FrameCount();

float Scale();
// Frames feel it from the next one on, but 0 stops the physics steps at once.
void SetScale(float scale);

}  // namespace engine::Time
