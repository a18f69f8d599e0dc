// Files and objects moved onto the timeline of the main window: a drag from the media
// library is judged by the kinds of its files while it moves (a sound is refused over
// the main video, taken on the sound row; a picture becomes an object on a lane); the
// file manager's files, named only at the drop, are judged there and a refusal is
// told; capture bundles dropped on the timeline are converted first and keep their
// order; an object dragged on its lane onto the next clip moves to that clip as one
// undo step; an older project's object fades open in whole fade steps.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <wx/timer.h>
#include <wx/uiaction.h>

#include "model/overlays/OverlayObjectA.h"
#include "resources/StringTable.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/panes/MediaFileListView.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/ObjectLaneTrackWnd.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/elements/ElementTypes.h"
#include "ui/timeline/core/elements/TrackElement.h"

namespace {

constexpr int kStrDropRefused = 27060;

class TimelineDropsAndObjectsTest : public TimelineFrameTest {
protected:
    int Count(int stream) const { return Model().GetItemCount(stream); }
    int Objects() const { return Model().CountOverlayObjectsOfType(~0); }
    wxPoint ScreenAt(int track, int64_t time) const { return Pane().ClientToScreen(PointAt(track, time)); }

    // Files in the library, their facts read.
    void AddToLibrary(const std::vector<wxString>& paths)
    {
        m_frame->GetLibrary().AddFiles(paths);
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetLibrary().GetList().AreFactsRead(); }));
        PumpFor(std::chrono::milliseconds(200));
    }
    // Drags the library's entry of path to the screen point with the real pointer; the
    // highlighted track just before the release goes to *highlighted.
    void DragFromLibrary(const wxString& path, wxPoint to, int* highlighted)
    {
        const wxPoint from = LibraryEntryPoint(path);
        int step = 0;
        wxTimer mover;
        mover.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            ++step;
            if (step <= 10)
                m_input.MouseMove(from + (to - from) * step / 10);
            else if (step == 12) {
                *highlighted = Pane().GetHighlightedTrack();
                m_input.MouseUp();
            }
        });
        m_frame->Raise();
        m_input.MouseMove(from);
        PumpFor(std::chrono::milliseconds(100));
        m_input.MouseDown();
        PumpFor(std::chrono::milliseconds(50));
        mover.Start(80);
        m_input.MouseMove(from + wxPoint(12, 12)); // past the drag threshold
        ASSERT_TRUE(RunLoopUntil([&] { return step > 12; }));
        mover.Stop();
        PumpFor(std::chrono::milliseconds(300));
    }
    wxString WritePicture(const char* name)
    {
        const std::filesystem::path picture = m_dir / name;
        EXPECT_EQ(testmedia::WritePicture(picture, 32, 24, 0xFF2060A0), "");
        return Wx(picture);
    }
    // A capture bundle of the test's folder: a short video whose length tells it apart.
    wxString WriteBundle(const char* title, int frames)
    {
        testmedia::ClipSpec spec = VideoSpec(false);
        spec.frameCount = frames;
        const std::filesystem::path video = m_dir / (std::string(title) + ".mkv");
        EXPECT_EQ(testmedia::WriteClip(video, spec), "");
        const std::filesystem::path bundle = m_dir / (std::string(title) + ".fwcapture");
        std::filesystem::rename(video, bundle);
        return Wx(bundle);
    }

    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(TimelineDropsAndObjectsTest, ALibraryDragIsJudgedByTheKindsOfItsFilesWhileItMoves)
{
    OpenGeneratedProject();
    const wxString tone = Wx(m_dir / "tone.wav");
    const wxString picture = WritePicture("still.png");
    AddToLibrary({tone, picture});
    Pane().ShowTrack(TrackIdAudio, true);
    Pane().ShowTrack(TrackIdObjectLanes, true);
    PumpFor(std::chrono::milliseconds(200));
    const int videos = Count(StreamMainVideo), sounds = Count(StreamMainAudio);

    // A sound over the main video: refused while it is there, so nothing drops.
    int highlighted = 0;
    DragFromLibrary(tone, ScreenAt(TrackIdMainVideo, 5 * Sec / 2), &highlighted);
    EXPECT_EQ(highlighted, TimelinePane::kNoTrack);
    EXPECT_EQ(Count(StreamMainVideo), videos);
    EXPECT_EQ(Count(StreamMainAudio), sounds);
    EXPECT_EQ(Count(StreamAudio), 0);
    EXPECT_TRUE(m_prompt.Questions().empty()) << "refused during the drag, nothing to tell at the drop";

    // Over the sound row it lights the row up and goes in there.
    DragFromLibrary(tone, ScreenAt(TrackIdAudio, Sec / 2), &highlighted);
    EXPECT_EQ(highlighted, TrackIdAudio);
    EXPECT_TRUE(RunLoopUntil([&] { return Count(StreamAudio) == 1; }));

    // A picture over an object lane becomes an object on the clip there.
    const ObjectLaneTrackWnd& lane = *Pane().GetControl().GetObjectLanes().front();
    const int objects = Objects();
    const int x = Pane().GetRuler().ClientToScreen(
                               wxPoint(Pane().GetControl().GetTimeScale().TimeToX(Sec / 2), 0)).x;
    DragFromLibrary(picture, wxPoint(x, lane.GetScreenRect().y + lane.GetSize().y / 2), &highlighted);
    EXPECT_EQ(highlighted, TrackIdObjectLanes);
    EXPECT_TRUE(RunLoopUntil([&] { return Objects() == objects + 1; }));
}

