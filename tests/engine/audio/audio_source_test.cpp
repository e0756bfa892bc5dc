#include "engine/audio/audio_source.h"

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "support/world_test.h"

namespace engine {
namespace {

class AudioSourceTest : public WorldTest {
protected:
    AudioSourceTest() {
        Author("sounds/second.yaml", "voices: [{attack: 0, decay: 1}]");
        mSource = Add<AudioSource>();
        mSource->SetClip(mContent->LoadAsset<AudioClip>("second"));
    }

    void ExpectToEndIn(float seconds) {
        RunSeconds(seconds - 0.1f);
        EXPECT_TRUE(mSource->IsPlaying());
        RunSeconds(0.2f);
        EXPECT_FALSE(mSource->IsPlaying());
    }

    Ref<AudioSource> mSource;
};

TEST_F(AudioSourceTest, PlaysInRealTimeAtThePitchSetAfterTheStart) {
    Time::SetScale(0.f);
    mSource->SetLoop(true);
    mSource->PlayOneShot(mSource->Clip());
    mSource->SetPitch(2.f);
    ExpectToEndIn(0.5f);
}

TEST_F(AudioSourceTest, ClearingLoopLetsThePassFinish) {
    mSource->SetLoop(true);
    mSource->Play();
    RunSeconds(2.4f);
    mSource->SetLoop(false);
    ExpectToEndIn(0.6f);
}

TEST_F(AudioSourceTest, PlayRestartsItsOwnClipAndOneShotsOverlap) {
    mSource->Play();
    mSource->PlayOneShot(mSource->Clip());
    RunSeconds(0.5f);
    mSource->Play();
    EXPECT_EQ(World::Get<Mixer>().PlayingClips().size(), 2u);
    ExpectToEndIn(1.f);
}

TEST_F(AudioSourceTest, IsSilentOnceInactiveOrDestroyed) {
    mSource->Play();
    mSource->Object().SetActive(false);
    EXPECT_FALSE(mSource->IsPlaying());
    mSource->Play();
    EXPECT_FALSE(mSource->IsPlaying());

    mSource->Object().SetActive(true);
    mSource->Play();
    mSource->Object().Destroy();
    RunFrames();
    EXPECT_THAT(World::Get<Mixer>().PlayingClips(), testing::IsEmpty());
}

TEST_F(AudioSourceTest, PlaysOnWithoutADevice) {
    setenv("ALSOFT_DRIVERS", "absent", true);
    LogCapture log;
    World::Get<Mixer>().OpenSpeaker();
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no sound device")));
    mSource->Play();
    ExpectToEndIn(1.f);
}

}  // namespace
}  // namespace engine
