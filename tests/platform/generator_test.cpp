/*
 * Tests randomWhole, which turns a float from 0 up to but not including 1 into a whole number of a
 * range, and SystemGenerator, which draws such floats.
 */
#include "platform/generator.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace dunko {
namespace {

// The largest float below 1, that is 1 - 2^-24, so it reaches the top end of each range.
constexpr float largest = 1.0f - 1.0f / 16777216.0f;

TEST(RandomWhole, IsTheIntegerPartOfTheExactValue) {
    EXPECT_EQ(randomWhole(0.0f, 52, 1), 1);
    EXPECT_EQ(randomWhole(largest, 52, 1), 52);
    // Rounded to single precision, 10000 + 1000 * largest would be 11000.
    EXPECT_EQ(randomWhole(largest, 1000, 10000), 10999);
    // The exact sum is about 19999.9994, but floats near 20000 lie about 0.002 apart, so a float
    // sum would become 20000.
    EXPECT_EQ(randomWhole(largest, 10000, 10000), 19999);
    EXPECT_EQ(randomWhole(largest, 5, 1), 5);
    EXPECT_EQ(randomWhole(0.5f, 52, 1), 27);
}

TEST(SystemGenerator, DrawsSpreadEvenlyOverTheHalfOpenUnitInterval) {
    SystemGenerator generator;
    generator.seedFromClock();
    std::array<int, 10> inTenth{};
    for (int i = 0; i < 100000; ++i) {
        const float r = generator.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++inTenth[randomWhole(r, 10, 0)];
    }
    for (const int draws : inTenth) {
        // With 100000 draws and a chance of 0.1 each, the standard deviation is the root of 9000,
        // about 95.
        EXPECT_NEAR(draws, 10000, 1000); // ten standard deviations
    }
}

// Each generator is a new one, as in each run of the game.
TEST(SystemGenerator, TwoSeedingsInTheSameSecondGiveDifferentSequences) {
    std::set<std::vector<float>> sequences;
    for (int seeding = 0; seeding < 10; ++seeding) {
        SystemGenerator generator;
        generator.seedFromClock();
        std::vector<float> draws;
        for (int i = 0; i < 8; ++i) {
            draws.push_back(generator.next());
        }
        sequences.insert(draws);
    }
    // Equal sequences would merge in the set, so ten entries mean ten different ones.
    EXPECT_EQ(sequences.size(), 10u);
}

} // namespace
} // namespace dunko
