/*
 * Checks which file names an OutputFileSet derives from an output name, a folder, optional item
 * names and the production settings. The usual path is to fill in the settings, call Init, have
 * the list computed and compare it whole, so the order of the names is checked along with the
 * names. Names are relative to the output folder, with a sub-folder in front where the settings
 * ask for one. Other tests use the list for what builds on it: the question before overwriting,
 * the reports, and one numbered file per chapter.
 */
#include "document/output/OutputFileSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "document/output/ChapterOutputs.h"
#include "document/output/ProductionEngine.h"
#include "document/settings/ProductionSettings.h"
#include "tests/document/FakeExportJob.h"
#include "tests/document/OutputTestEnvironment.h"

namespace {

using Names = std::vector<wxString>;

class OutputFileSetTest : public OutputTestEnvironment {
protected:
    // Uses a new set on every call, because a set keeps the list it computed first and would not
    // show a later change of the settings. Null items mean that there are no names per item.
    Names Compute(const wxString& outputName = "/out/movie.avi", const Names* items = nullptr)
    {
        OutputFileSet set;
        set.Init(outputName, "/out/", nullptr, &m_settings, items);
        Names files;
        set.GetOutputFiles(&files);
        return files;
    }

    // Sets are given the address of these settings, so a change made after Init is seen the next
    // time a set computes its names.
    ProductionSettings m_settings;
};

// One row of the table below: the three settings that are varied and the complete list expected
// for them, in order.
struct TypeCase {
    uint32_t type;
    uint32_t passValue;
    int pageStyle;
    Names expected;
};

TEST_F(OutputFileSetTest, MainFilesOfEveryOutputType)
{
    // The output name is "/out/movie.avi" in every row, so the extension comes from the type: type
    // 3 turns it into movie.wmv. Type 6 adds a text file whichever pass value is set. For the
    // player types 8 and 9, page style 0 drops movie_player.html and keeps the rest.
    const TypeCase cases[] = {
        {0, 0, 2, {"movie.avi"}},
        {1, 0, 2, {"movie.avi"}},
        {3, 0, 2, {"movie.wmv"}},
        {4, 0, 2, {"movie.asf"}},
        {5, 0, 2, {"movie.gif"}},
        {6, 0, 2, {"movie.avi", "movie.txt"}},
        {6, 4, 2, {"movie.avi", "movie.txt"}},
        {7, 0, 2, {"movie.mov"}},
        {10, 0, 2, {"movie.avi"}},
        {11, 0, 2, {"movie.mp3"}},
        {12, 0, 2, {"movie.mp4"}},
        {13, 0, 2, {"movie.mp3"}},
        // Player outputs: the page they are played in, named after the video, the
        // description and, for page style 2, the page that lists the pages.
        {8, 0, 2, {"movie.swf", "movie.html", "movie_player.html", "description.xml"}},
        {9, 0, 2, {"movie.flv", "movie.html", "movie_player.html", "description.xml"}},
        {14, 0, 2, {"movie.mp4", "movie.html", "movie_player.html", "description.xml"}},
        {8, 0, 0, {"movie.swf", "movie.html", "description.xml"}},
        {9, 0, 0, {"movie.flv", "movie.html", "description.xml"}},
    };
    for (const TypeCase& c : cases) {
        // All three fields are set for every row, since the settings are shared by the whole loop
        // and a value left out would carry over from the row before.
        m_settings.output.format.outputType = c.type;
        m_settings.screenCodec.screenAudioChoice = c.passValue;
        m_settings.playerPage.pageStyle = c.pageStyle;
        EXPECT_EQ(Compute(), c.expected) << "type " << c.type << " pass " << c.passValue;
    }
}

TEST_F(OutputFileSetTest, OneFilePerItemWithExtras)
{
    const Names items = {"a.avi", "b.avi", "c.avi"};
    m_settings.output.format.outputType = 7;
    // This switch is what brings the item names into use; passing the list is not enough, as the
    // last case shows. Here each item gives a pair: a.avi becomes a.mov and a.mp3.
    m_settings.outputList.companionConfirmed = 1; // per-item names
    m_settings.output.renderExtraOutput = 1;      // extra audio output
    EXPECT_EQ(Compute("/out/movie.avi", &items), (Names{"a.mov", "a.mp3", "b.mov", "b.mp3", "c.mov", "c.mp3"}));

    // One set of outputs: the extras come once, named after the output.
    m_settings.outputList.singlePage = 1;
    // The mobile video joins the audio file right after the first item's video, both named after
    // the output instead of the item. The copied file comes last and loses its folder:
    // "/docs/readme.txt" is listed as readme.txt.
    m_settings.output.mpeg4ExtraOutput = 1;
    m_settings.output.copyExtraOutput = 1;
    m_settings.output.extraFilePath = "/docs/readme.txt";
    EXPECT_EQ(Compute("/out/movie.avi", &items),
              (Names{"a.mov", "movie.mp3", "movie_mobile.m4v", "b.mov", "c.mov", "readme.txt"}));

    // Outside per-item mode the item names are not used.
    m_settings.outputList.companionConfirmed = 0;
    m_settings.outputList.singlePage = 0;
    EXPECT_EQ(Compute("/out/movie.avi", &items), (Names{"movie.mov", "movie.mp3", "movie_mobile.m4v", "readme.txt"}));
}

TEST_F(OutputFileSetTest, PlayerOutputWithCompanionVideoAndSkin)
{
    m_settings.output.format.outputType = 9;
    m_settings.general.layoutFlagA = 1; // companion video
    m_settings.playerPage.pageStyle = 0;
    m_settings.general.runSecondAddIn = 1; // add-in files listed
    m_settings.playerPage.playerPictureFile = "/skins/dark skin.png";
    // An output name without an extension works as well: "show" becomes show.flv, and the
    // companion adds "_video" before the extension. The space in the picture's name turns into an
    // underscore.
    EXPECT_EQ(Compute("/out/show"), (Names{"show.flv", "show_video.flv", "show.html", "description.xml", "dark_skin.png"}));
}

// A listed player names what its production writes: its videos, its page and the files
// the page shows beside it (the annotations' script, the poster and the pictures its
// looks ask for), never the listing's support files, which the page does without.
TEST_F(OutputFileSetTest, AListedPlayerNamesItsPageAndWhatThePageShows)
{
    // The pictures are real files because one that no longer exists is left out of the list, as
    // picture1952 shows. The poster keeps its own name apart from the space, whereas the bar's
    // picture is renamed after the output and its extension put in lower case: logo.PNG becomes
    // show_bar.png.
    TempDir pictures;
    const wxString poster = Text(pictures.MakeFile("my poster.png"));
    const wxString bar = Text(pictures.MakeFile("logo.PNG"));
    m_settings.output.format.outputType = 14;
    m_settings.outputList.outputListOption1487 = 1; // listed
    m_settings.general.layoutFlagA = 1;             // with a companion video
    m_settings.playerPage.option1880Alt = 1;        // a poster
    m_settings.playerPage.playerPictureFile = poster;
    m_settings.playerPage.option2388 = 1;           // the player bar, with a picture
    m_settings.output.picture2260 = bar;
    m_settings.output.picture1952 = "/gone/page.png"; // no longer there: not shown
    OutputFileSet set;
    set.Init("/out/show.mp4", "/out/", nullptr, &m_settings, nullptr);
    // Has to follow Init, which clears this switch: the second Init below is enough to make the
    // script disappear from the list.
    set.SetPlayerAnnotations(true);
    Names files;
    set.GetOutputFiles(&files);
    EXPECT_EQ(files, (Names{"show.mp4", "show_video.mp4", "show.html", "show.annotations.js", "my_poster.png",
                            "show_bar.png", "show_player.html", "description.xml"}));

    // The video's own first picture is the poster by default; without annotations
    // there is no script.
    m_settings.playerPage.playerPictureFile = "player-picture.png";
    set.Init("/out/show.mp4", "/out/", nullptr, &m_settings, nullptr);
    set.RecomputeFiles();
    EXPECT_EQ(set.Files(), (Names{"show.mp4", "show_video.mp4", "show.html", "skin.png", "show_bar.png",
                                  "show_player.html", "description.xml"}));
}

TEST_F(OutputFileSetTest, ListingPageAndIndexFiles)
{
    m_settings.output.format.outputType = 7;
    m_settings.outputList.outputListOption1487 = 1; // listing; the sub-folder switch is on by default
    // The video and its data go into movie_files, named after the output, while the page
    // movie.html stays outside, next to that folder.
    EXPECT_EQ(Compute(), (Names{"movie_files/movie.mov", "movie_files/description.xml", "movie.html", "movie_files/movie_data.xml",
                                "movie_files/movie_list.js"}));

    // The settings build up from here on, so listing is still switched on. The list file now comes
    // first, and the index page with its support files is added at the end.
    m_settings.outputList.outputInOwnFolder = 1; // second listing switch, listing kind 2
    EXPECT_EQ(Compute(), (Names{"movie_list.xml", "movie_files/movie.mov", "movie_files/description.xml", "movie.html", "movie_files/movie_data.xml",
                                "movie_files/movie_list.js", "index.html", "movie_files/contents.xml",
                                "movie_files/index.css", "movie_files/index.js", "movie_files/index-background.png",
                                "movie_files/index-logo.png"}));

    m_settings.output.format.indexFileVariant = 1;
    m_settings.outputList.dialog1989LastFlag = 1;
    // Only the last four names are compared, the part this variant changes: its two style sheets
    // replace the style sheet, script and pictures, and lie beside index.html instead of in
    // movie_files.
    const Names variant = Compute();
    EXPECT_EQ(Names(variant.end() - 4, variant.end()),
              (Names{"index.html", "movie_files/contents.xml", "index-light.css", "index-dark.css"}));

    // Listing kind 0 lists only the list file.
    m_settings.outputList.dialog1989LastFlag = 0;
    EXPECT_EQ(Compute(), Names{"movie_list.xml"});
}

TEST_F(OutputFileSetTest, TemplateFilesLeaveTheSettingsAlone)
{
    // b.css is written before a.js but expected after it: the template's own files are listed by
    // name, and the shared ones follow them.
    WriteFile(ShippedData() / "player-templates/Gallery/files/b.css", "b");
    WriteFile(ShippedData() / "player-templates/Gallery/files/a.js", "a");
    WriteFile(ShippedData() / "player-templates/Shared/files/common.png", "c");
    const std::filesystem::path media = m_home / "clip one.avi";
    WriteFile(media, "media");

    // Offers two clips of which only the first exists. The second must not appear under files/, so
    // a count of two still gives a single media file.
    class OneClip : public MediaItemSource {
    public:
        explicit OneClip(wxString path) : m_path(std::move(path)) {}
        int GetItemCount() const override { return 2; }
        wxString GetItemMediaPath(int index) const override { return index == 0 ? m_path : "/missing/clip.avi"; }

    private:
        wxString m_path;
    } clips(Text(media));

    m_settings.output.format.outputType = 7;
    m_settings.output.format.listingMode = 2;
    m_settings.outputList.outputListOption1487 = 1;
    m_settings.outputList.outputSubFolder = 0;
    m_settings.outputList.singlePage = 1;
    m_settings.outputList.templateName = "Mine";
    // Kept to show that computing the list changes nothing in the caller's settings, the template
    // name "Mine" included, although the files listed are those of Gallery.
    const ProductionSettings before = m_settings;

    OutputFileSet set;
    set.Init("/out/movie.avi", "/out/", &clips, &m_settings, nullptr);
    set.ComputeFiles();
    EXPECT_EQ(set.Files(), (Names{"movie.mov", "movie.html", "movie_gallery.xml", "listing.js", "movie_list.js",
                                  "files/a.js", "files/b.css", "files/common.png", "files/clip one.avi"}));
    EXPECT_EQ(m_settings, before);
}

TEST_F(OutputFileSetTest, ConfirmOverwriteAgainstExistingFiles)
{
    TempDir folder;
    const wxString folderText = Text(folder.Path()) + "/";
    m_settings.output.format.outputType = 7;
    OutputFileSet set;
    // The output name has no folder here; existing files are looked for in the folder passed
    // beside it.
    set.Init("movie.avi", folderText, nullptr, &m_settings, nullptr);

    // With true the check is silent and only reports a clash; with false it asks the user. In both
    // cases 0 means that writing may go on and 1 that it may not.
    EXPECT_EQ(set.ConfirmOverwrite(true), 0);
    EXPECT_EQ(set.ConfirmOverwrite(false), 0);
    EXPECT_TRUE(m_prompt.Questions().empty());

    // The clash is with movie.mov, the name derived for type 7, and not with the movie.avi given
    // to Init.
    WriteFile(folder / "movie.mov", "old");
    EXPECT_EQ(set.ConfirmOverwrite(true), 1);
    EXPECT_TRUE(m_prompt.Questions().empty());

    struct Answer {
        PromptAnswer answer;
        int result;
    };
    // Only Yes lets the output go on. An answer is not remembered, so each round asks again and
    // three questions are counted below.
    for (Answer a : {Answer{AnswerYes, 0}, Answer{AnswerNo, 1}, Answer{AnswerCancel, 1}}) {
        m_prompt.QueueAnswer(a.answer);
        EXPECT_EQ(set.ConfirmOverwrite(false), a.result);
    }
    ASSERT_EQ(m_prompt.Questions().size(), 3u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains("movie.mov"));
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains(folderText));
    EXPECT_EQ(m_prompt.Questions()[0].style & PromptButtonsMask, PromptYesNo);
}

