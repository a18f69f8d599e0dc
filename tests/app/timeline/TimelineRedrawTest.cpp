// The timeline's rows on the screen after real input match a fresh paint of the same
// state: after End and Ctrl+wheel turns (the ruler and every row show the new span),
// after the keyboard left the timeline (no focus line is left on the selected clip),
// after the play position moved by clicks and by playing (no old position line is left
// in any row), and after a clip was deleted (the zoom and levels rows close the gap
// with the clips).
#include <filesystem>
#include <string>


#include "tests/app/timeline/TimelineFrameFixture.h"
#include "playback/view/PreviewCanvas.h"
#include "tests/ui/toolkit/ScreenAccess.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/TimelineTrackIds.h"

namespace {

using namespace std::chrono_literals;

class TimelineRedrawTest : public TimelineFrameTest {
protected:
    static constexpr int kClips = 24;

    // kClips clips of a second, each with its sound, and the zoom and levels rows shown.
    void OpenLongProject()
    {
        testmedia::ClipSpec spec = VideoSpec(true);
        spec.pattern = testmedia::Pattern::Solid;
        spec.colour = 0xFF3060A0;
        const std::filesystem::path clip = m_dir / "clip.mp4";
        ASSERT_EQ(testmedia::WriteClip(clip, spec), "");
        GeneratedProject project;
        project.frameRate = 25.0;
        project.sizeConfirmed = true;
        for (int index = 0; index < kClips; ++index)
            AddClipWithSound(project, {StreamMainVideo, index * Sec, (index + 1) * Sec, Wx(clip), 64, 48, true, {}});
        OpenProject(project, "Long.fwp");
        for (const int track : {TrackIdStream3, TrackIdStrip})
            Pane().ShowTrack(track, true);
        PumpFor(500ms);
    }

    // The ruler and every shown row, by name.
    std::vector<std::pair<std::string, wxWindow*>> Rows() const
    {
        std::vector<std::pair<std::string, wxWindow*>> rows{{"ruler", &Pane().GetRuler()}};
        for (int id = 0; id < kTimelineTrackCount; ++id)
            if (TrackWnd* row = Pane().GetControl().FindTrack(id); row && row->IsShownOnScreen())
                rows.emplace_back("row " + std::to_string(id), row);
        return rows;
    }

    static wxImage Capture(wxWindow& window)
    {
        return ScreenPicture(wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()));
    }

