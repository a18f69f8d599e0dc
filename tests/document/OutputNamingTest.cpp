/*
 * Checks how names, template folders and addresses are derived from an output path and the
 * production settings. A test usually starts from default ProductionSettings, changes a few
 * fields, calls one naming function and compares the text. Fields set early in a test stay set for
 * its later calls, so moving statements changes what they check. Tests that need files or a
 * profile run on the OutputTestEnvironment fixture under the alias OutputNamingTest. The others
 * use the separate suite name OutputNaming, because GoogleTest does not allow TEST and TEST_F to
 * share one suite.
 */
#include "document/output/OutputNaming.h"

#include <gtest/gtest.h>

#include "document/output/OutputTypeTable.h"
#include "document/settings/ProductionSettings.h"
#include "platform/profile/ProfileStore.h"
#include "tests/document/OutputTestEnvironment.h"

namespace {

using OutputNamingTest = OutputTestEnvironment;

TEST(OutputTypeTable, ExtensionsFiltersAndAppending)
{
    wxString filter, dotted, plain;
    GetOutputFileFilter(7, &filter, &dotted, &plain);
    EXPECT_TRUE(filter.Contains("*.mov"));
    EXPECT_EQ(dotted, ".mov");
    EXPECT_EQ(plain, "mov");
    // Types without a row of their own share the default row.
    GetOutputFileFilter(10, &filter, &dotted, &plain);
    EXPECT_EQ(plain, OutputExtension(0));
    // A number far outside the known types falls back to the default extension as well, instead of
    // failing.
    EXPECT_EQ(OutputExtension(99), OutputExtension(0));

    struct Case {
        const char* path;
        uint32_t type;
        bool replace;
        const char* expected;
    };
    const Case cases[] = {
        {"/out/Movie.MOV", 7, false, "/out/Movie.MOV"}, // already ends with it, other case
        {"/out/movie", 7, false, "/out/movie.mov"},
        {"/out/movie.avi", 7, false, "/out/movie.avi.mov"},
        {"/out/movie.avi", 7, true, "/out/movie.mov"},
        {"/out.d/movie", 13, true, "/out.d/movie.mp3"}, // a dot in the folder is no extension
    };
    // SetOutputExtension edits the path in place, so each case copies its text first. The replace
    // flag decides what happens to a foreign extension: with type 7, movie.avi becomes
    // movie.avi.mov without it and movie.mov with it.
    for (const Case& c : cases) {
        wxString path = c.path;
        SetOutputExtension(path, c.type, c.replace);
        EXPECT_EQ(path, c.expected) << c.path;
    }
}

TEST(OutputNaming, TitlesAndSubFolder)
{
    ProductionSettings settings;
    settings.output.format.outputType = 7;
    wxString title, subfolder;
    // The dot in the folder my.project must not be taken for the start of an extension. Listing is
    // still off here, so the sub-folder comes back empty.
    SplitOutputPath("/work/my.project/movie", &title, &subfolder, &settings);
    EXPECT_EQ(title, "movie");
    EXPECT_EQ(subfolder, "");

    settings.outputList.outputListOption1487 = 1; // listing on, sub-folder switch on by default
    // Only the last extension is cut, so movie.final.avi keeps the title movie.final. The
    // sub-folder is that title plus _files and ends in a slash, ready to be put before a file
    // name.
    SplitOutputPath("/work/movie.final.avi", &title, &subfolder, &settings);
    EXPECT_EQ(title, "movie.final");
    EXPECT_EQ(subfolder, "movie.final_files/");
    // Player outputs never use a sub-folder.
    settings.output.format.outputType = 9;
    // The listing option is still 1 from above, so it is the output type alone that turns the
    // sub-folder off.
    EXPECT_FALSE(UsesOutputSubfolder(&settings));
    EXPECT_FALSE(UsesOutputSubfolder(nullptr));
}

TEST(OutputNaming, CompanionAndNumberedNames)
{
    ProductionSettings settings;
    // The folder is dropped from the result, and a path without an extension simply gets the new
    // one.
    EXPECT_EQ(MakeAudioCompanionName("/out/movie", &settings), "movie.mp3");
    EXPECT_EQ(MakeAudioCompanionName("/out/a.b.avi", &settings), "a.b.mp3");
    EXPECT_EQ(MakeSuffixedName("/out/movie.avi", &settings), "movie_mobile.m4v");
    settings.output.format.outputType = 8;
    settings.companion.output.format.outputType = 9;
    // The last argument decides whether the old extension goes before the suffix is added: true
    // gives movie_video.flv, false keeps it and gives movie.swf_video.flv.
    EXPECT_EQ(MakeCompanionVideoName("/out/movie.swf", &settings, true), "movie_video.flv");
    EXPECT_EQ(MakeCompanionVideoName("/out/movie.swf", &settings, false), "movie.swf_video.flv");
    settings.companion.output.format.outputType = 14;
    // With main type 8 the extension follows the companion's own type, so changing that from 9 to
    // 14 turns flv into mp4.
    EXPECT_EQ(MakeCompanionVideoName("movie.swf", &settings, true), "movie_video.mp4");
    // Beside an MPEG-4 player the companion is MPEG-4, whatever type its settings kept.
    settings.output.format.outputType = 14;
    settings.companion.output.format.outputType = 9;
    EXPECT_EQ(MakeCompanionVideoName("/out/movie.mp4", &settings, true), "movie_video.mp4");

    // Unlike the companion names, a numbered name keeps its folder. The flag puts the number
    // before the extension; without it the number goes at the very end.
    EXPECT_EQ(MakeNumberedName("/out/movie.avi", 2, true), "/out/movie_2.avi");
    EXPECT_EQ(MakeNumberedName("/out/movie.avi", 2, false), "/out/movie.avi_2");
    EXPECT_EQ(MakeNumberedName("/out/movie", 0, true), "/out/movie_0");
    // With no extension in the file name the number goes at the end, not before the dot in the
    // folder v2.
    EXPECT_EQ(MakeNumberedName("/out.v2/movie", 1, true), "/out.v2/movie_1");
}

TEST(OutputNaming, SharedSupportFilesAreComparedExactly)
{
    // Case and folder both count: player.js matches only without a folder, support.js only below
    // sub.
    EXPECT_TRUE(IsSharedSupportFile("player.js"));
    EXPECT_FALSE(IsSharedSupportFile("Player.js"));
    EXPECT_FALSE(IsSharedSupportFile("sub/player.js"));
    EXPECT_TRUE(IsSharedSupportFile("sub/support.js"));
    EXPECT_FALSE(IsSharedSupportFile("support.js"));
}

TEST(OutputNaming, PlayerTemplateVariants)
{
    ProductionSettings settings;
    settings.output.format.outputType = 9;
    settings.playerPage.playerPageSwitch = 1;
    struct Case {
        int listingMode;
        int secondListing;
        int indexVariant;
        const char* variant;
    };
    const Case cases[] = {
        {2, 1, 1, "listed-index"}, {2, 1, 0, "listed-compact"}, {2, 1, 5, "listed"}, {2, 0, 1, "listed"},
        {0, 1, 1, "single-index"}, {0, 1, 0, "single-compact"}, {0, 1, 5, "single"}, {0, 0, 0, "single"},
    };
    // Listing mode 2 selects listed and 0 selects single. The index variant adds its suffix only
    // while outputInOwnFolder is 1: 1 gives -index, 0 gives -compact and 5 adds nothing. So {2, 0,
    // 1} is plain listed although its variant is 1.
    for (const Case& c : cases) {
        settings.output.format.listingMode = c.listingMode;
        settings.outputList.outputInOwnFolder = c.secondListing;
        settings.output.format.indexFileVariant = c.indexVariant;
        EXPECT_EQ(GetPlayerTemplatePath(&settings), GetPlayerTemplateFolder() + "player/items/" + c.variant);
    }
    // Type 8 outside per-item mode skips the per-item part; other types use the folder itself.
    settings.output.format.outputType = 8;
    // The last case of the loop left listing mode 0 behind, which is why single is expected here.
    EXPECT_EQ(GetPlayerTemplatePath(&settings), GetPlayerTemplateFolder() + "player/single");
    settings.output.format.outputType = 7;
    EXPECT_EQ(GetPlayerTemplatePath(&settings), GetPlayerTemplateFolder());
}

TEST_F(OutputNamingTest, PageFileNameTakesTheTemplatesExtension)
{
    ProductionSettings settings;
    EXPECT_EQ(MakePageFileName("movie.avi", &settings), "movie.html");
    settings.output.format.outputType = 9;
    settings.playerPage.playerPageSwitch = 1;
    // Choosing a player template is not enough to change the extension: its folder holds no page
    // file yet, so html remains the fallback.
    EXPECT_EQ(MakePageFileName("movie.avi", &settings), "movie.html");
    WriteFile(ShippedData() / "player-templates/player/items/single/page.php", "<?php");
    EXPECT_EQ(MakePageFileName("movie.avi", &settings), "movie.php");
}

TEST(OutputNaming, ExtraPageAddress)
{
    ProductionSettings settings;
    settings.output.format.outputType = 7;
    settings.playerPage.pageStyle = 2;
    settings.playerPage.option1873 = 1; // extra page on
    settings.playerPage.mediaFile1999 = "";
    wxString out = "unchanged";
    // Without settings the function returns early and leaves the caller's text as it was.
    DescribeOutputTarget(&out, nullptr, "/out/movie.avi", nullptr);
    EXPECT_EQ(out, "unchanged");

    DescribeOutputTarget(&out, nullptr, "/out/movie.avi", &settings);
    EXPECT_EQ(out, "movie_extra.html");
    settings.outputList.outputListOption1487 = 1;
    settings.playerPage.option1874 = 1; // relative addresses
    DescribeOutputTarget(&out, nullptr, "/out/movie.avi", &settings);
    // The sub-folder appears in the address once listing and relative addresses are both on.
    EXPECT_EQ(out, "movie_files/movie_extra.html");
    settings.playerPage.mediaFile1999 = "https://example.org/more";
    DescribeOutputTarget(&out, nullptr, "/out/movie.avi", &settings);
    EXPECT_EQ(out, "https://example.org/more");
    const wxString supplied = "given.html";
    DescribeOutputTarget(&out, &supplied, "/out/movie.avi", &settings);
    // Text supplied by the caller wins over the stored address, which is still set from the step
    // before.
    EXPECT_EQ(out, "given.html");
    settings.playerPage.option1873 = 0;
    DescribeOutputTarget(&out, nullptr, "/out/movie.avi", &settings);
    // With the extra page off the result is cleared, so the earlier given.html does not linger.
    EXPECT_EQ(out, "");
    settings.playerPage.pageStyle = 1;
    DescribeOutputTarget(&out, &supplied, "/out/movie.avi", &settings);
    EXPECT_EQ(out, "");
}

TEST(OutputNaming, SkinNameAndUrls)
{
    ProductionSettings settings;
    settings.playerPage.playerPictureFile = "/pictures/my skin.png";
    // The name comes from the picture file in the settings, not from the first argument. Its
    // folder is dropped and the space becomes an underscore.
    EXPECT_EQ(BuildPathFromPattern("ignored", &settings), "my_skin.png");
    EXPECT_EQ(CanonicalizeUrl(""), "");
    EXPECT_EQ(CanonicalizeUrl("http://host/a b\\c.html"), "http://host/a%20b/c.html");
    // The letter is two bytes in UTF-8, C3 and A9, and each byte is escaped on its own.
    EXPECT_EQ(CanonicalizeUrl(wxString::FromUTF8("é")), "%C3%A9");
}

TEST_F(OutputNamingTest, Mpeg4PlayerComesFromTheSettings)
{
    wxString player;
    // The in-memory profile starts without this entry, so the lookup reports false until the test
    // writes one.
    EXPECT_FALSE(ReadRegistryDefaultValue(&player));
    GetProfile().WriteString(kComponentsSection, kMpeg4PlayerEntry, "/usr/bin/player");
    EXPECT_TRUE(ReadRegistryDefaultValue(&player));
    EXPECT_EQ(player, "/usr/bin/player");
}

} // namespace
