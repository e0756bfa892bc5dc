/*
 * Plays sounds through the sound manager and inspects the audio sources that are then playing. A
 * sound carries a name, which the manager looks up in the authored list for its clip and volume;
 * effects then take a source from a pool of 32, while music has a source of its own. The tests
 * also cover the stored sound settings, loops timed in game time, and the sounds that currency
 * gains set off.
 */
#include "core/sound/sound_manager.h"

#include "engine/content/json.h"
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using Sources = std::vector<engine::Ref<engine::AudioSource>>;

class SoundManager : public ProfileTest {
protected:
    void SetUp() override {
        // Written before the managers start, so that they find this list. It has one entry with a
        // clip and one without.
        Author("config/sounds.yaml", R"(
            class: Zorvan3D_SoundsSO
            _listAudioClipData:
              - {_audioClipName: quiet, _audioClip: ui/click, _volumeScale: 0.5}
              - {_audioClipName: hollow})");
        StartManagers();
    }

    static Zorvan3D_SoundManager& Sound() { return *Zorvan3D_SoundManager::Instance; }

    // Idle sources are left out and the rest keep the order in which they were found; tests that
    // index the result rely on that order matching the order of play.
    static Sources Playing() {
        Sources sources = engine::FindAll<engine::AudioSource>();
        std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
        return sources;
    }

    const Zorvan3D_AudioClipData mQuiet{"quiet"};
};

TEST_F(SoundManager, ANamedSoundTakesTheListsVolumeEveryTime) {
    Zorvan3D_AudioClipData sound =
        *engine::FromJson<Zorvan3D_AudioClipData>(R"({"_audioClipName": "quiet", "_volumeScale": 0.8})");
    // The sound's own 0.8 times the list's 0.5 gives 0.4. The second play must give 0.4 again and
    // not 0.2, so playing may not write the product back into the sound.
    Sound().Play2DEffectSound(sound);
    Sound().Play3DEffectSound(sound, {1, 2, 3}, 1.5f);

    const Sources playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    for (const auto& source : playing) EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    EXPECT_EQ(playing[0]->SpatialBlend(), 0.f);
    EXPECT_EQ(playing[1]->SpatialBlend(), 1.f);
    EXPECT_EQ(playing[1]->Pitch(), 1.5f);
    EXPECT_EQ(playing[1]->Object().Position(), engine::Vector3(1, 2, 3));
}

TEST_F(SoundManager, ASoundWithoutAClipPlaysNothing) {
    // One name is listed without a clip, one is not listed, and one is empty.
    for (const char* name : {"hollow", "unlisted", ""}) Sound().Play2DEffectSound(Zorvan3D_AudioClipData(name));
    Sound().Play2DEffectSound(*Sound().GetAudioClipData("hollow"));
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(SoundManager, ContentMustSayWhenItMeansSilence) {
    // Three fields are explicitly null, which counts as meant; _audioClipSelectUI is not mentioned
    // at all and is reported.
    Author("templates/mute.yaml",
           "Zorvan3D_SoundManager: {_prefabAudioSourceForEffects: null, _audioSourceBackground: null, _soundSO: null}");
    mContent->LoadTemplate("mute");
    EXPECT_THAT(mContent->Problems().Lines(), testing::Contains(testing::HasSubstr("_audioClipSelectUI")));
}

TEST_F(SoundManager, ASoundBeyondThePoolIsDropped) {
    for (int i = 0; i < 32; ++i) Sound().Play2DEffectSound(mQuiet);
    // The pool is full by now. The different pitch would show if this sound took over a source
    // that is already playing.
    Sound().Play2DEffectSound(mQuiet, {}, 2.f);
    EXPECT_EQ(Playing().size(), 32u);
    for (const auto& source : Playing()) EXPECT_EQ(source->Pitch(), 1.f);
}

TEST_F(SoundManager, ARefusalSoundsFlatWhereTheServiceStands) {
    Sound().Object().SetPosition({4, 5, 6});
    Sound()._audioClipForWrongButtonClick = mQuiet;
    Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();

    const Sources playing = Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->SpatialBlend(), 0.f);
    EXPECT_EQ(playing[0]->Object().Position(), engine::Vector3(4, 5, 6));
}

TEST_F(SoundManager, TheStoredSettingsSilenceEffectsAndMusic) {
    Saved().UpdateSFXSetting(false);
    Saved().UpdateBGMSetting(false);
    // The manager starts afresh here, with both settings already stored as off.
    Relaunch();
    Sound().Play2DEffectSound(mQuiet);
    Sound().PlayLoop2DEffectSound(mQuiet, {}, 1.f);
    EXPECT_THAT(Playing(), testing::IsEmpty());

    Sound().PlayBackgroundSound(mQuiet);
    Sound().SetBackgroundSoundScale(1.5f);
    EXPECT_EQ(Sound().GetVolumeOfBackgroundSound(), 0.f);
    Sound().SetBackgroundSoundScale(1.f);
    EXPECT_EQ(Sound().GetVolumeOfBackgroundSound(), 0.5f);
    // Both effect calls played nothing, so the one source still playing after three seconds is the
    // music.
    RunSeconds(3);
    EXPECT_EQ(Playing().size(), 1u) << "the music loops";
}

TEST_F(SoundManager, ALoopCountsGameTime) {
    Sound().PlayLoop2DEffectSound(mQuiet, {}, 2.f);
    // Three seconds at scale 0 use up none of the loop's two, so it still plays after 1.9 more.
    engine::Time::SetScale(0.f);
    RunSeconds(3);
    engine::Time::SetScale(1.f);
    RunSeconds(1.9f);
    EXPECT_EQ(Playing().size(), 1u);
    // The loop ends at 2 seconds, but the clip last begun may play out, so its length is added to
    // the wait.
    RunSeconds(0.2f + mQuiet.AudioClip()->Length());
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(SoundManager, GainsAreHeardAndPaymentsAreNot) {
    Saved().SaveCurrency(Currentcy::Coin, 5, false, COMPARE);
    EXPECT_THAT(Playing(), testing::IsEmpty());
    // None has no balance to gain, so four calls make three sounds.
    for (const auto currency : {Currentcy::Coin, Currentcy::Ruby, Currentcy::HeroToken, Currentcy::None}) {
        Saved().SaveCurrency(currency, 1, true, COMPARE);
    }
    EXPECT_EQ(Playing().size(), 3u);
}

}  // namespace

}  // namespace Zorvan3D
