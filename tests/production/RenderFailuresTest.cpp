// A render that cannot make what the timeline shows fails, and its message names the
// cause: a clip the editing timeline could not take, a disk that is full. A picture to
// lay over the video that is no picture file is named, and the video made without it.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "production/session/ProductionExportJob.h"
#include "tests/production/OneClipProject.h"

namespace {

using testfiles::Text;

TEST(RenderFailures, ClipThatCouldNotBePlacedFailsTheRenderNamingIt)
{
    OneClipProject project(10);
    // An item of no length is one the editing timeline refuses.
    TimelineItem* item = nullptr;
    ASSERT_TRUE(project.model.FindItem(project.itemId, &item));
    item->end = item->start;
    project.Bind();
    ASSERT_EQ(project.renderer->UnplacedClips(), std::vector<wxString>{item->path});

    wxString path = Text(project.dir / "out.mp4");
    EXPECT_EQ(project.job.RenderRange(path), E_FAIL);
    EXPECT_TRUE(project.job.failed);
    EXPECT_TRUE(project.job.FailureText().Contains(item->path)) << project.job.FailureText();
    EXPECT_FALSE(std::filesystem::exists(project.dir / "out.mp4"));

    // Once the clip can be placed again, the next update forgets it.
    item->end = item->start + OneClipProject::Sec / 5;
    project.renderer->Update(0);
    EXPECT_TRUE(project.renderer->UnplacedClips().empty());
}

// The file the render writes is a link to a device that is always full.
TEST(RenderFailures, FullDiskIsNamedWithTheFile)
{
    const uint32_t types[] = {0, 5, 12}; // AVI, the animated GIF, MP4
    for (const uint32_t type : types) {
        OneClipProject project(10);
        project.Bind();
        ProductionSettings settings;
        settings.output.format.outputType = type;
        project.job.SetEncodingSettings(&settings);
        const std::filesystem::path full = project.dir / "full.out";
        std::filesystem::create_symlink("/dev/full", full);
        wxString path = Text(full);
        EXPECT_EQ(project.job.RenderRange(path), E_FAIL) << type;
        const wxString told = project.job.FailureText();
        EXPECT_TRUE(told.Contains("The disk is full")) << type << ": " << told;
        EXPECT_TRUE(told.Contains(Text(full))) << type << ": " << told;
        ASSERT_TRUE(std::filesystem::exists("/dev/full")) << "only the link goes";
    }
}

// Settings from a preset name the picture: a system file or a pipe is never opened as
// one (a pipe would hold the render up for good).
TEST(RenderFailures, PictureThatIsNoPictureFileIsNamedAndLeftOut)
{
    OneClipProject project(5);
    project.Bind();
    const std::filesystem::path pipe = project.dir / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path system = project.dir / "passwd";
    std::ofstream(system) << "root:x:0:0:root:/root:/bin/bash\n";
    for (const std::filesystem::path& refused : {system, pipe}) {
        ProductionSettings settings;
        settings.output.format.outputType = 0;
        settings.output.pictureEnabled = 1;
        settings.output.pictureFile = Text(refused);
        project.job.SetEncodingSettings(&settings);
        ScriptedPrompt prompt;
        SetUserPrompt(&prompt);
        wxString path = Text(project.dir / "out.avi");
        EXPECT_EQ(project.job.RenderRange(path), S_OK) << project.job.FailureText();
        while (GetUiDispatcher().RunOnePending()) {
        }
        SetUserPrompt(nullptr);
        ASSERT_EQ(prompt.QuestionTexts().size(), 1u) << refused;
        EXPECT_TRUE(prompt.QuestionTexts()[0].Contains(Text(refused))) << prompt.QuestionTexts()[0];
        EXPECT_GT(std::filesystem::file_size(project.dir / "out.avi"), 0u);
    }
}

} // namespace
