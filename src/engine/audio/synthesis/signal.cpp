/*
 * The operations on whole channels that turn rendered notes into a finished sound: adding,
 * reverberation, looping and loudness. Reverberate feeds the dry signal to parallel echo lines,
 * sends their sum through diffusers in series, and mixes the outcome back over the dry sound. The
 * functions keep no state between calls, and times in seconds become samples through SampleCount.
 */
#include "engine/audio/synthesis/signal.h"

#include <algorithm>
#include <cmath>

#include "engine/base/scalar.h"

namespace engine {
namespace {

// In samples; they share no factor, so that their echoes never line up into a tone.
constexpr std::size_t ECHO_DELAYS[] = {809, 877, 937, 1031, 1097, 1171};
constexpr std::size_t DIFFUSER_DELAYS[] = {401, 251, 163};
constexpr std::size_t CHANNEL_SPREAD = 22;
constexpr float ECHO_BRIGHTNESS = 0.55f;
constexpr float ECHO_GAIN = 0.25f;
constexpr float DIFFUSION = 0.5f;
// The fraction of its level that an echo has left after REVERB_SECONDS, which is 60 decibels down.
constexpr float SILENCE = 0.001f;

// About as long as the ear takes to judge loudness.
constexpr float LOUDNESS_SECONDS = 0.1f;
constexpr float PEAK_KNEE = 0.6f;
constexpr float PEAK_CEILING = 0.89f;

void AddEchoes(Signal& wet, const Signal& dry, std::size_t delay) {
    // The longer a line, the fewer rounds it makes, so it loses more in each and all die away
    // together. A delay of 809 samples keeps about 0.82 a round, and 0.001 after 28800 samples.
    const float feedback = std::pow(SILENCE, static_cast<float>(delay) / (REVERB_SECONDS * SAMPLE_RATE));
    Signal line(delay);
    float dulled = 0.f;
    for (std::size_t index = 0, tap = 0; index < dry.size(); ++index, tap = tap + 1 < delay ? tap + 1 : 0) {
        // The slot still holds what was written one delay ago. Smoothing it within the loop takes
        // more treble off at each round, as soft walls do.
        dulled += (line[tap] - dulled) * ECHO_BRIGHTNESS;
        line[tap] = dry[index] + dulled * feedback;
        wet[index] += dulled;
    }
}

// An all-pass filter: it smears echoes in time but leaves the balance of frequencies as it was.
void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t index = 0, tap = 0; index < signal.size(); ++index, tap = tap + 1 < delay ? tap + 1 : 0) {
        const float delayed = line[tap];
        line[tap] = signal[index] + delayed * DIFFUSION;
        signal[index] = delayed - line[tap] * DIFFUSION;
    }
}

float LoudestAverage(const Signal& signal) {
    const std::size_t window = SampleCount(LOUDNESS_SECONDS);
    float energy = 0.f, most = 0.f;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        energy += signal[index] * signal[index];
        // Taking off the sample that leaves the window keeps a running sum, so the cost does not
        // grow with the window.
        if (index >= window) energy -= signal[index - window] * signal[index - window];
        most = std::max(most, energy);
    }
    // Dividing by the full window makes a sound shorter than that count as quieter than its own
    // average.
    return std::sqrt(most / static_cast<float>(window));
}

float RoundOffPeak(float value) {
    constexpr float ROOM = PEAK_CEILING - PEAK_KNEE;
    const float excess = std::abs(value) - PEAK_KNEE;
    // The curve leaves the knee at slope 1, so there is no audible corner, and it nears the
    // ceiling without passing it: 1.0 becomes about 0.86.
    return excess > 0.f ? std::copysign(PEAK_KNEE + ROOM * std::tanh(excess / ROOM), value) : value;
}

}  // namespace

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::max(0, RoundToInt(seconds * SAMPLE_RATE)));
}

void Mix(Signal& signal, const Signal& sound, float at, float gain) {
    // Clamping the start keeps the unsigned subtraction below from wrapping when a sound begins
    // past the end.
    const std::size_t start = std::min(SampleCount(at), signal.size());
    const std::size_t count = std::min(sound.size(), signal.size() - start);
    for (std::size_t index = 0; index < count; ++index) signal[start + index] += sound[index] * gain;
}

void Reverberate(Signal& signal, float amount, int channel) {
    const std::size_t spread = CHANNEL_SPREAD * static_cast<std::size_t>(channel);
    Signal wet(signal.size());
    for (const std::size_t delay : ECHO_DELAYS) AddEchoes(wet, signal, delay + spread);
    for (const std::size_t delay : DIFFUSER_DELAYS) Diffuse(wet, delay + spread);
    Mix(signal, wet, 0.f, amount * ECHO_GAIN);
}

void WrapAround(Signal& signal, std::size_t length) {
    // The remainder folds a tail longer than the loop several times: with a length of 100, sample
    // 250 lands on 50. The length must be above 0.
    for (std::size_t index = length; index < signal.size(); ++index) signal[index % length] += signal[index];
    signal.resize(length);
}

void SetLoudness(std::vector<Signal>& channels, float decibels) {
    float loudest = 0.f;
    for (const Signal& channel : channels) loudest = std::max(loudest, LoudestAverage(channel));
    if (loudest == 0.f) return;
    // One gain for all channels keeps the balance between left and right. At -16 decibels the
    // loudest window is brought to about 0.16, before peaks are rounded.
    const float gain = std::pow(10.f, decibels / 20.f) / loudest;
    for (Signal& channel : channels) {
        for (float& value : channel) value = RoundOffPeak(value * gain);
    }
}

}  // namespace engine
