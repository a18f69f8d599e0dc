/*
 * Checks how capture bundles in a list of imported paths are turned into AVI files while other
 * paths pass through. A result name is claimed on disk first, then a converter fills it, and the
 * list is rewritten with the results. Most tests pass in a fake converter to control success,
 * failure and progress; one runs the real conversion and probes the file it made. A scripted
 * prompt records the messages that a user would otherwise see.
 */
#include "ui/panes/core/MediaImportBatch.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "document/package/ModalProgressRun.h"
#include "platform/media/probe/MediaProbe.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/PathText.h"

namespace {

class MediaImportBatchTest : public ::testing::Test {
protected:
    MediaImportBatchTest() { SetUserPrompt(&m_prompt); }
    // The prompt is unset here because members are destroyed after this body; otherwise the global
    // pointer would outlive m_prompt.
    ~MediaImportBatchTest() override { SetUserPrompt(nullptr); }

    TempDir m_dir;
    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(MediaImportBatchTest, ResultsTakeTheFirstFreeNumberedNameAndKeepIt)
{
    // The upper-case extension shows that it is replaced whatever its case.
    const wxString source = PathText(m_dir / "take.FWCAPTURE");
    EXPECT_EQ(MediaImportBatch::ClaimResultPath(source), PathText(m_dir / "take.avi"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "take.avi")) << "the name is taken at once";
    // Leaves a gap in the numbering: with take.avi and take2.avi present, the next claim gets
    // take1.avi, and the one after that skips 2 and gets take3.avi.
    m_dir.MakeFile("take2.avi");
    EXPECT_EQ(MediaImportBatch::ClaimResultPath(source), PathText(m_dir / "take1.avi"));
    EXPECT_EQ(MediaImportBatch::ClaimResultPath(source), PathText(m_dir / "take3.avi"));
    // The folder does not exist, so no file can be created to hold the name, and the claim answers
    // with an empty path.
    EXPECT_EQ(MediaImportBatch::ClaimResultPath(PathText(m_dir / "no-folder" / "take.fwcapture")), wxString());
}

TEST_F(MediaImportBatchTest, OtherFilesPassAndResultsFollowLastBundleFirstWhileFailuresAreNamedAndLeftOut)
{
    std::vector<wxString> converted;
    // Stands in for the real conversion: it records the order of its calls and fails for a source
    // with "bad" in its path, giving the reason through the error text.
    MediaImportBatch batch([&](const wxString& source, const wxString& result, const std::function<void(int)>& progress,
                               const std::function<bool()>&, wxString* error) {
        progress(50);
        converted.push_back(source);
        if (source.Contains(wxT("bad"))) {
            *error = wxT("no pictures");
            return E_FAIL;
        }
        // The claimed file is already there when the converter is called, so a converter must be
        // ready to overwrite an existing file.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(result.utf8_string())));
        return S_OK;
    });
    std::vector<wxString> none = {PathText(m_dir / "a.mp4"), PathText(m_dir / "b.png")};
    batch.Run(none);
    EXPECT_EQ(none, (std::vector<wxString>{PathText(m_dir / "a.mp4"), PathText(m_dir / "b.png")}));
    EXPECT_TRUE(converted.empty());
    EXPECT_TRUE(m_prompt.Questions().empty()) << "nothing to convert, nothing shown";

    // Bundles are converted from the end of the list: y, bad, x. The paths that are no bundles
    // come first in the outcome, then the results in the order of conversion, which gives a.mp4,
    // y.avi, x.avi.
    std::vector<wxString> paths = {PathText(m_dir / "x.fwcapture"), PathText(m_dir / "a.mp4"), PathText(m_dir / "bad.fwcapture"),
                                   PathText(m_dir / "y.fwcapture")};
    batch.Run(paths);
    EXPECT_EQ(converted, (std::vector<wxString>{PathText(m_dir / "y.fwcapture"), PathText(m_dir / "bad.fwcapture"),
                                                 PathText(m_dir / "x.fwcapture")}));
    EXPECT_EQ(paths, (std::vector<wxString>{PathText(m_dir / "a.mp4"), PathText(m_dir / "y.avi"), PathText(m_dir / "x.avi")}));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "bad.avi")) << "a failed result is removed";
    // The failure is reported in one message for the run, naming the source path and the
    // converter's own error text.
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains(PathText(m_dir / "bad.fwcapture") + wxT(": no pictures")));

    // RunOne answers false when the conversion fails, but true for a file that needs none, whose
    // path it leaves as it was.
    wxString one = PathText(m_dir / "bad.fwcapture");
    EXPECT_FALSE(batch.RunOne(one));
    wxString other = PathText(m_dir / "c.mp4");
    EXPECT_TRUE(batch.RunOne(other));
    EXPECT_EQ(other, PathText(m_dir / "c.mp4"));
}

