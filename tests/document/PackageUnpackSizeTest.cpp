// What a package claims to unpack to is checked before anything is written.
#include "document/package/PackageUnpackSize.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Provides a file of known size on disk and a scripted prompt. The sizes an archive claims are
// passed in by each test, so the file need not be a real package.
class PackageUnpackSizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUserPrompt(&m_prompt);
        std::ofstream(m_folder / "p.fwpkg", std::ios::binary) << std::string(1 << 20, 'z'); // 1 MB
    }
    void TearDown() override { SetUserPrompt(nullptr); }

    wxString Package() const { return wxString::FromUTF8((m_folder / "p.fwpkg").string()); }
    bool Confirm(const std::vector<int64_t>& sizes) { return ConfirmUnpackSize(Package(), sizes); }

    TempDir m_folder;
    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(PackageUnpackSizeTest, SizesThatCannotBeUnpackedAreRefusedWithAMessage)
{
    // Adding this value to itself would overflow a signed 64-bit sum, so the total cannot simply
    // be added up and compared. The negative case needs a check of each entry, since 10 and -1
    // would add up to a harmless 9.
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    const struct {
        const char* what;
        std::vector<int64_t> sizes;
        const char* says;
    } cases[] = {
        {"three entries that each claim the largest size", {largest, largest, largest}, "counted"},
        {"a negative size", {10, -1}, "counted"},
    };
    for (const auto& c : cases) {
        // The prompt keeps its questions across the cases, so each case compares with the count
        // before its own call.
        const size_t asked = m_prompt.Questions().size();
        EXPECT_FALSE(Confirm(c.sizes)) << c.what;
        ASSERT_EQ(m_prompt.Questions().size(), asked + 1) << c.what;
        EXPECT_TRUE(m_prompt.Questions().back().text.Contains(c.says)) << c.what;
        EXPECT_FALSE(m_prompt.Questions().back().text.Contains("error")) << c.what;
    }
}

TEST_F(PackageUnpackSizeTest, PackagesThatGrowFarBeyondTheirSizeAreUnpackedOnlyWhenTheUserAgrees)
{
    // That is 1024 times the size of the package file, 2^30 bytes against 2^20.
    const int64_t huge = int64_t{1} << 30; // 1 GB from a 1 MB package
    m_prompt.QueueAnswer(AnswerNo);
    // Split into two halves to show that the sum of the entries is judged, not the largest one.
    EXPECT_FALSE(Confirm({huge / 2, huge / 2}));
    m_prompt.QueueAnswer(AnswerYes);
    EXPECT_TRUE(Confirm({huge}));
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains("1.00 GB")) << m_prompt.Questions().back().text;

    // Within the ratio, or small whatever the ratio, nothing is asked.
    EXPECT_TRUE(Confirm({int64_t{50} << 20}));
    // A total of exactly the floor still passes without a question.
    EXPECT_TRUE(Confirm({static_cast<int64_t>(UnpackAskFloor)}));
    EXPECT_EQ(m_prompt.Questions().size(), 2u);
}

// Each folder's share must fit the free space of its disk; folders on one disk share
// it, so two shares that each fit may together not.
TEST_F(PackageUnpackSizeTest, WhatGoesIntoEachFolderMustFitItsDisk)
{
    std::filesystem::create_directories(m_folder / "destination");
    std::filesystem::create_directories(m_folder / "work");
    const wxString destination = wxString::FromUTF8((m_folder / "destination").string());
    const wxString work = wxString::FromUTF8((m_folder / "work").string());
    // Taken from the real disk, so the cases are scaled to whatever is free. With 300 bytes free,
    // free / 3 * 2 is 200: one share fits, but two need 400.
    const uint64_t free = std::filesystem::space(m_folder.Path()).available;
    const struct {
        const char* what;
        std::vector<UnpackPlacement> placements;
        bool fits;
    } cases[] = {
        {"the destination beyond its disk", {{destination, free * 2}, {work, 0}}, false},
        {"each within, together beyond the one disk", {{destination, free / 3 * 2}, {work, free / 3 * 2}}, false},
        {"both within", {{destination, 4096}, {work, 4096}}, true},
    };
    for (const auto& c : cases) {
        const size_t asked = m_prompt.Questions().size();
        EXPECT_EQ(ConfirmUnpackSpace(Package(), c.placements), c.fits) << c.what;
        // A refusal asks exactly one question, and a fitting package asks none.
        ASSERT_EQ(m_prompt.Questions().size(), asked + (c.fits ? 0 : 1)) << c.what;
        if (!c.fits) {
            EXPECT_TRUE(m_prompt.Questions().back().text.Contains("free")) << c.what;
            EXPECT_TRUE(m_prompt.Questions().back().text.Contains(destination)) << m_prompt.Questions().back().text;
        }
    }
    // The second case above rests on this: the shares are added together only because both folders
    // are on one disk.
    EXPECT_TRUE(AreOnOneDisk(destination, work));
}
