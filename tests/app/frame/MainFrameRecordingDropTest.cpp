// Files that are more than one clip, dropped on the timeline pane of the main window:
// a recording of the program puts its parts on their tracks with its markers and
// captions, an object file or a picture dropped over the lanes becomes an object in a
// lane, and a clip on the second video asks how the two videos are combined (the
// dialog answered with real keys).
#include <functional>

#include <wx/image.h>
#include <wx/uiaction.h>

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/media/ObjectFileLoader.h"
#include "document/media/OverlayObjectElements.h"
#include "document/media/RecordingFileWriter.h"
#include "model/overlays/CaptionRecord.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/media/RecordingNumber.h"
#include "model/timeline/RendererSurface.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/ProjectPreviewWnd.h"
#include "model/markers/TimelineMarker.h"
#include "resources/StringTable.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "tests/support/media/TestClip.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/ObjectLaneTrackWnd.h"

namespace {

constexpr int kStrMainAudioOccupied = 3166;

class MainFrameRecordingDropTest : public TimelineFrameTest {
protected:
    bool Drop(int track, int64_t time, const std::filesystem::path& file)
    {
        const wxPoint point = PointAt(track, time);
        return Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {Wx(file)});
    }

    // Runs drop while keys are typed into the modal dialog it opens; dialogSeen tells
    // whether one came up.
    bool DropAnsweringDialog(const std::function<bool()>& drop, const std::function<void(wxUIActionSimulator&)>& keys)
    {
        bool dropped = false;
        m_dialogSeen = RunAnsweringModalDialog([&] { dropped = drop(); }, keys);
        return dropped;
    }

    bool m_dialogSeen = false;
};

} // namespace

TEST_F(MainFrameRecordingDropTest, ARecordingPutsItsPartsMarkersAndCaptionsOnTheirTracks)
{
    // Written before the project opens, so that the media folder watch has nothing to tell.
    const std::filesystem::path screen = m_dir / "screen.mp4";
    const std::filesystem::path camera = m_dir / "camera.mp4";
    ASSERT_EQ(testmedia::WriteClip(screen, VideoSpec(true)), "");
    ASSERT_EQ(testmedia::WriteClip(camera, VideoSpec(false)), "");
    RecordingContent content;
    content.parts[0] = Wx(screen);
    content.parts[1] = Wx(camera);
    content.markers = {{500, wxT("Login")}};
    content.captions = {{200, wxT("Hello")}};
    const std::filesystem::path recording = m_dir / ("take." + RecordingExtension.ToStdString());
    ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(Wx(recording), content)));
    OpenGeneratedProject();

    Pane().SetGroupOpen(2, true); // the second video takes clips
    m_prompt.QueueAnswer(AnswerYes); // split the main sound for the screen's sound
    m_frame->GetWindowSettings().captions = {false, CaptionQuestion::kAdd}; // added without asking
    // Beyond the end of the main video: the recording goes in at that end (2 s). The
    // second video asks how it is combined: "inside", remembered, OK.
    ASSERT_TRUE(DropAnsweringDialog([&] { return Drop(0, 5 * Sec / 2, recording); },
                                    [](wxUIActionSimulator& keys) {
                                        keys.Char(WXK_UP);
                                        keys.Char(WXK_TAB);
                                        keys.Char(WXK_SPACE);
                                        keys.Char(WXK_RETURN);
                                    }));
    EXPECT_TRUE(m_dialogSeen);

    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamMainVideo, 2, &start, &end);
    EXPECT_EQ(start, 2 * Sec);
    EXPECT_NEAR(end, 3 * Sec, Sec / 20); // the sound of a generated clip runs a little longer
    // The screen's sound went in at 2 s into the split main sound.
    EXPECT_EQ(Model().GetItemCount(StreamMainAudio), 3);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(kStrMainAudioOccupied));
    // The second video at the same time, on its shown track.
    ASSERT_EQ(Model().GetItemCount(StreamSecondVideo), 1);
    Model().GetNthItemTimes(StreamSecondVideo, 0, &start, &end);
    EXPECT_EQ(start, 2 * Sec);
    EXPECT_TRUE(Pane().IsTrackVisible(MediaDrop::kSecondVideo));
    // The dialog's answer went to the window and the renderer.
    ASSERT_NE(Model().GetRenderer(), nullptr);
    EXPECT_EQ(m_frame->GetWindowSettings().secondVideo, (SecondVideoLayout{0, true}));
    EXPECT_EQ(Model().GetRenderer()->secondVideoMark, 1);
    // Marker and caption at the recording's point plus their offsets.
    ASSERT_EQ(Model().GetMarkerCount(), 1);
    EXPECT_EQ(Model().GetMarkerAt(0)->GetTime(), 2 * Sec + Sec / 2);
    EXPECT_EQ(Model().GetMarkerAt(0)->name, wxT("Login"));
    ASSERT_EQ(Model().GetCaptionCount(), 1);
    EXPECT_EQ(Model().GetCaptionTime(0), 2 * Sec + Sec / 5);
    // One undo step takes the whole recording back.
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), 1);
    UndoLastStep(*m_frame);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 0);
}

