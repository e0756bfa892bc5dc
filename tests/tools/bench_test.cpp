/*
 * Runs the benchmark command as a user would and reads its printed lines, each a name, a space and
 * a number. An unknown benchmark must fail by name.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "support/program.h"

namespace {

class Bench : public ProgramTest {};

// Times are not checked: only that every figure of the budget table comes out, once, as a number.
TEST_F(Bench, AQuickRunPrintsEveryFigureOfTheBudget) {
    const Outcome outcome = Shell("zorvan-dev bench --quick");
    ASSERT_EQ(outcome.status, 0) << outcome.log;
    for (const char* name :
         {"skirmish_ms", "skirmish_p99_ms", "skirmish_4x_ms", "skirmish_16x_ms", "draw_ms", "draw_calls", "triangles",
          "launch_ms", "area_load_ms", "flush_ms", "peak_mb", "home_load_ms", "home_draw_ms"}) {
        // The name must start a line, or home_draw_ms would pass for a missing draw_ms. The
        // failure message adds the name.
        EXPECT_THAT(outcome.output, testing::ContainsRegex(engine::Format("(^|\n){} [0-9.]+\n", name))) << name;
    }
    EXPECT_THAT(outcome.output, testing::MatchesRegex("([a-z0-9_]+ [0-9.e+-]+\n)+"));
}

TEST_F(Bench, NamesWhatItDoesNotHave) {
    const Outcome outcome = Shell("zorvan-dev bench --only nothing");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.log, testing::HasSubstr("there is no benchmark 'nothing'"));
}

}  // namespace
