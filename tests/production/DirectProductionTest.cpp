#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/items/StreamType.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/DirectProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "tests/production/OneClipProject.h"
#include "tests/support/TimeUnits.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

namespace fs = std::filesystem;
using testfiles::Read;
using testfiles::Text;

// A one-second project of one generated clip, with a marker at 0.5 s.
struct Project : OneClipProject {
    Project() : OneClipProject(25)
    {
        auto marker = std::make_unique<TimelineMarker>();
        marker->ownerItemId = itemId;
        marker->name = "Middle";
        marker->time = Sec / 2;
        if (model.AddMarker(std::move(marker)) != S_OK)
            throw std::runtime_error("marker refused");
        Bind();
        fs::create_directories(working);
        source.general.workFolder = Text(working);
        SetUserPrompt(&prompt);
    }
    ~Project() { SetUserPrompt(nullptr); }

    // A run whose add-ins come from this project's own add-in folder.
    DirectProductionRun Run(ProgressTaskList* list) const
    {
        DirectProductionRun run;
        run.progress = list;
        run.addInFolders = {{Text(addIns)}, {}, {}};
        return run;
    }
    int Produce(wxString* path)
    {
        ProgressTaskList list(&job);
        return RunDirectProduction("take", source, &model, &job, Run(&list), path);
    }

    fs::path working = dir / "work";
    fs::path addIns = dir / "addins";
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
        EXPECT_EQ(RunDirectProduction("take", project.source, &project.model, &project.job, project.Run(nullptr),
                                      nullptr),
                  0);
        EXPECT_FALSE(fs::exists(project.working / "take_0.markers.xml"));
    }
}

// An installed add-in that hands outputs on runs before the production and learns its
// output; when it fails nothing is produced and no marker list is left.
TEST(DirectProduction, RunsTheHandingOnAddInsFirstAndStopsWhenOneFails)
{
    Project project;
    fs::create_directories(project.addIns);
    fs::copy_file(FW_TEST_ADDIN_PUBLISHING, project.addIns / "publish.so");
    fs::permissions(project.addIns / "publish.so", fs::perms(0755));
    const fs::path mark = project.dir / "published";
    setenv("FW_TEST_ADDIN_MARK", mark.c_str(), 1);
    ASSERT_EQ(project.Produce(nullptr), 1) << project.job.FailureText();
    EXPECT_TRUE(fs::exists(mark));
    EXPECT_TRUE(fs::exists(project.working / "take_0.avi"));

    setenv("FW_TEST_ADDIN_FAIL", "1", 1);
    EXPECT_EQ(project.Produce(nullptr), 0);
    unsetenv("FW_TEST_ADDIN_FAIL");
    unsetenv("FW_TEST_ADDIN_MARK");
    EXPECT_FALSE(fs::exists(project.working / "take_1.avi"));
    EXPECT_FALSE(fs::exists(project.working / "take_1.markers.xml"));
    EXPECT_TRUE(project.prompt.Questions().empty());
}

} // namespace
