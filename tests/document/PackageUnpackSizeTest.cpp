// What a package claims to unpack to is checked before anything is written.
#include "document/PackageUnpackSize.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

namespace {

class PackageUnpackSizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUserPrompt(&m_prompt);
        std::ofstream(m_folder / "p.fwpkg", std::ios::binary) << std::string(1 << 20, 'z'); // 1 MB
    }
    void TearDown() override { SetUserPrompt(nullptr); }

    bool Confirm(const std::vector<int64_t>& sizes)
    {
        return ConfirmUnpackSize(wxString::FromUTF8((m_folder / "p.fwpkg").string()),
                                 wxString::FromUTF8(m_folder.Path().string()), sizes);
    }

    TempDir m_folder;
    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(PackageUnpackSizeTest, SizesThatCannotBeUnpackedAreRefusedWithAMessage)
{
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    const std::filesystem::space_info space = std::filesystem::space(m_folder.Path());
    const struct {
        const char* what;
        std::vector<int64_t> sizes;
        const char* says;
    } cases[] = {
        {"three entries that each claim the largest size", {largest, largest, largest}, "counted"},
        {"a negative size", {10, -1}, "counted"},
        {"more than the free space", {static_cast<int64_t>(space.available / 2), static_cast<int64_t>(space.available)},
         "free"},
    };
    for (const auto& c : cases) {
        const size_t asked = m_prompt.Questions().size();
        EXPECT_FALSE(Confirm(c.sizes)) << c.what;
        ASSERT_EQ(m_prompt.Questions().size(), asked + 1) << c.what;
        EXPECT_TRUE(m_prompt.Questions().back().text.Contains(c.says)) << c.what;
        EXPECT_FALSE(m_prompt.Questions().back().text.Contains("error")) << c.what;
    }
}

TEST_F(PackageUnpackSizeTest, PackagesThatGrowFarBeyondTheirSizeAreUnpackedOnlyWhenTheUserAgrees)
{
    const int64_t huge = int64_t{1} << 30; // 1 GB from a 1 MB package
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(Confirm({huge / 2, huge / 2}));
    m_prompt.QueueAnswer(AnswerYes);
    EXPECT_TRUE(Confirm({huge}));
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains("1.00 GB")) << m_prompt.Questions().back().text;

    // Within the ratio, or small whatever the ratio, nothing is asked.
    EXPECT_TRUE(Confirm({int64_t{50} << 20}));
    EXPECT_TRUE(Confirm({static_cast<int64_t>(UnpackAskFloor)}));
    EXPECT_EQ(m_prompt.Questions().size(), 2u);
}
