#include "engine/base/random.h"

#include <gmock/gmock.h>

#include <set>

namespace engine {
namespace {

TEST(RandomStream, RangesKeepToTheirEnds) {
    RandomStream random;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Range(3.f, 2.f), testing::AllOf(testing::Ge(2.f), testing::Le(3.f)));
        EXPECT_LE(Length(random.InsideUnitSphere()), 1.0001f);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomStream, ASeedGivesTheSameNumbersEverywhere) {
    EXPECT_EQ(RandomStream(0).NextBits(), 0xe220a8397b1dcdaf);
}

}  // namespace
}  // namespace engine
