#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/StreamType.h"
#include "model/TimelineMarker.h"
#include "model/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/TimelineRenderer.h"
#include "production/DirectProduction.h"
#include "production/ProductionExportJob.h"
#include "production/ProductionSession.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

namespace fs = std::filesystem;
constexpr int64_t Sec = 10'000'000;

wxString Text(const fs::path& path) { return wxString::FromUTF8(path.string()); }

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A one-second project of one generated clip, with a marker at 0.5 s.
struct Project {
    Project()
    {
        const fs::path clip = dir / "clip.mkv";
        testmedia::ClipSpec spec;
        spec.frameCount = 25;
        spec.codec = testmedia::Codec::Ffv1;
        if (const std::string error = testmedia::WriteClip(clip, spec); !error.empty())
            throw std::runtime_error(error);
        model.SetFrameRate(25.0);
        auto renderer = std::make_unique<TimelineRenderer>(&model, true, false);
        TimelineRenderer* bound = renderer.get();
        model.SetRenderer(std::move(renderer));
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamMainVideo;
        item->end = Sec;
        item->path = Text(clip);
        item->width = 64;
        item->height = 48;
        item->frameRate = 25.0;
        const int itemId = model.InsertItem(std::move(item));
        auto marker = std::make_unique<TimelineMarker>();
        marker->ownerItemId = itemId;
        marker->name = "Middle";
        marker->time = Sec / 2;
        if (model.AddMarker(std::move(marker)) != S_OK)
            throw std::runtime_error("marker refused");
        bound->Update(0);
        job.SetRenderer(bound);
        fs::create_directories(working);
        source.general.workFolder = Text(working);
        SetUserPrompt(&prompt);
    }
    ~Project() { SetUserPrompt(nullptr); }

    int Produce(wxString* path)
    {
        ProgressTaskList list(&job);
        DirectProductionRun run;
        run.progress = &list;
        return RunDirectProduction("take", source, &model, &job, run, path);
    }

    TempDir dir;
    fs::path working = dir / "work";
    TimelineModel model{false};
    ProductionExportJob job;
    ProductionSettings source;
    ScriptedPrompt prompt;
};

TEST(DirectProduction, TakesTheFirstFreeNumberAndProducesWhatTheWizardWould)
{
    Project project;
    std::ofstream(project.working / "take_0.avi") << "an earlier take";
    std::ofstream(project.working / "take_1.markers.xml") << "an earlier marker list";

    wxString path;
    ASSERT_EQ(project.Produce(&path), 1) << project.job.FailureText();
    // take_0 has its video, take_1 its marker list: both stay as they were.
    EXPECT_EQ(path.utf8_string(), (project.working / "take_2.avi").string());
    EXPECT_EQ(Read(project.working / "take_0.avi"), "an earlier take");
    EXPECT_EQ(Read(project.working / "take_1.markers.xml"), "an earlier marker list");
    EXPECT_NE(Read(project.working / "take_2.markers.xml").find("Middle"), std::string::npos);

    // The wizard's road with the same settings gives the same file.
    ProductionSettings settings;
    MakeDirectProductionSettings(project.source, &settings);
    const wxString wizardPath = Text(project.working / "wizard.avi");
    ProductionSession session(wizardPath, &project.model, &project.job, &settings);
    ProgressTaskList list(&project.job);
    session.progressDialog = &list;
    ASSERT_EQ(session.Run(false), 1);
    EXPECT_EQ(settings.output.format.outputType, 0u);
    EXPECT_TRUE(Read(project.working / "take_2.avi") == Read(project.working / "wizard.avi"));
}

TEST(DirectProduction, MarkerListOnlyForMarkersInRangeAndNeverLeftByAFailedRun)
{
    {
        Project project; // the marker lies outside the range: no list
        project.source.general.rangeStart = Sec * 6 / 10;
        project.source.general.rangeEnd = Sec;
        ASSERT_EQ(project.Produce(nullptr), 1);
        EXPECT_TRUE(fs::exists(project.working / "take_0.avi"));
        EXPECT_FALSE(fs::exists(project.working / "take_0.markers.xml"));
    }
    {
        Project project; // nothing produced: the list written for it goes again
        EXPECT_EQ(RunDirectProduction("take", project.source, &project.model, &project.job, {}, nullptr), 0);
        EXPECT_FALSE(fs::exists(project.working / "take_0.markers.xml"));
    }
}

} // namespace
