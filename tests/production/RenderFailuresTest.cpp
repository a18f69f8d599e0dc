// A render that cannot make what the timeline shows fails, and its message names the
// cause: a clip the editing timeline could not take, a disk that is full.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/settings/ProductionSettings.h"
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

} // namespace