TEST_F(OutputFileSetTest, SharedSupportFilesCanBeIgnored)
{
    TempDir folder;
    m_settings.output.format.outputType = 3;
    m_settings.outputList.outputListOption1487 = 1;
    m_settings.outputList.outputSubFolder = 0;
    // With listing on and the sub-folder off, the support files lie directly in the output folder,
    // where this one already exists. It is the only file there, so it alone decides the result.
    WriteFile(folder / "download.png", "shared");
    OutputFileSet set;
    set.Init("movie.asf", Text(folder.Path()) + "/", nullptr, &m_settings, nullptr);
    set.SetIgnoreSharedFiles(true);
    EXPECT_EQ(set.ConfirmOverwrite(false), 0);
    EXPECT_TRUE(m_prompt.Questions().empty());
    // Ignoring shared files affects just the overwrite check; the file is still named in the list.
    EXPECT_TRUE(set.Text().Contains("download.png"));
    set.SetIgnoreSharedFiles(false);
    EXPECT_EQ(set.ConfirmOverwrite(true), 1);
}

TEST_F(OutputFileSetTest, InertWithoutSettingsAndStrictItemIndexes)
{
    // Init is never called on this set, so it has no settings. It still has to answer every call,
    // and it empties the caller's list instead of leaving "kept" in it.
    OutputFileSet empty;
    Names files{"kept"};
    empty.GetOutputFiles(&files);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.ConfirmOverwrite(true), 0);
    EXPECT_EQ(empty.BuildReport(), "");

    m_settings.outputList.companionConfirmed = 1;
    const Names items = {"a.avi"};
    OutputFileSet set;
    set.Init("/out/movie.avi", "/out/", nullptr, &m_settings, &items);
    EXPECT_EQ(set.GetOutputName(0), "a.avi");
    // With one item the only valid index is 0. An index past the end throws and does not fall back
    // to the output's own name.
    EXPECT_THROW(set.GetOutputName(1), std::invalid_argument);
}