TEST_F(MainFrameRecordingDropTest, ARecordingWhosePartsAreNoPlainMediaPlacesNothing)
{
    // A part naming the recording itself would lead back into placing it.
    const std::filesystem::path recording = m_dir / ("loop." + RecordingExtension.ToStdString());
    RecordingContent content;
    content.parts[0] = Wx(recording);
    content.parts[2] = Wx(recording);
    ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(Wx(recording), content)));
    OpenGeneratedProject();
    EXPECT_FALSE(Drop(0, Sec / 2, recording));
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    EXPECT_EQ(Model().GetItemCount(StreamMainAudio), 1);
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(MainFrameRecordingDropTest, AnObjectFileBecomesAnObjectInALaneOnTheClipUnderIt)
{
    OverlayObjectC title;
    title.name = wxT("Title");
    title.text = wxT("Welcome");
    MarkupDocument document;
    WriteOverlayObject(title, document);
    const std::filesystem::path file = m_dir / ("title." + ObjectFileExtension.ToStdString());
    ASSERT_TRUE(WriteFileText(Wx(file), document.Text()));
    OpenGeneratedProject();

    ASSERT_TRUE(Drop(0, Sec + Sec / 2, file));
    ASSERT_EQ(Model().CountOverlayObjectsOfType(~0), 1);
    OverlayObject* object = nullptr;
    ASSERT_TRUE(Succeeded(Model().GetOverlayObjectAt(0, &object)));
    EXPECT_EQ(object->name, wxT("Title"));
    EXPECT_EQ(object->ownerItemId, Model().GetNthItemIdOfStream(StreamMainVideo, 1));
    EXPECT_EQ(object->GetStart(), Sec + Sec / 2);
    EXPECT_EQ(object->GetEnd(), 2 * Sec); // held inside its clip
    EXPECT_TRUE(Pane().IsTrackVisible(MediaDrop::kLanes));
    ASSERT_NE(Pane().GetControl().GetObjectLaneSet().FindLaneOf(object->id), nullptr);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2); // no clip of its own

    UndoLastStep(*m_frame);
    EXPECT_EQ(Model().CountOverlayObjectsOfType(~0), 0);
}

