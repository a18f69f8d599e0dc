// The editor tried as a new user would, in the real main window: a screen recording
// (changing pictures and a tone) goes onto the timeline, a middle part is cut out
// with a drag over the ruler, a cross-fade goes into the junction the cut leaves, a
// marker is placed with a click on the ruler and named, and the project is exported to
// MP4 and saved. The file is read back with libavformat: it lasts what the timeline
// shows; the saved project keeps the transition and the marker.
#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/commands/EditCommandIds.h"
#include "document/settings/ProductionSettings.h"
#include "model/TimeSelectionModel.h"
#include "model/markers/TimelineMarker.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/production/ProducedFileFacts.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/TransitionGallery.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

namespace {

constexpr int kFrames = 100; // 4 s at 25 frames per second
constexpr int64_t kFrame = 10'000'000 / 25; // 100-ns units

class NewUserEndToEndTest : public ProductionFrameTest {
protected:
    TimelinePane& Pane() const { return m_frame->GetTimelineDock(); }
    TimelineModel& Model() const { return *m_frame->GetDocument().GetModel(); }

    // The screen point of the ruler at time.
    wxPoint RulerPoint(int64_t time) const
    {
        TimeRulerWnd& ruler = Pane().GetRuler();
        const int x = Pane().GetControl().GetTimeScale().TimeToX(time);
        return ruler.ClientToScreen(wxPoint(x, ruler.GetClientSize().y / 3));
    }

    // The pane point over track at time (what a drop target is told).
    wxPoint TrackPoint(int track, int64_t time) const
    {
        const wxRect rect = Pane().GetControl().FindTrack(track)->GetScreenRect();
        return Pane().ScreenToClient(wxPoint(RulerPoint(time).x, rect.y + rect.height / 2));
    }

    MainFrame* m_frame = nullptr;
};

} // namespace

