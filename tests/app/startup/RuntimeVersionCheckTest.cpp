// The start-up check of the media libraries' version.
#include <gtest/gtest.h>

#include "app/startup/RuntimeVersionCheck.h"
#include "platform/prompt/ScriptedPrompt.h"

TEST(RuntimeVersionCheckTest, AnOlderLibraryEndsTheStartWithItsVersion)
{
    ScriptedPrompt prompt;
    SetUserPrompt(&prompt);
    // The number packs major, minor and micro into a byte each: 0x3B0000 is 59.0.0, and an equal
    // version passes. 0x3AFFFF is just one below and fails.
    EXPECT_TRUE(CheckRuntimeVersion({0x3B0000, "59.0.0"}, 0x3B0000));
    EXPECT_TRUE(CheckRuntimeVersion({0x3C0102, "60.1.2"}, 0x3B0000));
    EXPECT_TRUE(prompt.Questions().empty());
    EXPECT_FALSE(CheckRuntimeVersion({0x3AFFFF, "58.255.255"}, 0x3B0000));
    ASSERT_EQ(prompt.Questions().size(), 1u);
    EXPECT_TRUE(prompt.Questions()[0].text.Contains("58.255.255"));
    EXPECT_TRUE(CheckRuntimeVersion()) << "the libraries this test runs with";
    // The prompt is a local object, so the global pointer is cleared before it goes.
    SetUserPrompt(nullptr);
}
