/*
 * Checks that an HResult's sign alone separates success, S_FALSE included, from failure, and fixes
 * the bits of E_FAIL.
 */
#include "platform/base/HResult.h"

#include <gtest/gtest.h>

TEST(HResult, SuccessIsZeroOrMoreAndFailuresAreNegative)
{
    EXPECT_TRUE(Succeeded(S_OK));
    EXPECT_TRUE(Succeeded(S_FALSE));
    for (HResult failure : {E_FAIL, E_ABORT, E_INVALIDARG, E_OUTOFMEMORY, E_POINTER})
        EXPECT_TRUE(Failed(failure)) << failure;
    EXPECT_EQ(static_cast<uint32_t>(E_FAIL), 0x80004005u);
}