TEST_F(TimelineDropsAndObjectsTest, TheFileManagersFilesAreJudgedAtTheDropAndARefusalIsTold)
{
    OpenGeneratedProject();
    const wxString tone = Wx(m_dir / "tone.wav");
    const int videos = Count(StreamMainVideo), sounds = Count(StreamMainAudio);
    const wxPoint overVideo = PointAt(TrackIdMainVideo, 5 * Sec / 2);
    EXPECT_FALSE(Pane().GetMediaDropTarget().OnDropFiles(overVideo.x, overVideo.y, {tone}));
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text.substr(0, 20),
              FormatResourceString(kStrDropRefused, wxT("tone.wav")).substr(0, 20));
    EXPECT_EQ(Count(StreamMainVideo), videos);
    EXPECT_EQ(Count(StreamMainAudio), sounds);
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), 0) << "no undo step";
}

TEST_F(TimelineDropsAndObjectsTest, CaptureBundlesDroppedOnTheTimelineAreConvertedAndKeepTheirOrder)
{
    OpenGeneratedProject();
    const wxString longer = WriteBundle("first", 20), shorter = WriteBundle("second", 10);
    const wxPoint end = PointAt(TrackIdMainVideo, 5 * Sec / 2);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(end.x, end.y, {longer, shorter}));
    ASSERT_EQ(Count(StreamMainVideo), 4);
    std::vector<wxString> placed;
    for (int index = 2; index < 4; ++index) {
        TimelineItem* item = nullptr;
        ASSERT_TRUE(Model().FindItem(Model().GetNthItemIdOfStream(StreamMainVideo, index), &item));
        placed.push_back(item->path);
    }
    EXPECT_EQ(placed, (std::vector<wxString>{Wx(m_dir / "first.avi"), Wx(m_dir / "second.avi")}));
}

TEST_F(TimelineDropsAndObjectsTest, AnObjectDraggedOntoTheNextClipMovesThereAsOneUndoStep)
{
    OpenGeneratedProject();
    const int first = Model().GetNthItemIdOfStream(StreamMainVideo, 0);
    const int second = Model().GetNthItemIdOfStream(StreamMainVideo, 1);
    auto picture = std::make_unique<OverlayObjectA>(&Model(), first);
    picture->SetStart(Sec / 10);
    picture->SetEnd(4 * Sec / 10);
    const OverlayObject* object = Model().AddOverlayObjectWithItem(std::move(picture));
    ASSERT_NE(object, nullptr);
    const int id = object->id;
    Pane().Reload(&Model());
    Pane().ShowTrack(TrackIdObjectLanes, true);
    PumpFor(std::chrono::milliseconds(300));

    const ObjectLaneTrackWnd& lane = *Pane().GetControl().GetObjectLanes().front();
    ASSERT_EQ(lane.GetElementCount(), 1);
    const TrackRect rect = lane.GetElementAt(0)->GetRect();
    const wxPoint from = lane.ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    const int x = Pane().GetRuler().ClientToScreen(
                               wxPoint(Pane().GetControl().GetTimeScale().TimeToX(3 * Sec / 2), 0)).x;
    m_frame->Raise();
    m_input.MouseMove(from);
    PumpFor(std::chrono::milliseconds(100));
    m_input.MouseDown();
    for (int step = 1; step <= 8; ++step) {
        m_input.MouseMove(wxPoint(from.x + (x - from.x) * step / 8, from.y));
        PumpFor(std::chrono::milliseconds(60));
    }
    m_input.MouseUp();
    PumpFor(std::chrono::milliseconds(300));

    OverlayObject* moved = nullptr;
    ASSERT_EQ(Model().GetOverlayObject(id, &moved), S_OK);
    EXPECT_EQ(moved->ownerItemId, second);
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), 1);
    UndoLastStep(*m_frame);
    ASSERT_EQ(Model().GetOverlayObject(id, &moved), S_OK);
    EXPECT_EQ(moved->ownerItemId, first);
}

TEST_F(TimelineDropsAndObjectsTest, AnOlderProjectsObjectFadesOpenInWholeFadeSteps)
{
    OpenGeneratedProject();
    auto picture = std::make_unique<OverlayObjectA>(&Model(), Model().GetNthItemIdOfStream(StreamMainVideo, 0));
    picture->SetStart(Sec / 2);
    picture->SetEnd(3 * Sec / 4);
    picture->leadIn = Sec / 4;        // 250 ms: between two steps of 100 ms
    picture->tailLength = Sec / 20;   // 50 ms
    ASSERT_NE(Model().AddOverlayObjectWithItem(std::move(picture)), nullptr);
    ASSERT_TRUE(m_frame->SaveProject());
    const wxString path = m_frame->GetProjectPath();
    std::stringstream read;
    read << std::ifstream(path.utf8_string()).rdbuf();
    std::string text = read.str();
    const size_t version = text.find("formatVersion 3");
    ASSERT_NE(version, std::string::npos);
    text.replace(version, 15, "formatVersion 2.5");
    std::ofstream(path.utf8_string(), std::ios::trunc) << text;

    MainFrame& older = MakeFrame();
    m_prompt.QueueAnswer(AnswerYes); // open it as a converted copy
    ASSERT_TRUE(older.LoadProject(path));
    OverlayObject* object = nullptr;
    ASSERT_EQ(older.GetDocument().GetModel()->GetOverlayObjectAt(0, &object), S_OK);
    EXPECT_EQ(object->leadIn, 2 * Sec / 10);
    EXPECT_EQ(object->tailLength, 0);
}
