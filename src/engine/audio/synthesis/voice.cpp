/*
 * Synthesises one voice: an oscillator, an optional filter, an envelope and optional distortion,
 * struck one or more times. Render makes each strike afresh with Strike and adds it at its own
 * time, so strikes may overlap. Within a strike, pitch and cutoff are worked out once per block,
 * while the envelope and the wave are worked out for each sample. Length follows the same timing
 * as Render, which sizes its signal by it.
 */
#include "engine/audio/synthesis/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/content/fields.h"

namespace engine {
namespace {

constexpr float TURN = 2.f * PI;
constexpr float SAMPLE_SECONDS = 1.f / SAMPLE_RATE;
// Kept below half the sample rate, where the tangent in Tune would run off to infinity.
constexpr float HIGHEST_FREQUENCY = 0.45f * SAMPLE_RATE;
// Pitch and cutoff move slowly, so they are worked out once in so many samples.
constexpr std::size_t CONTROL_SAMPLES = 16;

float Fraction(float value) {
    // Also brings a negative phase into range, as a bend can make one: -0.25 becomes 0.75.
    return value - std::floor(value);
}

// Rounds off the jump of a saw or a square at phase 0, which would otherwise alias into a harsh whine.
float EdgeCorrection(float phase, float step) {
    // The correction reaches one sample to each side of the jump. At phase 0 it is -1, which lifts
    // a saw from -1 to 0, the middle of its jump.
    if (phase < step) {
        const float near = 1.f - phase / step;
        return -near * near;
    }
    if (phase > 1.f - step) {
        const float near = 1.f - (1.f - phase) / step;
        return near * near;
    }
    return 0.f;
}

float Oscillate(Wave wave, float phase, float step, RandomStream& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(TURN * phase);
        case Wave::Triangle:
            return 4.f * std::abs(phase - 0.5f) - 1.f;
        case Wave::Saw:
            return 2.f * phase - 1.f - EdgeCorrection(phase, step);
        case Wave::Square:
            // A square also falls at half a turn, so the second correction is shifted by 0.5 and
            // has the opposite sign.
            return (phase < 0.5f ? 1.f : -1.f) + EdgeCorrection(phase, step) -
                   EdgeCorrection(Fraction(phase + 0.5f), step);
        case Wave::Noise:
            break;
    }
    return 2.f * noise.Value() - 1.f;
}

// Moves by equal musical intervals, fast at first.
float Sweep(float from, float to, float progress) {
    // A ratio needs both ends above 0, so a target of 0 means no sweep.
    if (from <= 0.f || to <= 0.f) return from;
    const float left = std::max(0.f, 1.f - progress);
    // From 800 to 200, halfway through, the power is 0.25 and the result about 283, already most
    // of the way. Past the end it stays at the target.
    return to * std::pow(from / to, left * left);
}

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    void Tune(float cutoff, float resonance) {
        // Only the coefficients change here. The filter's memory is left alone, so that retuning
        // in mid-sound does not restart it.
        mSlope = std::tan(0.5f * TURN * std::min(cutoff, HIGHEST_FREQUENCY) * SAMPLE_SECONDS);
        mDamping = 1.f / std::max(resonance, 0.1f);
        mScale = 1.f / (1.f + mSlope * (mSlope + mDamping));
    }

    float Pass(Filter kind, float input) {
        const float band = mScale * (mBand + mSlope * (input - mLow));
        const float low = mLow + mSlope * band;
        // These two carry the filter's memory to the next sample and are not its outputs, so Pass
        // must see each sample once and in order.
        mBand = 2.f * band - mBand;
        mLow = 2.f * low - mLow;
        if (kind == Filter::Low) return low;
        return kind == Filter::Band ? band : input - mDamping * band - low;
    }

private:
    float mSlope = 0.f;
    float mDamping = 1.f;
    float mScale = 1.f;
    float mBand = 0.f;
    float mLow = 0.f;
};

