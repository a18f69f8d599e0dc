#pragma once
// The main window on a generated project for tests of its timeline pane: two main
// clips of 1 s and a main sound of 3 s under them (and, when asked, the same on the
// second pair).
#include <filesystem>

#include "model/TimeValues.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/base/FrameSize.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "production/sample/GeneratedProject.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/support/media/TestClip.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"

class TimelineFrameTest : public MainFrameTestBase {
protected:
    static constexpr int64_t Sec = UnitsPerSecond;

    static wxString Wx(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

    static testmedia::ClipSpec VideoSpec(bool withSound)
    {
        testmedia::ClipSpec video;
        video.frameCount = 25;
        video.audioRate = withSound ? 44100 : 0;
        return video;
    }

    // A sound file of the test's folder, seconds long at 44100 Hz.
    std::filesystem::path WriteToneFile(double seconds)
    {
        testmedia::ClipSpec sound;
        sound.frameCount = 0;
        sound.audioRate = 44100;
        sound.audioSeconds = seconds;
        const std::filesystem::path tone = m_dir / "tone.wav";
        EXPECT_EQ(testmedia::WriteClip(tone, sound), "");
        return tone;
    }

    // secondPair: a second video over the first clip with a sound of 3 s under it too.
    // The clips are of videoSize, which the project takes.
    void OpenGeneratedProject(bool secondPair = false, FrameSize videoSize = {64, 48})
    {
        m_video = m_dir / "clip.mp4";
        testmedia::ClipSpec spec = VideoSpec(true);
        spec.width = videoSize.width;
        spec.height = videoSize.height;
        ASSERT_EQ(testmedia::WriteClip(m_video, spec), "");
        const std::filesystem::path tone = WriteToneFile(3.0);

        GeneratedProject project;
        for (int index = 0; index < 2; ++index)
            project.clips.push_back({StreamMainVideo, index * Sec, (index + 1) * Sec, Wx(m_video), videoSize.width,
                                     videoSize.height, true, {}});
        project.clips.push_back({StreamMainAudio, 0, 3 * Sec, Wx(tone), 0, 0, true, {}});
        if (secondPair) {
            project.clips.push_back(
                {StreamSecondVideo, 0, Sec, Wx(m_video), videoSize.width, videoSize.height, true, {}});
            project.clips.push_back({StreamSecondAudio, 0, 3 * Sec, Wx(tone), 0, 0, true, {}});
        }
        OpenProject(project, "Generated.fwp");
    }

    // Writes the project under name and opens it in a new frame shown with its timeline.
    void OpenProject(const GeneratedProject& project, const char* name = "Generated.fwp")
    {
        const wxString path = Wx(m_dir / name);
        wxString error;
        ASSERT_TRUE(WriteGeneratedProject(project, path, &error)) << error;
        // Writing it put the program's renderer factory aside.
        InstallTimelineRendererFactory();

        m_frame = &MakeFrame();
        m_frame->RequestOpenFile({path});
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetProjectPath() == path; }));
        ShowWithTimeline(*m_frame);
    }

    TimelinePane& Pane() const { return m_frame->GetTimelineDock(); }
    TimelineModel& Model() const { return *m_frame->GetDocument().GetModel(); }

    // The pane point over track at time.
    wxPoint PointAt(int track, int64_t time) const
    {
        const wxRect rect = Pane().GetControl().FindTrack(track)->GetScreenRect();
        const int x = Pane().GetRuler().ClientToScreen(wxPoint(Pane().GetControl().GetTimeScale().TimeToX(time), 0)).x;
        return Pane().ScreenToClient(wxPoint(x, rect.y + rect.height / 2));
    }

    // The screen centre of the library's entry of path, scrolled into view.
    wxPoint LibraryEntryPoint(const wxString& path)
    {
        MediaFileListView& list = m_frame->GetLibrary().GetList();
        for (const MediaFileEntry* entry : list.GetShownEntries())
            if (entry->path == path) {
                const wxRect rect = list.GetEntryRect(entry->id, true);
                PumpFor(std::chrono::milliseconds(50));
                return list.ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
            }
        ADD_FAILURE() << "not listed: " << path;
        return {};
    }

    std::filesystem::path m_video;
    MainFrame* m_frame = nullptr;
};
