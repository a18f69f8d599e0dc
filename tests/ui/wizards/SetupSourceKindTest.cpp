// How the set-up wizard sorts its source file, on small files the test makes: AVI
// headers naming the screen codec or another handler, player outputs with and without
// their page, and names whose extension only ends like a known one.
#include <gtest/gtest.h>

#include "tests/support/RiffBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"
#include "ui/wizards/setup/SetupRelatedFiles.h"
#include "ui/wizards/setup/SetupSourceKind.h"

namespace {

using namespace riffbytes;

// An AVI header with one video stream by handler.
Bytes AviWithVideoHandler(std::string_view handler)
{
    Bytes videoHeader;
    AppendText(videoHeader, "vids");
    AppendText(videoHeader, handler);
    return List("RIFF", "AVI ", {List("LIST", "hdrl", {List("LIST", "strl", {Chunk("strh", videoHeader)})})});
}

} // namespace

TEST(SetupSourceKindTest, SortsEachSourceByItsWholeExtension)
{
    TempDir dir;
    WriteFile(dir / "screen.AVI", AviWithVideoHandler("rkvd"));
    WriteFile(dir / "camera.avi", AviWithVideoHandler("MJPG"));
    dir.MakeFile("broken.avi", "not an avi file");
    dir.MakeFile("talk.swf");
    dir.MakeFile("talk.html");
    dir.MakeFile("clip.MP4");
    dir.MakeFile("clip.html");
    dir.MakeFile("lonely.flv");
    dir.MakeFile("notes.doc");
    dir.MakeFile("film.xavi");
    dir.MakeFile("old.swf.bak");

    struct Case {
        const char* name;
        bool classified;
        SetupSourceKind kind;
    };
    const Case cases[] = {
        {"screen.AVI", true, SetupSourceKind::ScreenVideo},
        {"camera.avi", true, SetupSourceKind::OtherVideo},
        {"broken.avi", true, SetupSourceKind::OtherVideo},
        {"missing.avi", true, SetupSourceKind::OtherVideo},
        {"talk.swf", true, SetupSourceKind::PlayerOutput},
        {"clip.MP4", true, SetupSourceKind::PlayerOutput},
        {"lonely.flv", false, SetupSourceKind::OtherFile}, // its page is missing
        {"notes.doc", true, SetupSourceKind::OtherFile},
        {"film.xavi", true, SetupSourceKind::OtherFile},   // ends like "avi" but is not
        {"old.swf.bak", true, SetupSourceKind::OtherFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SetupSourceClass found = ClassifySetupSource(PathText(dir / c.name));
        EXPECT_EQ(found.classified, c.classified);
        EXPECT_EQ(found.kind, c.kind);
    }
    EXPECT_EQ(ClassifySetupSource(PathText(dir / "talk.swf")).companion, PathText(dir / "talk.html"));
    const SetupSourceClass other = ClassifySetupSource(PathText(dir / "notes.doc"));
    EXPECT_EQ(other.firstExtra, PathText(dir / "notes.txt"));
    EXPECT_EQ(other.secondExtra, PathText(dir / "notes.wmv"));
    EXPECT_EQ(SetupPackagePathFor(PathText(dir / "notes.doc")), PathText(dir / "notes.fwx"));
}

TEST(SetupSourceKindTest, RelatedFilesAreThoseBesideTheOutputInTheirFixedOrder)
{
    TempDir dir;
    dir.MakeFile("talk.swf");
    dir.MakeFile("talk-skin.css");
    dir.MakeFile("player.js");
    dir.MakeFile("talk-config.xml");
    dir.MakeFile("other-config.xml");
    const std::vector<wxString> expected = {PathText(dir / "talk-config.xml"), PathText(dir / "player.js"),
                                            PathText(dir / "talk-skin.css")};
    EXPECT_EQ(FindSetupRelatedFiles(PathText(dir / "talk.swf")), expected);
}
