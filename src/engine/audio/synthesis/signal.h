#pragma once

#include <cstddef>
#include <vector>

namespace engine {

constexpr int SAMPLE_RATE = 32000;
// How long reverberation takes to die away.
constexpr float REVERB_SECONDS = 0.9f;

// One channel of sound in the making, at full scale from -1 to 1.
using Signal = std::vector<float>;

std::size_t SampleCount(float seconds);

// Adds a sound that starts `at` seconds in. Whatever passes the end is left out.
void Mix(Signal& signal, const Signal& sound, float at, float gain = 1.f);
// Each channel gets a room of its own size, which makes stereo wide.
void Reverberate(Signal& signal, float amount, int channel);
// Cuts a signal to the length of a loop, and lays what still rang at the end over the start, so that no seam is heard.
void WrapAround(Signal& signal, std::size_t length);
// Brings the loudest moment to an average of `decibels` below full scale, and rounds off the peaks that would clip.
void SetLoudness(std::vector<Signal>& channels, float decibels);

}  // namespace engine
