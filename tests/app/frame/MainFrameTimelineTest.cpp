// The timeline pane in the main window on a generated project: it shows the project's
// tracks, a video dropped on the main video track goes in with the question about its
// sound, a transition dragged from the gallery lands between two clips, one undo step
// brings each edit back, the preview follows the edited timeline, and the timeline's
// Home, End and Alt+arrow keys move it.
#include <cstdlib>
#include <functional>

#include "document/project/UndoSnapshot.h"
#include <wx/uiaction.h>

#include "model/TimeSelectionModel.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/ProjectPreviewWnd.h"
#include "resources/StringTable.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/TransitionGallery.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

namespace {

constexpr int kStrMainAudioOccupied = 3166;
constexpr int kStrSecondAudioOccupied = 3165;

class MainFrameTimelineTest : public TimelineFrameTest {
protected:
    int Elements(int track) const { return Pane().GetControl().FindTrack(track)->GetElementCount(); }
    int Steps() const { return m_frame->GetDocument().GetHistoryPosition(); }
};

} // namespace

TEST_F(MainFrameTimelineTest, ThePaneShowsTheProjectsTracks)
{
    OpenGeneratedProject();
    EXPECT_TRUE(Pane().IsTrackVisible(0));
    EXPECT_TRUE(Pane().IsTrackVisible(1));
    EXPECT_EQ(Elements(0), 2);
    // The ruler lies on top, the control under it (the strip starts hidden).
    EXPECT_EQ(Pane().GetRuler().GetPosition().y, 0);
    EXPECT_EQ(Pane().GetControl().GetPosition().y, TimelinePane::kRulerHeight);
    Pane().SetStripVisible(true);
    EXPECT_EQ(Pane().GetControl().GetPosition().y, TimelinePane::kRulerHeight + TimelinePane::kStripHeight);
}

TEST_F(MainFrameTimelineTest, AVideoDroppedOnTheMainTrackAsksAboutItsSoundAndUndoTakesItBack)
{
    OpenGeneratedProject();
    m_prompt.QueueAnswer(AnswerNo); // keep the sound that is there
    const int64_t mainEnd = Model().GetStreamLength(StreamMainVideo);
    const wxPoint point = PointAt(0, 5 * Sec / 2); // beyond the last clip: goes in at its end
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {wxString::FromUTF8(m_video.string())}));

    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamMainVideo, 2, &start, &end);
    EXPECT_EQ(start, mainEnd);
    EXPECT_EQ(Model().GetItemCount(StreamMainAudio), 1);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(kStrMainAudioOccupied));
    EXPECT_EQ(Elements(0), 3);
    EXPECT_EQ(Steps(), 1);

    UndoLastStep(*m_frame);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    EXPECT_EQ(Elements(0), 2);
}

TEST_F(MainFrameTimelineTest, AYesToTheSoundQuestionSplitsTheSoundAndInsertsTheVideosToo)
{
    OpenGeneratedProject();
    m_prompt.QueueAnswer(AnswerYes);
    const wxPoint point = PointAt(0, 5 * Sec / 2);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {wxString::FromUTF8(m_video.string())}));
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    ASSERT_EQ(Model().GetItemCount(StreamMainAudio), 3); // the sound split in two around the new one
    // The video's sound sits under the video, not behind the moved-on part.
    int64_t videoStart = 0, videoEnd = 0, soundStart = 0, soundEnd = 0;
    Model().GetNthItemTimes(StreamMainVideo, 2, &videoStart, &videoEnd);
    Model().GetNthItemTimes(StreamMainAudio, 1, &soundStart, &soundEnd);
    EXPECT_EQ(soundStart, videoStart);
}

