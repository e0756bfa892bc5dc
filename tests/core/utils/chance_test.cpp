/*
 * Seeds the shared random generator, then checks lucky rolls by how often they hit and random
 * picks by the set of values they produce.
 */
#include "core/utils/chance.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

TEST(Chance, TheRollTakesAPercentage) {
    engine::Random().Seed(1);
    const auto hits = [](float percent) {
        int count = 0;
        for (int i = 0; i < 100'000; ++i) count += CheckLuckyFromFactor(percent);
        return count;
    };
    EXPECT_EQ(hits(0.f) + hits(-5.f), 0);
    // Half a percent of 100,000 rolls is 500 hits. The margins here and below are over four
    // standard deviations (about 22 and 137), so they tolerate chance but not a factor read as a
    // fraction.
    EXPECT_NEAR(hits(0.5f), 500, 100);
    EXPECT_NEAR(hits(25.f), 25'000, 600);
    EXPECT_EQ(hits(100.f), 100'000);
}

TEST(Chance, PicksCoverTheirWholeRange) {
    engine::Random().Seed(1);
    const auto drawn = [](auto pick) {
        std::set<int> values;
        for (int i = 0; i < 500; ++i) values.insert(static_cast<int>(pick()));
        return values;
    };
    EXPECT_EQ(drawn(GetRandomWeaponKind), std::set({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(drawn(GetRandomGearKind), std::set({0, 1, 2, 3}));
    EXPECT_EQ(drawn(GetRandomWeaponToken), std::set({3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(drawn(GetRandomGearToken), std::set({10, 11, 12, 13}));
}

}  // namespace

}  // namespace Zorvan3D::Zorvan3D_GameUtils