TEST_F(MediaImportBatchTest, ACaptureBundleBecomesAnAviWithItsPicturesAndSound)
{
    testmedia::ClipSpec spec;
    spec.frameCount = 10;
    spec.audioRate = 44100;
    ASSERT_EQ(testmedia::WriteClip(m_dir / "capture.mkv", spec), "");
    // The clip is written under another extension and renamed, because the batch picks out bundles
    // by their extension.
    std::filesystem::rename(m_dir / "capture.mkv", m_dir / "capture.fwcapture");
    std::vector<wxString> paths = {PathText(m_dir / "capture.fwcapture")};
    // No converter is passed, so this goes through the built-in conversion, and the probe below
    // reads its real output.
    MediaImportBatch().Run(paths);
    ASSERT_EQ(paths, std::vector<wxString>{PathText(m_dir / "capture.avi")});
    MediaProbe probe;
    ASSERT_EQ(probe.Open(paths[0]), S_OK) << probe.ErrorText();
    EXPECT_EQ(probe.Facts().kind, MediaKind::Video);
    EXPECT_EQ(probe.Facts().width, 64);
    EXPECT_TRUE(probe.Facts().hasAudio);
    EXPECT_EQ(probe.Facts().videoCodecName, wxT("zmbv"));
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(MediaImportBatchTest, ResultsKeepTheirPlaceAndTheBarMovesForEachOfManyFiles)
{
    // Each of 150 bundles takes its share of the bar: it moves from file to file.
    ProgressTaskList* tasks = nullptr;
    // The factory gives the test a look at the task list of the run that the batch creates. The
    // pointer is good only while that run lives, so it is read only inside the converter.
    SetModalProgressRunFactory([&tasks] {
        std::unique_ptr<ModalProgressRun> run = CreateWindowlessProgressRun();
        tasks = &run->Tasks();
        return run;
    });
    std::vector<double> shown;
    MediaImportBatch batch([&](const wxString&, const wxString&, const std::function<void(int)>& progress,
                               const std::function<bool()>&, wxString*) {
        // Each file reports half of its own share. With 150 equal shares the bar stands near 0.5 /
        // 150 = 0.33 percent in the first file and 149.5 / 150 = 99.67 percent in the last, hence
        // the bounds of 1 and 98 below.
        progress(50);
        shown.push_back(tasks->CurrentDisplay().currentPercent);
        return S_OK;
    });
    std::vector<wxString> paths = {PathText(m_dir / "a.mp4")};
    for (int index = 0; index < 150; ++index)
        paths.push_back(PathText(m_dir / ("take" + std::to_string(index) + ".fwcapture")));
    batch.RunInPlace(paths);
    // The factory holds a reference to the local tasks pointer, so it must be taken out before
    // this test returns.
    SetModalProgressRunFactory({});

    ASSERT_EQ(paths.size(), 151u);
    // Unlike Run, RunInPlace swaps each bundle's path for its result at the same index: the first
    // bundle stays at 1 and the last at 150.
    EXPECT_EQ(paths[0], PathText(m_dir / "a.mp4"));
    EXPECT_EQ(paths[1], PathText(m_dir / "take0.avi"));
    EXPECT_EQ(paths[150], PathText(m_dir / "take149.avi"));
    ASSERT_EQ(shown.size(), 150u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LT(shown.front(), 1.0);
    EXPECT_GT(shown.back(), 98.0);
}
