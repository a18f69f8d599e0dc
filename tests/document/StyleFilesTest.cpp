// Style files: a style written with its picture reads back as written; the one path
// rule for definitions holds for any extension; definition files from outside are
// read only within their folder and with every value in its range; a save killed
// midway leaves nothing behind once the styles load.
#include <gtest/gtest.h>

#include <csignal>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/markup/MarkupFiles.h"
#include "document/assets/StyleFiles.h"
#include "platform/files/AtomicFileWriter.h"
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

// A save killed midway, in the picture's copy or between the picture and its
// definition, leaves no picture under the style's name once the styles load: the name
// is free for the next save, and no torn picture is ever shown as a style.
TEST(StyleFilesTest, SaveKilledMidwayLeavesNothingOnceTheStylesLoad)
{
    struct Kill {
        const char* when;
        bool fromPipe;     // the picture comes through a pipe that stops halfway
        bool atDefinition; // the save ends as the definition is moved into place
    };
    for (const Kill kill : {Kill{"in the picture's copy", true, false}, Kill{"before the definition", false, true}}) {
        SCOPED_TRACE(kill.when);
        TempDir dir;
        const std::filesystem::path styles = dir / "styles";
        std::filesystem::create_directories(styles);
        const std::filesystem::path source = dir / "chosen.png";
        const std::string half(64 * 1024, 'p');
        if (kill.fromPipe)
            ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0);
        else
            dir.MakeFile("chosen.png", half + half);
        const OverlayObjectRecord record = SampleRecord(PathText(styles / "mine.png"));

        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            if (kill.atDefinition)
                AtomicFileWriter::SetRenameFunction([](const char* from, const char* to) {
                    if (std::string_view(to).ends_with(".fwstyle"))
                        ::_exit(0);
                    return ::rename(from, to);
                });
            WriteStyle(StyleDefinitionPath(record.key), PathText(source), record);
            ::_exit(0);
        }
        if (kill.fromPipe) {
            // Half of the picture, then the save is killed while it waits for the rest.
            const int pipe = ::open(source.c_str(), O_WRONLY | O_CLOEXEC);
            ASSERT_GE(pipe, 0);
            ASSERT_EQ(::write(pipe, half.data(), half.size()), static_cast<ssize_t>(half.size()));
            const auto written = [&] {
                for (const auto& entry : std::filesystem::directory_iterator(styles))
                    if (entry.file_size() >= half.size())
                        return true;
                return false;
            };
            for (int wait = 0; wait < 500 && !written(); ++wait)
                ::usleep(10'000);
            ::kill(saver, SIGKILL);
            ::close(pipe);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);

        std::vector<OverlayObjectRecord> loaded;
        LoadStyleRecords(loaded, PathText(styles), PathText(styles));
        EXPECT_TRUE(loaded.empty());
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(styles))
            left.push_back(entry.path().filename().string());
        EXPECT_TRUE(left.empty()) << left.front();
    }
}
