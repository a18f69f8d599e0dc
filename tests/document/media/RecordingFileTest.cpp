// The recording file: written and read back whole, parts beside the recording named
// by file name, and malformed files refused.
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/media/RecordingFileReader.h"
#include "document/media/RecordingFileWriter.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

#include <gtest/gtest.h>

namespace {

// One part lies in the recording's folder, one elsewhere, and parts[1] stays empty, so the three
// ways a part can be stored are covered at once.
RecordingContent SampleContent(const TempDir& folder)
{
    RecordingContent content;
    content.parts[0] = PathText(folder / "screen.mkv");
    content.parts[2] = wxT("/elsewhere/sound.wav");
    content.infoText = wxT("Demo — überall");
    content.infoMode = 2;
    content.width = 1920;
    content.height = 1080;
    content.markers = {{1500, wxT("Start")}, {62000, wxT("Zweiter Teil")}};
    content.captions = {{0, wxT("Hallo")}};
    RecordedActivity& activity = content.activity;
    activity.flags = {1};
    // A negative coordinate and the largest signed 16-bit value, so that a lost sign or a narrowed
    // range shows when the activity is compared.
    activity.pointer = {{0, 10, 20}, {40, -5, 32767}};
    activity.rectangles = {{100, 0, 0, 640, 480}};
    activity.buttons = {{120, 300, 200, 0x201, 0}, {180, 300, 200, 0x202, 7}};
    activity.captureChanges = {{0, 0, 0, 1920, 1080}};
    activity.spots = {{500, 10, 10, 50, 50}};
    return content;
}

TEST(RecordingFile, WrittenAndReadBackWhole)
{
    TempDir folder;
    const RecordingContent content = SampleContent(folder);
    const wxString path = PathText(folder / "take.fwrec");
    ASSERT_EQ(RecordingFileWriter::Write(path, content), S_OK);

    wxString stored;
    ASSERT_TRUE(ReadFileText(path, stored));
    // Only the file name of such a part is stored. The reader puts the folder back, which is why
    // GetPart1 returns the full path again below, and a recording moved together with its parts
    // can still find them.
    EXPECT_FALSE(stored.Contains(PathText(folder / "screen.mkv"))); // named beside the recording

    RecordingFileReader reader;
    ASSERT_EQ(reader.Open(path), S_OK);
    wxString part;
    reader.GetPart1(&part);
    EXPECT_EQ(part, content.parts[0]);
    // The variable still holds the path of the first part, so the empty result shows that the
    // getter clears it for a part that is not set.
    reader.GetPart2(&part);
    EXPECT_EQ(part, "");
    reader.GetPart3(&part);
    // A part outside the recording's folder keeps its full path.
    EXPECT_EQ(part, content.parts[2]);
    const RecordingContent& read = reader.Content();
    EXPECT_EQ(read.infoText, content.infoText);
    EXPECT_EQ(read.infoMode, 2);
    EXPECT_EQ(read.width, 1920);
    EXPECT_EQ(read.captions, content.captions);
    EXPECT_EQ(read.activity, content.activity);
    std::vector<RecordingEntry> markers;
    EXPECT_TRUE(reader.GetInfo(&markers));
    EXPECT_EQ(markers, content.markers);
}

TEST(RecordingFile, MalformedFilesAreRefused)
{
    TempDir folder;
    RecordingFileReader reader;
    EXPECT_EQ(reader.Open(PathText(folder / "missing.fwrec")), E_FAIL);

    // A pointer block that is not a whole number of records.
    MarkupDocument document;
    // The good document is made first and kept as text, to be read at the end by the same reader
    // that has refused the others.
    RecordingFileWriter::WriteTo(SampleContent(folder), PathText(folder.Path()), document);
    wxString text = document.Text();
    MarkupDocument broken;
    // The elements are closed in the reverse order of their opening, so the document is well
    // formed and the refusal has to come from its content.
    broken.BeginElement("recording");
    broken.WriteValue("version", MarkupValueType::Int32, 1);
    broken.BeginElement("activity");
    const uint8_t bytes[5] = {1, 2, 3, 4, 5};
    broken.WriteBlock("pointer", bytes);
    broken.EndElement("activity");
    broken.EndElement("recording");
    EXPECT_EQ(reader.ReadFrom(broken, wxString()), E_FAIL);

    // Not a recording at all.
    EXPECT_EQ(reader.ReadFrom(MarkupDocument::FromText("plain text"), wxString()), E_FAIL);
    // Filled beforehand, so that the empty value must come from the getter: after a refused read
    // the reader offers no part.
    wxString part = wxT("x");
    reader.GetPart1(&part);
    EXPECT_EQ(part, "");
    // Three refused inputs leave nothing behind in the reader that would spoil a good one.
    EXPECT_EQ(reader.ReadFrom(MarkupDocument::FromText(text), PathText(folder.Path())), S_OK);
}

} // namespace
