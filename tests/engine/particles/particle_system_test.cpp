/*
 * Spawns particle systems from short recipes, runs the clock and checks how many particles live,
 * where they are and whether the system still counts as playing. Calls on the top system of an
 * effect reach the systems of its children. Particles are born when a system's own clock advances,
 * so a change made between two frames shows in the next births.
 */
#include "engine/particles/particle_system.h"

#include "support/world_test.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ParticleSystemTest : public WorldTest {
protected:
    Ref<ParticleSystem> Emitter(const std::string& fields) {
        return Spawn("ParticleSystem: {" + fields + "}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ItEmitsWhatItsRecipeSays) {
    // Looping bursts come at 0, 0.3, 0.6 and 0.9 seconds, which makes 20. A rate of 15 over half a
    // second gives 7.5, and only the 7 whole particles are born.
    const std::pair<std::string, int> bornInOneSecond[] = {
        {"burst: 5", 5},
        {"burst: 5, delay: 1.5", 0},
        {"burst: 5, loop: true, duration: 0.3", 20},
        {"rate: 15, duration: 0.5", 7},
        {"rate: 15, delay: 0.5", 7},
        {"rate: 500, limit: 30", 30},
        {"burst: 5, autoplay: false", 0},
        {"burst: 5, rate: 9, emission: false", 0},
    };
    for (const auto& [fields, count] : bornInOneSecond) {
        // A life of 9 seconds outlasts the run, so the living particles are all that were born.
        const Ref<ParticleSystem> system = Emitter("life: 9, " + fields);
        RunSeconds(1.f);
        EXPECT_THAT(system->Particles(), SizeIs(count)) << fields;
    }
}

TEST_F(ParticleSystemTest, AnEffectPlaysAsOneFromItsTop) {
    const Ref<SceneObject> effect = Spawn("{ParticleSystem: {}, children: {Smoke: {ParticleSystem: {burst: 3}}}}");
    const Ref<ParticleSystem> top = effect->GetComponent<ParticleSystem>();
    const Ref<ParticleSystem> smoke = effect->Child(0)->GetComponent<ParticleSystem>();
    RunSeconds(0.4f);
    top->Replay();
    // Moved after Replay but before the next frame, so the new burst starts at 7. A count of 3,
    // not 6, shows that the old burst is gone.
    effect->SetPosition({7.f, 0.f, 0.f});
    RunSeconds(0.4f);
    ASSERT_THAT(smoke->Particles(), SizeIs(3));
    EXPECT_EQ(smoke->Particles()[0].position.x, 7.f);
    // 0.8 seconds have passed since the spawn but 0.4 since Replay. The effect is over by 0.6, so
    // it still plays only because it was restarted.
    EXPECT_TRUE(top->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(top->IsPlaying());

    top->Play();
    RunFrames();
    effect->SetActive(false);
    EXPECT_THAT(smoke->Particles(), IsEmpty());
}

TEST_F(ParticleSystemTest, EndingTheLoopOrStoppingLetsParticlesLiveOut) {
    const Ref<ParticleSystem> fading = Emitter("loop: true, rate: 50");
    const Ref<ParticleSystem> stopped = Emitter("loop: true, rate: 50");
    RunSeconds(2.5f);
    // Ending the loop lets the current round finish, whereas Stop ends the births at once. That is
    // why fading outlasts stopped, and both count as playing while particles live.
    fading->SetLoop(false);
    stopped->Stop();
    RunSeconds(0.2f);
    EXPECT_TRUE(stopped->IsPlaying());
    RunSeconds(0.4f);
    EXPECT_FALSE(stopped->IsPlaying());
    EXPECT_TRUE(fading->IsPlaying());
    RunSeconds(0.6f);
    EXPECT_FALSE(fading->IsPlaying());
}

TEST_F(ParticleSystemTest, EachClockMovesOnlyItsOwn) {
    const Ref<ParticleSystem> game = Emitter("burst: 1");
    const Ref<ParticleSystem> real = Emitter("burst: 1, realTime: true");
    const Ref<ParticleSystem> manual = Emitter("burst: 1, realTime: true");
    manual->SetManual();
    // Game time stands still, so that system does not even get its burst out. The manual one
    // ignores real time too and moves only through Simulate.
    Time::SetScale(0.f);
    RunFrames(2);
    EXPECT_THAT(game->Particles(), IsEmpty());
    EXPECT_THAT(real->Particles(), SizeIs(1));
    EXPECT_THAT(manual->Particles(), IsEmpty());
    manual->Simulate(FRAME);
    EXPECT_THAT(manual->Particles(), SizeIs(1));
}

TEST_F(ParticleSystemTest, ParticlesTakeTheirObjectsTurnAndScaleAndNoNumberOfTheGames) {
    const Ref<ParticleSystem> system = Emitter("autoplay: false, direction: [0, 0, 1], spread: 0, speed: 10, size: 3");
    system->Object().SetLocalScale(Vector3(2.f));
    system->Object().SetEulerAngles({0.f, 90.f, 0.f});
    system->Emit(1);
    RunSeconds(0.2f);
    // Speed 10 for 0.2 seconds gives 2, doubled to 4 by the scale, and the quarter turn about Y
    // takes Z to X.
    EXPECT_LT(Distance(system->Particles()[0].position, {4.f, 0.f, 0.f}), 0.01f);
    EXPECT_NEAR(system->Particles()[0].size, 6.f, 0.01f);
    // Holds only if nothing has drawn from the game's own random stream, so effects cannot shift
    // its numbers.
    EXPECT_EQ(Random().NextBits(), RandomStream(1).NextBits());
}

TEST_F(ParticleSystemTest, AFastEmitterLeavesAnEvenTrack) {
    const Ref<ParticleSystem> system = Emitter("loop: true, spacing: 4");
    // This frame sets the point from which the spacing is measured. The jump to 13 then leaves
    // particles at 4, 8 and 12.
    RunFrames();
    system->Object().SetPosition({0.f, 0.f, 13.f});
    RunFrames();
    ASSERT_THAT(system->Particles(), SizeIs(3));
    EXPECT_NEAR(system->Particles()[1].position.z, 8.f, 0.01f);
}

TEST(ParticleSheetTest, FramesRunFromTheBottomLeft) {
    // 0.7 of 8 frames is 5.6, so frame 5: the second column of the second row from the bottom.
    EXPECT_EQ((ParticleSheet{4, 2}.TileAt(0.7f)), (Rect{0.25f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ((ParticleSheet{4, 2, 2, 1}.TileAt(0.8f)), (Rect{0.5f, 0.5f, 0.25f, 0.5f}));
}

}  // namespace