// A video with sound dropped on the second video while the second pair is linked and
// its sound track already sounds there: asked first; Yes splits that sound and puts the
// video's sound in where the video went, No leaves the video's sound out.
TEST_F(MainFrameTimelineTest, AVideoOnTheLinkedSecondPairAsksAboutTheSoundAlreadyThere)
{
    OpenGeneratedProject(true);
    Pane().SetGroupOpen(2, true);
    Pane().SetPairLinked(1, true);
    ASSERT_TRUE(Pane().IsSecondPairLinked());
    m_frame->GetWindowSettings().secondVideo = {0, true}; // combined as before, nobody asked
    Pane().ShowTrack(MediaDrop::kSecondVideo, true);
    PumpFor(std::chrono::milliseconds(200));
    for (const PromptAnswer answer : {AnswerYes, AnswerNo}) {
        SCOPED_TRACE(answer == AnswerYes ? "Yes" : "No");
        const size_t asked = m_prompt.Questions().size();
        m_prompt.QueueAnswer(answer);
        const wxPoint point = PointAt(MediaDrop::kSecondVideo, Sec / 2);
        ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {wxString::FromUTF8(m_video.string())}));

        ASSERT_EQ(m_prompt.Questions().size(), asked + 1);
        EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStrSecondAudioOccupied));
        // The clip goes in after the one under the drop, at 1 s; its sound with it.
        ASSERT_EQ(Model().GetItemCount(StreamSecondVideo), 2);
        int64_t start = 0, end = 0;
        Model().GetNthItemTimes(StreamSecondVideo, 1, &start, &end);
        EXPECT_EQ(start, Sec);
        if (answer == AnswerYes) {
            // The old sound in two parts around the video's own sound.
            ASSERT_EQ(Model().GetItemCount(StreamSecondAudio), 3);
            int64_t soundStart = 0, soundEnd = 0;
            Model().GetNthItemTimes(StreamSecondAudio, 1, &soundStart, &soundEnd);
            EXPECT_EQ(soundStart, Sec);
            EXPECT_NEAR(soundEnd, end, Sec / 20); // the generated sound runs a little longer
            EXPECT_EQ(Model().GetStreamLength(StreamSecondAudio), 3 * Sec + (soundEnd - soundStart));
        } else {
            EXPECT_EQ(Model().GetItemCount(StreamSecondAudio), 1);
        }
        UndoLastStep(*m_frame);
        EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 1);
        EXPECT_EQ(Model().GetItemCount(StreamSecondAudio), 1);
    }
}

TEST_F(MainFrameTimelineTest, ATransitionDraggedFromTheGalleryGoesBetweenTwoClips)
{
    OpenGeneratedProject();
    TransitionGallery& gallery = m_frame->GetTransitionGallery().GetGallery();
    gallery.SetItemState(3, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const std::unique_ptr<wxDataObject> data = gallery.MakeDragData();
    ASSERT_NE(data, nullptr);
    const wxDataFormat format(TransitionDragData::kFormatName);
    std::vector<uint8_t> bytes(data->GetDataSize(format));
    ASSERT_TRUE(data->GetDataHere(format, bytes.data()));

    const wxPoint point = PointAt(0, Sec + Sec / 20); // near the junction at 1 s
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropTransition(point.x, point.y, bytes));
    ASSERT_EQ(Model().GetItemCount(StreamTransition), 1);
    wxString name;
    Model().GetTransitionName(&name, Model().GetNthItemIdOfStream(StreamTransition, 0));
    EXPECT_EQ(name, gallery.ItemAt(3)->name);
    EXPECT_EQ(Steps(), 1);

    // Malformed drag data changes nothing.
    std::vector<uint8_t> broken = bytes;
    broken.resize(broken.size() - 4);
    EXPECT_FALSE(Pane().GetMediaDropTarget().OnDropTransition(point.x, point.y, broken));
    EXPECT_EQ(Steps(), 1);

    UndoLastStep(*m_frame);
    EXPECT_EQ(Model().GetItemCount(StreamTransition), 0);
}

TEST_F(MainFrameTimelineTest, EnterInTheGalleryLaysTheTransitionAtThePoint)
{
    OpenGeneratedProject();
    g_timeSelection.SetSelection(Sec, Sec, 0);
    m_frame->OnTransitionGallery();
    TransitionGalleryPane& pane = m_frame->GetTransitionGallery();
    ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen(); }));
    pane.GetGallery().SetFocus();
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return Model().GetItemCount(StreamTransition) == 1; }));
    wxString name;
    Model().GetTransitionName(&name, Model().GetNthItemIdOfStream(StreamTransition, 0));
    EXPECT_EQ(name, pane.GetGallery().ItemAt(0)->name);
}

