#pragma once
// Main-window tests that produce: a data folder of their own (presets, production
// history), timeline renderers for new models, real clips and the frame's commands.
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "app/commands/ProductionProgress.h"
#include "document/assets/PresetEntry.h"
#include "document/assets/PresetList.h"
#include "model/timeline/RendererSurface.h"
#include "model/items/StreamType.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/history/ProductionHistory.h"
#include "production/session/ProductionSession.h"
#include "production/session/StreamedBackEnds.h"
#include "ui/toolkit/core/ProgressTaskList.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/support/media/TestClip.h"

class ProductionFrameTest : public MainFrameTestBase {
protected:
    static constexpr int64_t kSecond = 10'000'000;

    ProductionFrameTest()
    {
        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        setenv("HOME", m_dir.Path().c_str(), 1);
        InstallTimelineRendererFactory();
    }
    ~ProductionFrameTest() override { SetRendererFactory(nullptr); }

    // Adds a preset of outputType to the user's presets; its index in the list.
    static int AddPreset(const wxString& name, uint32_t outputType)
    {
        PresetList presets;
        presets.LoadAll(0, false);
        auto preset = std::make_unique<PresetEntry>();
        preset->SetName(name);
        preset->Settings().output.format.outputType = outputType;
        presets.Add(std::move(preset));
        EXPECT_EQ(presets.SaveAll(), 1);
        presets.LoadAll(0, false);
        return presets.FindIndexByName(name);
    }

    // The one file with extension in the output folder ("out") or below it.
    std::filesystem::path OutputWith(const char* extension) const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path() / "out"))
            if (entry.path().extension() == extension)
                return entry.path();
        return {};
    }

    // A numbered clip of 64 × 48 at 25 frames per second, losslessly coded.
    static void WriteTestClip(const std::filesystem::path& path, int frameCount)
    {
        testmedia::ClipSpec spec;
        spec.frameCount = frameCount;
        spec.codec = testmedia::Codec::Png;
        ASSERT_EQ(testmedia::WriteClip(path, spec), "");
    }

    // A frame whose project holds a 2 s clip.
    MainFrame& MakeFrameWithClip()
    {
        const auto clip = m_dir / "clip.mkv";
        WriteTestClip(clip, 50);
        MainFrame& frame = MakeFrame();
        TimelineModel* model = frame.GetDocument().GetModel();
        int id = -1;
        EXPECT_TRUE(model->AddVideoItem(&id, StreamMainVideo, wxString::FromUTF8(clip.string()), 0, 0, -1, -1, -1, 0));
        model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
        frame.BindPanesToDocument(); // the preview shows the project as it is now
        return frame;
    }

    // Named markers on the first clip of the main video, at times from its start.
    static void AddMarkersToFirstClip(MainFrame& frame, std::initializer_list<std::pair<const char*, int64_t>> markers)
    {
        TimelineModel* model = frame.GetDocument().GetModel();
        const int clip = model->GetNthItemIdOfStream(StreamMainVideo, 0);
        int id = 100;
        for (const auto& [name, time] : markers) {
            auto marker = std::make_unique<TimelineMarker>();
            marker->id = id++;
            marker->ownerItemId = clip;
            marker->name = name;
            marker->time = time;
            EXPECT_EQ(model->AddMarker(std::move(marker)), S_OK);
        }
    }

    // A 1 s clip of 64 x 48 at 25 frames per second with a tone, losslessly coded.
    static testmedia::ClipSpec OneSecondClip()
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 25;
        spec.codec = testmedia::Codec::Png;
        spec.audioRate = 44100;
        spec.audioChannels = 2;
        return spec;
    }

    // A shown frame whose project holds the clip of spec with its sound, 1000 x 760.
    MainFrame& ShownFrameWithClip(const testmedia::ClipSpec& spec)
    {
        const auto clip = m_dir / "clip.mkv";
        EXPECT_EQ(testmedia::WriteClip(clip, spec), "");
        MainFrame& frame = MakeFrame();
        TimelineModel* model = frame.GetDocument().GetModel();
        int id = -1;
        EXPECT_TRUE(model->AddVideoItem(&id, StreamMainVideo, wxString::FromUTF8(clip.string()), 0, 0, -1, -1, -1, 0));
        model->AddAudioItemsForVideo();
        model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
        frame.BindPanesToDocument();
        frame.SetSize(0, 0, 1000, 760);
        frame.Show();
        EXPECT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
        PumpFor(std::chrono::milliseconds(200));
        return frame;
    }

    // Produces the frame's project as outputType into the history, as the production
    // wizard's Finish does on a page that only commits; true when it was recorded.
    static bool RecordProduction(MainFrame& frame, uint32_t outputType)
    {
        TimelineModel* model = frame.GetDocument().GetModel();
        ProductionSettings settings = frame.GetSettings();
        settings.output.format.outputType = outputType;
        ProductionExportJob job;
        job.SetRenderer(UpToDateRenderer(model));
        StreamedBackEnds backEnds;
        ProgressTaskList list(&job);
        ProductionHistory history(ProductionHistory::DefaultFolder());
        return history.ProduceAndRecord("Untitled", settings, model, job, [&](ProductionSession& session) {
            session.progressDialog = &list;
            session.backEnds = &backEnds;
        });
    }

    // The production folders of the history, in name order.
    std::vector<std::filesystem::path> Productions() const
    {
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir / "data" / "framewright" / "history"))
            folders.push_back(entry.path());
        std::sort(folders.begin(), folders.end());
        return folders;
    }

    static std::filesystem::path OutputIn(const std::filesystem::path& folder, const char* extension)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == extension)
                return entry.path();
        return {};
    }

    wxString Path(const char* name) const { return wxString::FromUTF8((m_dir / name).string()); }

    // A menu command of the frame, as its menu item sends it.
    static void RunCommand(MainFrame& frame, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(&frame);
        frame.GetEventHandler()->ProcessEvent(command);
    }
};
