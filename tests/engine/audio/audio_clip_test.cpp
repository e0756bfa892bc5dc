#include "engine/audio/audio_clip.h"

#include "support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class AudioClipTest : public WorldTest {
protected:
    Ref<AudioClip> Load(std::string_view yaml) {
        Author("sounds/organ.yaml", "voices: [{attack: 0, decay: 0.01, sustain: true}]");
        Author("sounds/tried.yaml", yaml);
        return mContent->LoadAsset<AudioClip>("tried");
    }
};

// Counts the upward zero crossings of half a second.
int FrequencyAt(const Samples& samples, float seconds) {
    int crossings = 0;
    for (std::size_t index = SampleCount(seconds); index < SampleCount(seconds + 0.5f); ++index) {
        crossings += samples.values.at(index) <= 0 && samples.values.at(index + 1) > 0;
    }
    return crossings * 2;
}

int Peak(std::span<const std::int16_t> values) {
    const auto [least, most] = std::ranges::minmax(values);
    return std::max<int>(-least, most);
}

TEST_F(AudioClipTest, NotesSoundAtTheirPitchAndTime) {
    const Ref<AudioClip> clip = Load("{tempo: 60, tracks: [{instrument: organ, notes: A4 . C#5 - | - Bb3}]}");
    EXPECT_NEAR(clip->Length(), 8.01f, 0.001f);
    const Samples samples = clip->SoundRecipe().Synthesise();
    for (const auto& [seconds, hertz] : {std::pair{0.2f, 440}, {1.2f, 0}, {2.2f, 554}, {5.2f, 554}, {6.2f, 233}}) {
        EXPECT_NEAR(FrequencyAt(samples, seconds), hertz, 2) << "at " << seconds;
    }
}

TEST_F(AudioClipTest, AShortTrackRepeatsAndASeamlessPieceRingsOnAtItsStart) {
    const Ref<AudioClip> clip = Load(R"(
        tempo: 60
        seamless: true
        tracks:
          - {instrument: {voices: [{decay: 2}]}, notes: . . . A5}
          - {instrument: organ, notes: . | .}
    )");
    EXPECT_EQ(clip->Length(), 8.f);
    const Samples samples = clip->SoundRecipe().Synthesise();
    for (const float seconds : {0.f, 3.2f, 7.2f}) EXPECT_NEAR(FrequencyAt(samples, seconds), 880, 2);
    EXPECT_EQ(FrequencyAt(samples, 2.f), 0);
}

TEST_F(AudioClipTest, LoudnessSetsTheLevelWhateverTheGainAndNeverClips) {
    const auto peakOf = [&](std::string_view yaml) { return Peak(Load(yaml)->SoundRecipe().Synthesise().values); };
    EXPECT_NEAR(peakOf("{loudness: -20, voices: [{hold: 1, gain: 50}]}"), 0.1414 * 32767, 50);
    EXPECT_LT(peakOf("{loudness: -1, voices: [{wave: Noise, decay: 0.01}]}"), 0.9 * 32767);
}

TEST_F(AudioClipTest, BadRecipesAreRefusedWithTheirReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tracks: [{instrument: organ, notes: C4 | H4}]", "bar 2: 'H4' is not a note"},
        {"tracks: [{instrument: organ, notes: C4 . . . .}]", "bar 1: 5 steps"},
        {"tracks: [{instrument: organ}]", "needs notes"},
        {"tracks: [{instrument: tried, notes: x}]", "an instrument with voices"},
        {"{tempo: 0, tracks: [{instrument: organ, notes: x}]}", "tempo"},
        {"voices: [{decay: -1}]", "negative time"},
        {"voices: [{hold: 1e9}]", "at most"},
        {"reverb: 0", "needs voices or tracks"},
    };
    for (const auto& [yaml, reason] : cases) {
        EXPECT_FALSE(Load(yaml)) << yaml;
        EXPECT_THAT(mContent->Problems().Lines(), testing::Contains(HasSubstr(reason))) << yaml;
    }
}

TEST_F(AudioClipTest, EveryShippedSoundIsAudibleAndAsLongAsItSaysAndEndsWithoutAClick) {
    const std::vector<Ref<AudioClip>> clips = mContent->LoadAssets<AudioClip>();
    ASSERT_THAT(mContent->Problems().Lines(), testing::IsEmpty());
    ASSERT_FALSE(clips.empty());
    for (const Ref<AudioClip>& clip : clips) {
        SCOPED_TRACE(clip->AssetName());
        const auto [channels, values] = clip->SoundRecipe().Synthesise();
        ASSERT_EQ(values.size(), SampleCount(clip->Length()) * channels);
        EXPECT_GT(Peak(values), 2000);
        if (clip->SoundRecipe().seamless) {
            EXPECT_NEAR(values.back(), values[channels - 1], 1000);
        } else {
            EXPECT_NEAR(values.back(), 0, 100);
        }
    }
}

}  // namespace
}  // namespace engine
