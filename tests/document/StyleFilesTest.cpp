// Style files: a style written with its picture reads back as written; the one path
// rule for definitions holds for any extension; definition files from outside are
// read only within their folder and with every value in its range.
#include <gtest/gtest.h>

#include "document/markup/MarkupFiles.h"
#include "document/assets/StyleFiles.h"
#include "platform/files/PathHelpers.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

namespace {

OverlayObjectRecord SampleRecord(const wxString& key)
{
    OverlayObjectRecord record;
    record.key = key;
    record.displayName = wxT("Speech bubble");
    record.markerX = 3;
    record.markerY = 4;
    record.markerOn = 1;
    record.sliceTop = 5;
    record.sliceLeft = 6;
    record.sliceBottom = 7;
    record.sliceRight = 8;
    record.orientationAllowed = {1, 1, 0, 0, 1, 0, 0, 1};
    record.usesColourA = 1;
    record.defaultWidth = 200;
    record.defaultHeight = 90;
    record.shapes = {{1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 1}};
    record.resource.extra = wxT("kept");
    return record;
}

} // namespace

TEST(StyleFilesTest, DefinitionPathHasOneRuleForEveryExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/s/bubble.png", "/s/bubble.fwstyle"},   {"/s/bubble.jpeg", "/s/bubble.fwstyle"},
        {"/s/a.b.c.gif", "/s/a.b.c.fwstyle"},       {"/s/noextension", "/s/noextension.fwstyle"},
        {"/s.d/picture", "/s.d/picture.fwstyle"},
    };
    for (const auto& [key, definition] : cases)
        EXPECT_EQ(StyleDefinitionPath(key), wxString(definition)) << key;
}

TEST(StyleFilesTest, WrittenStyleReadsBackWithItsPictureCopied)
{
    TempDir dir;
    const auto source = dir.MakeFile("chosen/bubble.png", "picture bytes");
    std::filesystem::create_directories(dir / "styles");
    const OverlayObjectRecord record = SampleRecord(PathText(dir / "styles" / "bubble.png"));
    ASSERT_TRUE(WriteStyle(StyleDefinitionPath(record.key), PathText(source), record));
    EXPECT_TRUE(FileExists(record.key)) << "the picture goes into the style folder";

    OverlayObjectRecord read;
    ASSERT_TRUE(LoadStyleRecord(read, record.key));
    EXPECT_EQ(read, record);

    std::vector<OverlayObjectRecord> all;
    LoadStyleRecords(all, PathText(dir / "styles"), PathText(dir / "styles")); // the same folder twice lists each once
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], record);
}

TEST(StyleFilesTest, DefinitionsFromOutsideStayInTheirFolderAndRanges)
{
    TempDir dir;
    OverlayObjectRecord hostile = SampleRecord(PathText(dir / "styles" / "p.png"));
    hostile.sliceTop = 5'000'000;
    hostile.sliceLeft = -4;
    hostile.markerOn = 7;
    hostile.defaultWidth = 0;
    hostile.orientationAllowed = {0, 0, 0, 0, 0, 0, 0, 0};
    hostile.shapes.assign(40, {1, 1, 1, 1, 1, 1});
    hostile.removeFlag = 1;
    std::filesystem::create_directories(dir / "styles");
    ASSERT_TRUE(WriteStyle(StyleDefinitionPath(hostile.key), wxString(), hostile));
    OverlayObjectRecord read;
    ASSERT_TRUE(ReadStyleDefinition(StyleDefinitionPath(hostile.key), &read));
    EXPECT_EQ(read.sliceTop, 99999);
    EXPECT_EQ(read.sliceLeft, 0);
    EXPECT_EQ(read.markerOn, 1);
    EXPECT_EQ(read.defaultWidth, -1);
    EXPECT_EQ(read.orientationAllowed[0], 1) << "a style shows in at least its own orientation";
    EXPECT_EQ(read.shapes.size(), 16u);
    EXPECT_EQ(read.removeFlag, 0) << "removal is the editor's decision, never the file's";

    // A definition naming its picture by a path, rather than a file beside it, is refused.
    for (const char* pictureName : {"../../secret.png", "/etc/passwd", "", "sub/p.png"}) {
        OverlayObjectRecord pointing = SampleRecord(PathText(dir / "styles" / "p.png"));
        ASSERT_TRUE(WriteStyle(StyleDefinitionPath(pointing.key), wxString(), pointing));
        wxString text;
        ASSERT_TRUE(ReadFileText(StyleDefinitionPath(pointing.key), text));
        ASSERT_EQ(text.Replace(wxT(">p.png<"), wxString::Format(wxT(">%s<"), pictureName)), 1u);
        ASSERT_TRUE(WriteFileText(StyleDefinitionPath(pointing.key), text));
        EXPECT_FALSE(ReadStyleDefinition(StyleDefinitionPath(pointing.key), nullptr)) << pictureName;
    }
    EXPECT_FALSE(ReadStyleDefinition(PathText(dir / "styles" / "missing.fwstyle"), nullptr));
}

TEST(StyleFilesTest, DefinitionOutsideThePicturesFolderIsNotWritten)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    const OverlayObjectRecord record = SampleRecord(PathText(dir / "a" / "p.png"));
    EXPECT_FALSE(WriteStyle(PathText(dir / "b" / "p.fwstyle"), wxString(), record));
    EXPECT_FALSE(FileExists(PathText(dir / "b" / "p.fwstyle")));
}
