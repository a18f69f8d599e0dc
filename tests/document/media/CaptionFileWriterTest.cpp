// Caption files match small golden files, and a file that cannot be written is told.
#include "document/markup/MarkupFiles.h"
#include "document/media/CaptionFileWriter.h"
#include "model/TimeValues.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Reads the golden file in binary mode, so line ends and other bytes are compared exactly as
// stored. FW_TEST_DATA has to be set before the tests run. A file that cannot be opened yields an
// empty text, and the comparison in the caller then fails.
std::string GoldenText(const std::string& name)
{
    std::ifstream file(std::string(std::getenv("FW_TEST_DATA")) + "/captions/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<CaptionRecord> SampleCaptions()
{
    CaptionRecord first;
    first.time = 0;
    first.lines = {wxT("Willkommen"), wxT("à tous — ✓")};
    CaptionRecord second;
    // 1 minute 2.345 s plus 6789 raw units, so the writer gets a time that is no round number of
    // seconds.
    second.time = 62 * UnitsPerSecond + 345 * UnitsPerMillisecond + 6789;
    second.lines = {wxT("one"), wxT("two"), wxT("three"), wxT("four (not written)")};
    // A caption without lines at 4000 s, which also lies behind the 3723.5 s of Duration.
    CaptionRecord empty;
    empty.time = 4000 * UnitsPerSecond;
    return {first, second, empty};
}

// 3723.5 s is 3600 + 2 * 60 + 3.5, so each clock field gets its own value: 1 h, 2 min, 3 s and 50
// hundredths. Two fields swapped by mistake would show.
const int64_t Duration = 3723 * UnitsPerSecond + 500 * UnitsPerMillisecond;

TEST(CaptionFiles, MatchTheGoldenFiles)
{
    const CaptionFileWriter writer(SampleCaptions(), Duration, wxT("Sans"));
    EXPECT_EQ(writer.CaptionDocumentText().ToStdString(wxConvUTF8), GoldenText("captions.smi"));
    EXPECT_EQ(writer.CaptionTimeText(true, CaptionFileWriter::DefaultWidth).ToStdString(wxConvUTF8),
              GoldenText("captions-first.txt"));
    EXPECT_EQ(writer.CaptionTimeText(false, 0).ToStdString(wxConvUTF8), GoldenText("captions-second.txt"));
}

TEST(CaptionFiles, ClockValuesOfTimes)
{
    const ClockValues zero = ToClockValues(0);
    EXPECT_EQ(zero.hours + zero.minutes + zero.seconds + zero.hundredths, 0);
    const ClockValues duration = ToClockValues(Duration);
    EXPECT_EQ(duration.hours, 1);
    EXPECT_EQ(duration.minutes, 2);
    EXPECT_EQ(duration.seconds, 3);
    EXPECT_EQ(duration.hundredths, 50);
    EXPECT_EQ(ToClockValues(25 * 3600 * UnitsPerSecond).hours, 25); // not wrapped at a day
}

TEST(CaptionFiles, WritingReplacesTheFileAndTellsOfFailures)
{
    TempDir folder;
    ScriptedPrompt prompt;
    SetUserPrompt(&prompt);
    const wxString path = wxString::FromUTF8((folder / "out.smi").string());
    ASSERT_TRUE(WriteFileText(path, wxString(wxT('x'), 100000)));
    const CaptionFileWriter writer({}, Duration, wxT("Sans"));
    writer.WriteCaptionDocument(path);
    wxString written;
    ASSERT_TRUE(ReadFileText(path, written));
    EXPECT_EQ(written, writer.CaptionDocumentText()); // no tail of the longer file is left

    // The folders in this path do not exist, so the file cannot be created. The single question
    // counted below also shows that the successful write before it asked nothing.
    writer.WriteCaptionTimeText(true, wxString::FromUTF8((folder / "no" / "such" / "out.txt").string()), 320);
    ASSERT_EQ(prompt.Questions().size(), 1u);
    EXPECT_FALSE(prompt.Questions()[0].text.empty());
    // The prompt is a local of this test, so it is taken out of use before it is destroyed.
    SetUserPrompt(nullptr);
}

} // namespace