TEST_F(MainFrameRecordingDropTest, APictureDroppedOverTheLanesBecomesAnObjectThePreviewShows)
{
    const std::filesystem::path file = m_dir / "badge.png";
    wxImage badge(24, 24);
    badge.SetRGB(wxRect(0, 0, 24, 24), 255, 0, 0);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(badge.SaveFile(Wx(file), wxBITMAP_TYPE_PNG));
    OpenGeneratedProject();
    Pane().ShowTrack(MediaDrop::kLanes, true);
    PumpFor(std::chrono::milliseconds(200));

    // The preview at 1.5 s, clicked on the ruler: the clip's own picture in the top left corner.
    const ProjectPreviewWnd& preview = m_frame->GetPreviewCanvasWindow().ProjectPreview();
    const auto topLeftIsRed = [&] {
        const std::shared_ptr<const RgbFrame> frame = preview.ShownFrame();
        if (!frame || frame->Empty())
            return false;
        // The picture is drawn at its own size from the frame's top left corner.
        const uint32_t pixel = frame->Pixel(4, 4);
        return ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) < 60 && (pixel & 0xFF) < 60;
    };
    TimeRulerWnd& ruler = Pane().GetRuler();
    const auto showAtOneAndAHalfSeconds = [&] {
        wxUIActionSimulator mouse;
        mouse.MouseMove(ruler.ClientToScreen(
            wxPoint(Pane().GetControl().GetTimeScale().TimeToX(Sec + Sec / 2), ruler.GetClientSize().y / 3)));
        // Longer than a double click lasts: the same spot is clicked twice.
        PumpFor(std::chrono::milliseconds(600));
        mouse.MouseClick();
        return RunLoopUntil([&] {
            return preview.ShownFrame() && std::llabs(preview.ShownTime() - (Sec + Sec / 2)) < Sec / 10;
        });
    };
    ASSERT_TRUE(showAtOneAndAHalfSeconds());
    EXPECT_FALSE(topLeftIsRed());

    // Over the lane at 1.25 s: the drag is taken, the drop makes an object on the clip there.
    const wxRect lane = Pane().GetControl().GetObjectLanes().front()->GetScreenRect();
    const int x = ruler.ClientToScreen(wxPoint(Pane().GetControl().GetTimeScale().TimeToX(Sec + Sec / 4), 0)).x;
    const wxPoint point = Pane().ScreenToClient(wxPoint(x, lane.y + lane.height / 2));
    EXPECT_TRUE(Pane().DragOverFiles({Wx(file)}, point));
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {Wx(file)}));
    ASSERT_EQ(Model().CountOverlayObjectsOfType(~0), 1);
    OverlayObject* object = nullptr;
    ASSERT_TRUE(Succeeded(Model().GetOverlayObjectAt(0, &object)));
    EXPECT_EQ(object->name, wxT("badge"));
    EXPECT_EQ(object->ownerItemId, Model().GetNthItemIdOfStream(StreamMainVideo, 1));
    EXPECT_NEAR(object->GetStart(), Sec + Sec / 4, 2 * Pane().GetControl().GetTimeScale().GetUnitsPerPixel());
    EXPECT_EQ(object->GetEnd(), 2 * Sec); // held inside its clip
    EXPECT_NE(Pane().GetControl().GetObjectLaneSet().FindLaneOf(object->id), nullptr);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    ASSERT_TRUE(showAtOneAndAHalfSeconds());
    EXPECT_TRUE(RunLoopUntil(topLeftIsRed)) << "the preview shows the picture over the clip";

    // One undo step takes it away again.
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), 1);
    UndoLastStep(*m_frame);
    EXPECT_EQ(Model().CountOverlayObjectsOfType(~0), 0);
}

TEST_F(MainFrameRecordingDropTest, TheSecondVideoQuestionIsAnsweredOrCancelledOrRemembered)
{
    OpenGeneratedProject();
    const wxString path = m_frame->GetProjectPath();
    SecondVideoLayout& layout = m_frame->GetWindowSettings().secondVideo;
    // The generated project opened again, its answer (if any) not saved.
    const auto reopen = [&] {
        m_frame->GetDocument().SetModified(false);
        ASSERT_TRUE(m_frame->LoadProject(path));
        Pane().ShowTrack(MediaDrop::kSecondVideo, true);
        PumpFor(std::chrono::milliseconds(200));
    };
    Pane().ShowTrack(MediaDrop::kSecondVideo, true);
    PumpFor(std::chrono::milliseconds(200));

    // Escape cancels: the clip stays, the project keeps "apart" and the renderer's mark
    // is cleared. The project has its answer: the next clip asks nothing.
    ASSERT_TRUE(DropAnsweringDialog([&] { return Drop(MediaDrop::kSecondVideo, Sec / 2, m_video); },
                                    [](wxUIActionSimulator& keys) { keys.Char(WXK_ESCAPE); }));
    EXPECT_TRUE(m_dialogSeen);
    EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 1); // the clip stays
    EXPECT_EQ(Model().GetRenderer()->secondVideoMark, 0);
    EXPECT_FALSE(layout.remembered);
    ASSERT_TRUE(DropAnsweringDialog([&] { return Drop(MediaDrop::kSecondVideo, Sec / 2, m_video); },
                                    [](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); }));
    EXPECT_FALSE(m_dialogSeen);
    EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 2);

    // Without its answer the project asks again; Enter keeps the preset choice, not
    // remembered.
    reopen();
    ASSERT_TRUE(DropAnsweringDialog([&] { return Drop(MediaDrop::kSecondVideo, Sec / 2, m_video); },
                                    [](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); }));
    EXPECT_TRUE(m_dialogSeen);
    EXPECT_EQ(layout.choice, 1);
    EXPECT_FALSE(layout.remembered);
    EXPECT_EQ(Model().GetRenderer()->secondVideoMark, 0);

    // A remembered choice is applied without asking.
    reopen();
    layout = {0, true};
    ASSERT_TRUE(DropAnsweringDialog([&] { return Drop(MediaDrop::kSecondVideo, Sec / 2, m_video); },
                                    [](wxUIActionSimulator&) {}));
    EXPECT_FALSE(m_dialogSeen);
    EXPECT_EQ(Model().GetRenderer()->secondVideoMark, 1);
    EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 1);
}
