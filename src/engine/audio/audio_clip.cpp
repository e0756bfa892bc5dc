/*
 * Turns the fields of a sound file into a Recipe that can be synthesised with no reference to
 * other assets. Describe reads the recipe's own values and the tracks, then OnLoaded checks them,
 * flattens each track into a part and works out the length. Nothing is rendered here.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {
namespace {

// Sounds are held in memory whole, so a slip of the pen must not ask for an hour of one.
constexpr float LONGEST_SECONDS = 180.f;

bool IsPlayable(const Voice& voice) {
    return voice.times >= 1 && std::min({voice.at, voice.every, voice.attack, voice.hold, voice.decay}) >= 0.f;
}

}  // namespace

ENGINE_REGISTER_FOLDER(AudioClip);

void AudioClip::Track::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, instrument, notes, gain, pan);
}

void AudioClip::Describe(Fields& fields) {
    // A structured binding must name every member, but parts is not read: tracks stands in for it
    // until OnLoaded.
    auto& [voices, parts, tempo, seamless, reverb, loudness] = mRecipe;
    ENGINE_OPTIONAL_FIELDS(fields, voices, tracks, tempo, seamless, reverb, loudness);
}

void AudioClip::OnLoaded(const Report& report) {
    for (const Track& track : tracks) {
        // ForEachNote moves on by the score's bars, so a score of none would keep it in its loop
        // for ever.
        if (!track.instrument || track.instrument->mRecipe.voices.empty() || track.notes.bars == 0) {
            return report.Error("a track needs notes, and an instrument with voices");
        }
        report.Require(std::abs(track.pan) <= 1.f, "pan runs from -1 to 1");
        // The instrument's voices are copied, so the recipe stays whole whatever becomes of that
        // asset.
        mRecipe.parts.push_back({track.instrument->mRecipe.voices, track.notes, track.gain, track.pan});
    }
    report.Require(std::ranges::all_of(mRecipe.voices, IsPlayable), "a voice plays at least once, at no negative time");
    report.Require(mRecipe.reverb >= 0.f && mRecipe.reverb <= 1.f, "reverb runs from 0 to 1");
    report.Require(mRecipe.loudness < 0.f, "loudness is in decibels below full scale, so it is negative");
    // Length divides by the tempo, so this has to return before it is called.
    if (mRecipe.tempo <= 0.f) return report.Error("tempo must be above 0");

    mLength = mRecipe.Length();
    report.Require(SampleCount(mLength) > 0 && mLength <= LONGEST_SECONDS,
                   Format("a sound needs voices or tracks, and lasts at most {} seconds", LONGEST_SECONDS));
}

}  // namespace engine
