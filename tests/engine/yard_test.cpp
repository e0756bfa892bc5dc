/*
 * Runs the program on a recorded drive and compares its output as a hash: equal runs must match,
 * and another frame rate must differ, which shows that the hash does depend on the run.
 */
#include "engine/base/text.h"
#include "support/program.h"

namespace {

TEST_F(ProgramTest, TheYardPlaysThroughAndTheSameSeedGivesTheSameRun) {
    const auto play = [&](int framesPerSecond) {
        const Outcome outcome =
            Shell(engine::Format("zorvan-fixtures drive {0}/yard/yard.drive --overlay {0}/yard/content --fps {1}",
                                 (engine::InstallationFolder() / "tests/fixtures").string(), framesPerSecond));
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        return outcome.output;
    };
    const std::string hash = play(60);
    EXPECT_EQ(play(60), hash);
    EXPECT_NE(play(30), hash);
}

}  // namespace