TEST_F(OutputFileSetTest, ComputedOnceButReportsRecompute)
{
    m_settings.output.format.outputType = 7;
    OutputFileSet set;
    set.Init("/out/movie.avi", "/out/packed/", nullptr, &m_settings, nullptr);
    Names files;
    set.GetOutputFiles(&files);
    // Changed after the list was computed: GetOutputFiles still hands out movie.mov from the first
    // time, whereas BuildReport works the names out again and finds movie.mp4.
    m_settings.output.format.outputType = 12;
    set.GetOutputFiles(&files);
    EXPECT_EQ(files, Names{"movie.mov"});

    const wxString report = set.BuildReport();
    EXPECT_TRUE(report.Contains("movie.mp4"));
    EXPECT_TRUE(report.Contains("/out/\n")) << report; // the packed sub-folder is not shown
    EXPECT_FALSE(report.Contains("packed"));
    m_settings.general.titleInReport = 1; // title in the names report
    // Unlike the report above, the names report does show the packed sub-folder.
    EXPECT_TRUE(set.PrepareNames().Contains("/out/packed/movie"));
}

// A renderer with chapters at 0, 10, 20 and 30 seconds, 30 seconds long.
class ChapterRenderer : public ProductionRenderer {
public:
    ChapterRenderer()
    {
        // Times count 10,000,000 units to the second, so the last chapter starts at 300,000,000,
        // exactly the total duration. That gives the tests a chapter at the very end.
        for (int64_t seconds : {0, 10, 20, 30})
            m_chapters.push_back({"", "", seconds * 10'000'000, 0});
    }
    const std::vector<ChapterEntry>& GetChapters() const override { return m_chapters; }
    int64_t GetTotalDuration() const override { return 300'000'000; }
    const MediaItemSource* GetMediaSource() const override { return nullptr; }

private:
    std::vector<ChapterEntry> m_chapters;
};

