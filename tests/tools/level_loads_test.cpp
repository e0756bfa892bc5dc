#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/text.h"
#include "support/program.h"

namespace {

constexpr int MAPS = 5;
constexpr int LEVELS = 4;
constexpr int LOADS = 90;
// The first visit to each level parses and keeps its files, and fills caches that then stay as they are; the home
// screen's countdowns, whose texts change with the clock, take about three rounds of the campaign to fill theirs.
constexpr int WARM_UP_LOADS = 3 * MAPS * LEVELS;
// Each load of a scene that made its own copies of the assets written out in it left about 15 KB behind.
constexpr long TOLERANCE_KB = 256;

using LevelLoads = ProgramTest;

TEST_F(LevelLoads, NinetyLoadsInOneProcessDoNotGrowItsMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds on to what is freed";
#endif
    std::string script = "skip-tutorials\nstore unlock_state_for_new_chapter int 63092857\n";
    for (int load = 0; load < LOADS; ++load) {
        const int level = load * 7 % (MAPS * LEVELS);  // every level in turn, and a new neighbour each time
        script += engine::Format("start normal {} {}\ngo-home 10\nprint memory\n", level / LEVELS, level % LEVELS);
    }
    const Outcome outcome = Drive(script);
    ASSERT_EQ(outcome.status, 0) << outcome.log;

    std::vector<long> kilobytes;
    std::istringstream lines(outcome.output);
    for (long value = 0; lines >> value;) kilobytes.push_back(value);
    ASSERT_EQ(kilobytes.size(), LOADS);
    EXPECT_LE(kilobytes.back() - kilobytes[WARM_UP_LOADS - 1], TOLERANCE_KB)
        << "resident after the warm-up: " << kilobytes[WARM_UP_LOADS - 1] << " KB, at the end: " << kilobytes.back();
}

}  // namespace