TEST_F(NewUserEndToEndTest, RecordingCutCrossFadedMarkedAndExportedToMp4)
{
    // A recording: numbered pictures that change every frame, and a tone.
    testmedia::ClipSpec spec;
    spec.width = 160;
    spec.height = 120;
    spec.frameCount = kFrames;
    spec.audioRate = 44100;
    spec.codec = testmedia::Codec::H264;
    const wxString recording = Path("recording.mp4");
    ASSERT_EQ(testmedia::WriteClip(m_dir / "recording.mp4", spec), "");

    m_frame = &MakeFrame();
    ShowWithTimeline(*m_frame);

    // The recording dropped on the main video track (native drag and drop cannot be
    // driven under Xvfb: the pane's drop target is called as the drop would call it).
    const wxPoint start = TrackPoint(0, 0);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(start.x, start.y, {recording}));
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 1);
    ASSERT_EQ(Model().GetItemCount(StreamMainAudio), 1) << "the recording's sound goes with it";
    const int64_t original = Model().GetStreamLength(StreamMainVideo);
    ASSERT_NEAR(original, kFrames * kFrame, kFrame);
    PumpFor(std::chrono::milliseconds(200));

    // A real drag over the ruler selects the middle second.
    ASSERT_GT(RulerPoint(3 * kSecond).x, RulerPoint(kSecond).x + 50) << "the ruler shows the whole recording";
    wxUIActionSimulator simulator;
    m_frame->Raise();
    DragPointer(simulator, RulerPoint(kSecond + kSecond / 2), RulerPoint(5 * kSecond / 2));
    int64_t first = 0, last = 0;
    g_timeSelection.GetOrderedSelection(&first, &last);
    ASSERT_NEAR(first, kSecond + kSecond / 2, 2 * kFrame);
    ASSERT_NEAR(last, 5 * kSecond / 2, 2 * kFrame);
    const int64_t cut = last - first;

    // Delete range, as its Edit menu item sends it (GTK menus cannot be driven under Xvfb).
    RunCommand(*m_frame, EditCommand::DeleteSelectionRange);
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 2) << "the parts before and after the cut";
    EXPECT_NEAR(Model().GetStreamLength(StreamMainVideo), original - cut, kFrame);
    int64_t head = 0, junction = 0;
    Model().GetNthItemTimes(StreamMainVideo, 0, &head, &junction);
    EXPECT_NEAR(junction, first, kFrame);

    // The cross-fade dragged from the gallery into the junction (the drop target called
    // with the gallery's own drag data, as above).
    TransitionGallery& gallery = m_frame->GetTransitionGallery().GetGallery();
    long crossFade = 0;
    while (gallery.ItemAt(crossFade) && gallery.ItemAt(crossFade)->displayName != wxT("Cross-fade"))
        ++crossFade;
    ASSERT_NE(gallery.ItemAt(crossFade), nullptr);
    gallery.SetItemState(crossFade, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const std::unique_ptr<wxDataObject> data = gallery.MakeDragData();
    ASSERT_NE(data, nullptr);
    const wxDataFormat format(TransitionDragData::kFormatName);
    std::vector<uint8_t> bytes(data->GetDataSize(format));
    ASSERT_TRUE(data->GetDataHere(format, bytes.data()));
    const wxPoint near = TrackPoint(0, junction + kSecond / 20);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropTransition(near.x, near.y, bytes));
    ASSERT_EQ(Model().GetItemCount(StreamTransition), 1);
    int64_t fadeStart = 0, fadeEnd = 0;
    Model().GetNthItemTimes(StreamTransition, 0, &fadeStart, &fadeEnd);
    EXPECT_EQ(fadeStart, junction);
    const int64_t fade = fadeEnd - fadeStart;
    ASSERT_GT(fade, 0);
    // The timeline shows the cross-fade between the parts: the second starts after it.
    int64_t tail = 0, timelineEnd = 0;
    Model().GetNthItemTimes(StreamMainVideo, 1, &tail, &timelineEnd);
    EXPECT_EQ(tail, fadeEnd);
    EXPECT_NEAR(timelineEnd, original - cut + fade, kFrame);
    PumpFor(std::chrono::milliseconds(200));

    // A click on the ruler where the marker goes, half a second in; the preview follows.
    const int64_t clicked = kSecond / 2;
    m_frame->Raise();
    simulator.MouseMove(RulerPoint(clicked));
    PumpFor(std::chrono::milliseconds(100));
    simulator.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return std::llabs(m_frame->GetPreviewPosition() - clicked) < kFrame; }))
        << "the preview stands at " << m_frame->GetPreviewPosition();
    const int64_t markerTime = m_frame->GetPreviewPosition();

    // The marker command names its marker in the real dialog, typed in.
    wxTimer typing;
    typing.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        wxUIActionSimulator keys;
        keys.Text("Intro");
        keys.Char(WXK_RETURN);
    });
    typing.StartOnce(500);
    // Should the typed keys miss the dialog, it is cancelled rather than left waiting.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
    });
    guard.StartOnce(5000);
    RunCommand(*m_frame, EditCommand::AddMarker); // as the Edit menu item sends it
    guard.Stop();
    ASSERT_EQ(Model().GetMarkerCount(), 1);
    EXPECT_EQ(Model().GetMarkerAt(0)->GetTime(), markerTime);
    EXPECT_EQ(Model().GetMarkerAt(0)->name, wxT("Intro"));

    // The quick export to MP4, its file dialog answered by the prompt double.
    m_prompt.QueueFile(Path("edited.mp4"));
    RunCommand(*m_frame, MainFrame::CmdQuickExport);
    const ProducedFileFacts facts = ReadProducedFileFacts(m_dir / "edited.mp4");
    ASSERT_TRUE(facts.opened) << "no export";
    EXPECT_TRUE(m_prompt.Questions().empty()) << m_prompt.Questions()[0].text;
    EXPECT_EQ(facts.videoCodec, "h264");
    EXPECT_EQ(facts.audioCodec, "aac");
    // The export lasts what the timeline shows, the cross-fade between the parts included.
    EXPECT_NEAR(facts.duration, timelineEnd, 2 * kFrame);

    // Saved, the project keeps the cross-fade and the marker.
    m_prompt.QueueFile(Path("edited.fwp"));
    RunCommand(*m_frame, MainFrame::CmdSaveProject);
    ProjectDocument saved;
    ProductionSettings settings;
    ASSERT_TRUE(saved.OpenFile(Path("edited.fwp"), &settings, {.fullLoad = true, .queueReflow = false}));
    ASSERT_EQ(saved.GetModel()->GetItemCount(StreamTransition), 1);
    wxString name;
    saved.GetModel()->GetTransitionName(&name, saved.GetModel()->GetNthItemIdOfStream(StreamTransition, 0));
    EXPECT_EQ(name, gallery.ItemAt(crossFade)->name);
    ASSERT_EQ(saved.GetModel()->GetMarkerCount(), 1);
    EXPECT_EQ(saved.GetModel()->GetMarkerAt(0)->name, wxT("Intro"));
}