TEST_F(OutputFileSetTest, ChaptersStartNumberedPieces)
{
    ChapterRenderer renderer;
    FakeExportJob job;
    job.renderer = &renderer;
    struct Case {
        int64_t start;
        int64_t end;
        // One entry per chapter, in the order 0, 10, 20 and 30 seconds; true means that no piece
        // starts there.
        bool outside[4];
    };
    // The first chapter is never outside, even when it lies before the range, because the first
    // piece has to begin at the range start. With 10 to 25 seconds, chapter 0 stands for that
    // piece, the chapter at 10 would start it a second time and is outside, the one at 20 starts
    // the next piece, and the one at 30 lies behind the end.
    const Case cases[] = {
        {-1, -1, {false, false, false, true}},       // unset range: all but a chapter at the very end
        {50'000'000, 250'000'000, {false, false, false, true}},
        {100'000'000, 250'000'000, {false, true, false, true}}, // a chapter at the range start starts nothing
        {0, 200'000'000, {false, false, true, true}},           // nor one at the range end
    };
    for (const Case& c : cases) {
        m_settings.general.rangeStart = c.start;
        m_settings.general.rangeEnd = c.end;
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(IsSegmentOutsideRange(&m_settings, renderer, index), c.outside[index])
                << c.start << ".." << c.end << " chapter " << index;
    }
    // Four chapters make 3 the last index, so an index equal to the count is refused.
    EXPECT_THROW(IsSegmentOutsideRange(&m_settings, renderer, 4), std::invalid_argument);

    // The third case again, with chapters 0 and 2 left. The files are numbered by piece and not by
    // chapter, so the second one is movie_1 and not movie_2.
    m_settings.general.rangeStart = 100'000'000;
    m_settings.general.rangeEnd = 250'000'000;
    m_settings.outputList.companionConfirmed = 1;
    m_settings.output.format.outputType = 7;
    OutputFileSet set;
    PrepareOutputFileSet("/out/movie.avi", &m_settings, &job, &set);
    set.ComputeFiles();
    EXPECT_EQ(set.Files(), (Names{"movie_0.mov", "movie_1.mov"}));
    // Without a video per chapter, or without chapters, the one output is listed.
    m_settings.outputList.companionConfirmed = 0;
    OutputFileSet whole;
    PrepareOutputFileSet("/out/movie.avi", &m_settings, &job, &whole);
    whole.ComputeFiles();
    EXPECT_EQ(whole.Files(), Names{"movie.mov"});
    m_settings.outputList.companionConfirmed = 1;
    job.renderer = nullptr;
    PrepareOutputFileSet("/out/movie.avi", &m_settings, &job, &whole);
    // This set has already computed a list, so it is told to compute anew after the renderer was
    // taken away.
    whole.RecomputeFiles();
    EXPECT_EQ(whole.Files(), Names{"movie.mov"});
}

} // namespace