TEST_F(MainFrameTimelineTest, ThePreviewFollowsAVideoDroppedOnAnEmptyProjectAndClicksOnTheRuler)
{
    testmedia::ClipSpec numbered; // each picture shows its number
    numbered.frameCount = 50;     // 2 s at 25 fps
    m_video = m_dir / "numbered.mp4";
    ASSERT_EQ(testmedia::WriteClip(m_video, numbered), "");
    m_frame = &MakeFrame();
    ShowWithTimeline(*m_frame);

    const wxPoint drop = PointAt(0, 0);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(drop.x, drop.y, {wxString::FromUTF8(m_video.string())}));
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 1);
    PumpFor(std::chrono::milliseconds(200));

    const ProjectPreviewWnd& preview = m_frame->GetPreviewCanvasWindow().ProjectPreview();
    constexpr int64_t frame = Sec / 25; // the clip's, which the project takes
    for (const int picture : {37, 12}) {
        SCOPED_TRACE(picture);
        const int64_t clicked = picture * frame + frame / 2;
        TimeRulerWnd& ruler = Pane().GetRuler();
        const int x = Pane().GetControl().GetTimeScale().TimeToX(clicked);
        wxUIActionSimulator mouse;
        mouse.MouseMove(ruler.ClientToScreen(wxPoint(x, ruler.GetClientSize().y / 3)));
        PumpFor(std::chrono::milliseconds(100));
        mouse.MouseClick();
        // The frame under the click, from its start.
        const auto near = [&](int64_t time) { return std::llabs(time - clicked) <= frame / 2; };
        ASSERT_TRUE(RunLoopUntil([&] { return preview.ShownFrame() && near(preview.ShownTime()); }))
            << "the preview stands at " << m_frame->GetPreviewPosition() << " and shows " << preview.ShownTime();
        EXPECT_TRUE(near(m_frame->GetPreviewPosition())) << m_frame->GetPreviewPosition();
        EXPECT_EQ(testmedia::ReadFrameNumber(*preview.ShownFrame()), picture);
    }
}

TEST_F(MainFrameTimelineTest, HomeEndAndAltArrowsOnTheTimelineMoveThePreview)
{
    OpenGeneratedProject();
    // The project lasts as long as its sound; the preview stops on its last frame.
    const int64_t end = m_frame->GetPreviewCanvasWindow().Transport().GetDuration();
    g_timeSelection.SetSelection(Sec, Sec, 0);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == Sec; }));
    Pane().GetControl().SetFocus();
    PumpFor(std::chrono::milliseconds(100));

    const struct {
        const char* name;
        int key;
        int modifiers;
        std::function<bool(int64_t)> reached;
    } steps[] = {
        {"End goes to the end", WXK_END, wxMOD_NONE, [&](int64_t at) { return at > end - Sec / 10 && at <= end; }},
        {"Home goes to the start", WXK_HOME, wxMOD_NONE, [](int64_t at) { return at == 0; }},
        {"Alt+Right steps a frame on", WXK_RIGHT, wxMOD_ALT, [](int64_t at) { return at > 0 && at < Sec / 10; }},
        {"Alt+Left steps back", WXK_LEFT, wxMOD_ALT, [](int64_t at) { return at == 0; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        wxUIActionSimulator().Char(step.key, step.modifiers);
        EXPECT_TRUE(RunLoopUntil([&] { return step.reached(m_frame->GetPreviewPosition()); }))
            << m_frame->GetPreviewPosition();
        int64_t start = 0, stop = 0;
        g_timeSelection.GetSelection(&start, &stop);
        EXPECT_EQ(start, m_frame->GetPreviewPosition());
        EXPECT_EQ(stop, start);
    }
}
