/*
 * Checks small predicates, among them one that tells success from failure codes and two that hold
 * a 64-bit time and compare it with their argument.
 */
#include "ui/toolkit/core/SharedPredicates.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

TEST(SharedPredicatesTest, SucceededTestFollowsTheSignOfTheCode)
{
    EXPECT_TRUE(SucceededTest(S_OK));
    EXPECT_TRUE(SucceededTest(S_FALSE));
    EXPECT_FALSE(SucceededTest(E_FAIL));
    EXPECT_FALSE(SucceededTest(E_ABORT));
}

TEST(SharedPredicatesTest, TimePredicatesCompareAsSigned64BitAndAreStrict)
{
    const struct {
        int64_t held;
        int64_t x;
        bool less;    // held < x
        bool greater; // held > x
    } cases[] = {
        {5, 5, false, false},
        {-1, 0, true, false},
        {0, -1, false, true},
        {INT64_MIN, INT64_MAX, true, false},
        {0xFFFFFFFF, 0x100000000, true, false},
        {0x100000000, 0xFFFFFFFF, false, true},
        {-0x100000000, 0xFFFFFFFF, true, false},
    };
    // The rows around 0x100000000 catch a comparison of the low 32 bits alone, where 0xFFFFFFFF
    // would beat 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " vs " << c.x);
        EXPECT_EQ(Int64Less(c.held)(c.x), c.less);
        EXPECT_EQ(Int64Greater(c.held)(c.x), c.greater);
    }
}

TEST(SharedPredicatesTest, TimePredicatesFindBoundariesInSortedTimes)
{
    const std::vector<int64_t> times{-20, 0, 10, 10, 0x100000000};
    // The held value is on the left, so Int64Less(10) looks for 10 < x and passes both tens.
    // Searching backwards with Int64Greater(10) finds the last time below 10.
    EXPECT_EQ(*std::find_if(times.begin(), times.end(), Int64Less(10)), 0x100000000);
    EXPECT_EQ(*std::find_if(times.rbegin(), times.rend(), Int64Greater(10)), 0);
    EXPECT_FALSE(IsOptionalControlAvailable());
}