    static int DifferingColumns(const wxImage& a, const wxImage& b)
    {
        if (a.GetSize() != b.GetSize())
            return a.GetWidth() + 1;
        int columns = 0;
        for (int x = 0; x < a.GetWidth(); ++x)
            for (int y = 0; y < a.GetHeight(); ++y)
                if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                    a.GetBlue(x, y) != b.GetBlue(x, y)) {
                    ++columns;
                    break;
                }
        return columns;
    }

    // What each row shows now is what it shows when painted afresh.
    void ExpectRowsAsAFreshPaint(const char* when)
    {
        SCOPED_TRACE(when);
        m_input.MouseMove(m_frame->GetPreviewCanvasWindow().GetScreenRect().GetPosition() + wxPoint(20, 20));
        PumpFor(400ms);
        std::vector<wxImage> shown;
        for (const auto& [name, row] : Rows())
            shown.push_back(Capture(*row));
        for (const auto& [name, row] : Rows()) {
            row->Refresh();
            row->Update();
        }
        PumpFor(400ms);
        size_t index = 0;
        for (const auto& [name, row] : Rows()) {
            const wxImage fresh = Capture(*row);
            const int differing = DifferingColumns(shown[index], fresh);
            EXPECT_EQ(differing, 0) << name << " differs from its fresh paint in " << differing << " columns";
            if (differing != 0)
                if (const char* folder = std::getenv("FW_SCREENSHOT_DIR")) {
                    const std::string stem = std::string(folder) + "/redraw-" + when + "-" + name;
                    shown[index].SaveFile(stem + "-shown.png", wxBITMAP_TYPE_PNG);
                    fresh.SaveFile(stem + "-fresh.png", wxBITMAP_TYPE_PNG);
                }
            ++index;
        }
    }

    TrackWnd& Row(int track) const { return *Pane().GetControl().FindTrack(track); }
    wxPoint ScreenAt(int track, int64_t time) const { return Pane().ClientToScreen(PointAt(track, time)); }
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        m_input.Char(key, modifiers);
        PumpFor(300ms);
    }

    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(TimelineRedrawTest, RowsShowWhatAFreshPaintShowsAfterScrollingZoomingMovingAndDeleting)
{
    OpenLongProject();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ExpectRowsAsAFreshPaint("opened");

    // End moves the view to the project's end.
    const int scroll = Pane().GetControl().GetTimeScale().GetScrollOffset();
    m_input.MouseMove(ScreenAt(TrackIdMainVideo, Sec / 2));
    PumpFor(100ms);
    m_input.MouseClick();
    PumpFor(300ms);
    Press(WXK_END);
    ASSERT_TRUE(RunLoopUntil([&] { return Pane().GetControl().GetTimeScale().GetScrollOffset() != scroll; }));
    ExpectRowsAsAFreshPaint("end");

    // Ctrl+wheel turns over a row zoom out and in, at the end of the view.
    for (const int notches : {-1, 1, 1}) {
        const int64_t span = Pane().GetVisibleSpan();
        TurnWheelAt(Row(TrackIdMainVideo).GetScreenRect().GetPosition() + wxPoint(300, 10), notches, wxMOD_CONTROL);
        ASSERT_TRUE(RunLoopUntil([&] { return Pane().GetVisibleSpan() != span; })) << notches;
        ExpectRowsAsAFreshPaint(notches < 0 ? "zoom-out" : "zoom-in");
    }
    TurnWheelAt(Pane().GetRuler().GetScreenRect().GetPosition() + wxPoint(300, 5), -1, wxMOD_CONTROL);
    ExpectRowsAsAFreshPaint("zoom-ruler");
    // Home, then the keyboard taken to the preview: the selected clip loses its focus line.
    Press(WXK_HOME);
    m_frame->GetPreviewCanvasWindow().SetFocus();
    ExpectRowsAsAFreshPaint("focus-left");

    // The play position moved by clicks on the ruler leaves no line behind.
    for (const int64_t time : {2 * Sec, 3 * Sec, 5 * Sec}) {
        m_input.MouseMove(Pane().GetRuler().ClientToScreen(
            wxPoint(Pane().GetControl().GetTimeScale().TimeToX(time), Pane().GetRuler().GetClientSize().y / 2)));
        PumpFor(100ms);
        m_input.MouseClick();
        PumpFor(200ms);
    }
    ExpectRowsAsAFreshPaint("position");
    // Played for a moment with Space and stopped: the position line moved on its own.
    PreviewCanvas& canvas = m_frame->GetPreviewCanvasWindow();
    const auto playing = [&] { return canvas.Transport().IsPlaying(); };
    wxWindow& timeline = static_cast<wxWindow&>(m_frame->GetTimelineDock());
    PressUntil(*m_frame, timeline, WXK_SPACE, wxMOD_NONE, playing);
    PumpFor(800ms);
    PressUntil(*m_frame, timeline, WXK_SPACE, wxMOD_NONE, [&] { return !playing(); });
    ExpectRowsAsAFreshPaint("played");

    // A clip deleted: the zoom and levels rows close its gap with the clips.
    m_input.MouseMove(ScreenAt(TrackIdMainVideo, 3 * Sec / 2));
    PumpFor(100ms);
    m_input.MouseClick();
    PumpFor(300ms);
    PressUntil(*m_frame, Row(TrackIdMainVideo), WXK_DELETE, 0,
               [&] { return Model().GetItemCount(StreamMainVideo) == kClips - 1; });
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), kClips - 1);
    for (const int track : {TrackIdStream3, TrackIdStrip}) {
        const TrackWnd& row = Row(track);
        for (int index = 0; index < row.GetElementCount(); ++index) {
            const TrackElement* element = row.GetElementAt(index);
            int64_t start = 0, end = 0;
            Model().GetItemTimes(element->GetItemId(), &start, &end);
            EXPECT_EQ(element->GetStart(), start) << "row " << track << ", item " << element->GetItemId();
        }
    }
    ExpectRowsAsAFreshPaint("delete");
}
