/*
 * Renders a recipe to 16-bit samples, and tells its length without rendering. Synthesise lays the
 * recipe's own voices at the start of each channel, adds the notes of the parts, then applies
 * reverberation, the loop's seam and loudness in that order. ForEachNote gives both the length and
 * the rendering their note times, so the two agree on where a part's repeats fall. One noise
 * stream is drawn on throughout, so the order of rendering is part of the result.
 */
#include "engine/audio/synthesis/recipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/base/random.h"

namespace engine {
namespace {

float BarSeconds(const Recipe& recipe) {
    // At 120 beats a minute, a bar of 4 beats lasts 4 * 60 / 120 = 2 seconds.
    return BEATS_PER_BAR * 60.f / recipe.tempo;
}

int Bars(const Recipe& recipe) {
    int bars = 0;
    for (const Recipe::Part& part : recipe.parts) bars = std::max(bars, part.score.bars);
    return bars;
}

// Calls `play` with every note of a part and of its repeats, with the note's start and length in seconds.
template <class Play>
void ForEachNote(const Recipe& recipe, const Recipe::Part& part, Play play) {
    const int bars = Bars(recipe);
    // If the longest part has 4 bars, one of 3 bars starts again at bar 3, and what would begin at
    // bar 4 or later is left out.
    for (int firstBar = 0; firstBar < bars; firstBar += part.score.bars) {
        for (const Note& note : part.score.notes) {
            const float start = static_cast<float>(firstBar) + note.start;
            // Returning at the first late note relies on the notes being in order of their start,
            // as Score::Parse makes them.
            if (start >= static_cast<float>(bars)) return;
            play(note, start * BarSeconds(recipe), note.length * BarSeconds(recipe));
        }
    }
}

float VoicesLength(const std::vector<Voice>& voices, float noteSeconds) {
    float length = 0.f;
    for (const Voice& voice : voices) length = std::max(length, voice.Length(noteSeconds));
    return length;
}

float SecondsUntilSilence(const Recipe& recipe) {
    float end = VoicesLength(recipe.voices, 0.f);
    for (const Recipe::Part& part : recipe.parts) {
        ForEachNote(recipe, part, [&](const Note&, float start, float seconds) {
            end = std::max(end, start + VoicesLength(part.instrument, seconds));
        });
    }
    // Faint reverberation is out of hearing sooner.
    return end + REVERB_SECONDS * std::sqrt(recipe.reverb);
}

Signal RenderVoices(const std::vector<Voice>& voices, RandomStream& noise, int semitones, float noteSeconds) {
    // Twelve semitones up give a factor of 2, and twelve down a half.
    const float transpose = std::exp2(static_cast<float>(semitones) / 12.f);
    Signal signal(SampleCount(VoicesLength(voices, noteSeconds)));
    for (const Voice& voice : voices) Mix(signal, voice.Render(noise, transpose, noteSeconds), 0.f);
    return signal;
}

void MixPart(std::vector<Signal>& channels, const Recipe& recipe, const Recipe::Part& part, RandomStream& noise) {
    // The squares of the two gains add up to 2 at any pan, which keeps the power even. At pan 0
    // both are 1, so a mono sound, which uses only the first, is unchanged.
    const float sideGains[] = {std::sqrt(1.f - part.pan), std::sqrt(1.f + part.pan)};
    // A note that returns with the same pitch and length is rendered once and mixed again, with
    // its noise repeated exactly.
    std::map<std::pair<int, float>, Signal> rendered;
    ForEachNote(recipe, part, [&](const Note& note, float start, float seconds) {
        Signal& sound = rendered[{note.semitones, seconds}];
        if (sound.empty()) sound = RenderVoices(part.instrument, noise, note.semitones, seconds);
        for (std::size_t side = 0; side < channels.size(); ++side) {
            Mix(channels[side], sound, start, part.gain * note.gain * sideGains[side]);
        }
    });
}

Samples Interleave(const std::vector<Signal>& channels) {
    Samples samples{.channels = static_cast<int>(channels.size())};
    samples.values.reserve(channels.size() * channels.front().size());
    for (std::size_t index = 0; index < channels.front().size(); ++index) {
        for (const Signal& channel : channels) {
            // SetLoudness has kept values within PEAK_CEILING, so the product fits 16 bits.
            samples.values.push_back(
                static_cast<std::int16_t>(channel[index] * std::numeric_limits<std::int16_t>::max()));
        }
    }
    return samples;
}

}  // namespace

float Recipe::Length() const {
    // A seamless sound lasts exactly its bars, however long its last notes ring, because the
    // mixer's loop must keep to the beat.
    return seamless ? static_cast<float>(Bars(*this)) * BarSeconds(*this) : SecondsUntilSilence(*this);
}

Samples Recipe::Synthesise() const {
    const bool stereo = std::any_of(parts.begin(), parts.end(), [](const Part& part) { return part.pan != 0.f; });
    std::vector<Signal> channels(stereo ? 2 : 1);
    RandomStream noise;
    const Signal once = RenderVoices(voices, noise, 0, 0.f);
    for (Signal& channel : channels) {
        // A seamless sound needs room for the tail that is folded back later, or for rests that
        // outlast the last sound.
        channel.resize(SampleCount(std::max(Length(), SecondsUntilSilence(*this))));
        Mix(channel, once, 0.f);
    }
    for (const Part& part : parts) MixPart(channels, *this, part, noise);
    // Reverberation comes before the fold so that its tail is folded too, and loudness comes last
    // because the fold adds to the start.
    for (std::size_t side = 0; side < channels.size(); ++side) {
        if (reverb > 0.f) Reverberate(channels[side], reverb, static_cast<int>(side));
        if (seamless) WrapAround(channels[side], SampleCount(Length()));
    }
    SetLoudness(channels, loudness);
    return Interleave(channels);
}

}  // namespace engine