float StrikeLength(const Voice& voice, float noteSeconds) {
    // A sustained voice decays only after its note ends: a note of 0.5 seconds with a decay of 0.2
    // lasts 0.7. Attack and hold are played in full even if the note is shorter.
    return std::max(voice.attack + voice.hold, voice.sustain ? noteSeconds : 0.f) + voice.decay;
}

float Envelope(const Voice& voice, float time, float length) {
    // With an attack or decay of 0 the comparison fails, so nothing is divided by 0.
    const float rise = time < voice.attack ? time / voice.attack : 1.f;
    const float fall = length - time < voice.decay ? (length - time) / voice.decay : 1.f;
    // The cube makes the decay drop quickly and then trail off: halfway through it, an eighth is
    // left.
    return rise * fall * fall * fall;
}

Signal Strike(const Voice& voice, RandomStream& noise, float transpose, float length) {
    Signal signal(SampleCount(length));
    SweptFilter filter;
    float phase = 0.f, ringPhase = 0.f, step = 0.f;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const float time = static_cast<float>(index) * SAMPLE_SECONDS;
        // Sample 0 always enters here, so the step and the filter are set before their first use.
        if (index % CONTROL_SAMPLES == 0) {
            // Without a glide time, the sweep takes the whole strike.
            const float progress = time / (voice.glide > 0.f ? voice.glide : length);
            const float wobble = std::exp2(voice.vibrato / 12.f * std::sin(TURN * voice.vibratoRate * time));
            const float pitch = Sweep(voice.pitch, voice.pitchTo, progress) * transpose * wobble;
            // The lower limit keeps the step above 0, since EdgeCorrection divides by it.
            step = std::clamp(pitch, 1.f, HIGHEST_FREQUENCY) * SAMPLE_SECONDS;
            filter.Tune(Sweep(voice.cutoff, voice.cutoffTo, progress), voice.resonance);
        }
        const float envelope = Envelope(voice, time, length);
        // A second sine shifts the phase of the first, which adds overtones. It is scaled by the
        // envelope, so they fade faster than the note; dividing by TURN changes radians into
        // turns.
        const float bend = voice.ring > 0.f ? voice.ring * envelope * std::sin(TURN * ringPhase) / TURN : 0.f;
        float value = Oscillate(voice.wave, Fraction(phase + bend), step, noise);
        if (voice.cutoff > 0.f) value = filter.Pass(voice.filter, value);
        value *= envelope;
        // Distortion follows the envelope, so the loud part of a strike is distorted more than its
        // tail, and gain comes after it so as to change only the level.
        if (voice.drive > 0.f) value = std::tanh(value * (1.f + voice.drive));
        signal[index] = value * voice.gain;
        phase = Fraction(phase + step);
        ringPhase = Fraction(ringPhase + step * voice.ringRatio);
    }
    return signal;
}

}  // namespace

void Voice::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, wave, gain, at, times, every, attack, hold, decay, sustain);
    ENGINE_FIELDS(fields, pitch, pitchTo, glide, vibrato, vibratoRate, ring, ringRatio);
    ENGINE_FIELDS(fields, filter, cutoff, cutoffTo, resonance, drive);
}

float Voice::Length(float noteSeconds) const {
    // Three strikes 0.2 seconds apart that begin at 0.1 put the last one at 0.5, and its own
    // length is added to that.
    return at + every * static_cast<float>(times - 1) + StrikeLength(*this, noteSeconds);
}

Signal Voice::Render(RandomStream& noise, float transpose, float noteSeconds) const {
    Signal signal(SampleCount(Length(noteSeconds)));
    for (int strike = 0; strike < times; ++strike) {
        // The noise stream runs on from strike to strike, so repeated hits of noise are not
        // identical.
        Mix(signal, Strike(*this, noise, transpose, StrikeLength(*this, noteSeconds)),
            at + every * static_cast<float>(strike));
    }
    return signal;
}

}  // namespace engine
