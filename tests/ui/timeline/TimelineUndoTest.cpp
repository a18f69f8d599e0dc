// Undo around the timeline's own edits: a clip trimmed with the real pointer in the
// control is one step of the project's undo history, and going back that one step
// shows the clip as it was.
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "tests/model/FakeRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/ClipTrackWnd.h"
#include "ui/timeline/TimelineControl.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

// Takes the project's undo steps as the main window does for the timeline.
class HistoryHost : public TimelineHostListener {
public:
    explicit HistoryHost(ProjectDocument& document) : m_document(document) {}
    void TakeUndoSnapshot(const wxString& description) override
    {
        UndoSnapshot step;
        m_document.PushUndoSnapshot(&step, description, true, false);
    }

private:
    // Held by reference, so the document must outlive the host. The fixture declares m_document
    // before m_host, and members are destroyed in reverse order.
    ProjectDocument& m_document;
};

class TimelineUndoTest : public WxServicesTest {
protected:
    TimelineUndoTest()
    {
        // Installed before the document is created, and shared beyond this fixture, which is why
        // the destructor clears it again.
        SetRendererFactory([](TimelineModel&) { return std::make_unique<FakeRenderer>(); });
        m_document = std::make_unique<ProjectDocument>();
        m_host = std::make_unique<HistoryHost>(*m_document);
        testmedia::ClipSpec spec;
        spec.frameCount = 50; // two seconds
        EXPECT_EQ(testmedia::WriteClip(m_folder / "clip.mp4", spec), "");
        m_frame->SetSize(60, 60, 900, 400);
        m_control->SetSize(m_frame->GetClientSize());
        m_control->SetHost(m_host.get());
        m_control->SetProject(m_document->GetModel());
        m_frame->Show();
        RunLoopUntil([&] { return m_control->IsShownOnScreen(); });
    }
    ~TimelineUndoTest() override
    {
        // Deleting the frame also deletes its child control. Doing it in the destructor body means
        // the host and the document, which are members, still exist while the control goes away.
        delete m_frame;
        SetRendererFactory(nullptr);
    }

    // Asks the document on each call, so no model pointer is kept across a restore.
    TimelineModel& Model() const { return *m_document->GetModel(); }
    ClipTrackWnd& Video() const { return *static_cast<ClipTrackWnd*>(m_control->FindTrack(TrackIdMainVideo)); }

    // Goes back one step of the history and shows the project it brings back.
    void UndoOnce()
    {
        ProductionSettings settings;
        MarkupDocument layout;
        UndoSnapshot current;
        int64_t start = 0, end = 0, span = 0, scroll = 0;
        // The target is the position just before the current one, so at least one step must lie
        // behind it. The view values it fills in are dropped, as the test compares only clips.
        m_document->RestoreSnapshot(m_document->GetHistoryPosition() - 1, &settings, &layout, &current, &start, &end,
                                    &span, &scroll);
        m_control->ReloadProject(m_document->GetModel());
        PumpFor(std::chrono::milliseconds(100));
    }

    TempDir m_folder;
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<HistoryHost> m_host;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "undo");
    // Must stay declared after m_frame, which is its parent and has to be constructed first.
    TimelineControl* m_control = new TimelineControl(m_frame);
    wxUIActionSimulator m_simulator;
};

TEST_F(TimelineUndoTest, AClipTrimmedWithThePointerComesBackWithOneUndo)
{
    const wxString path = wxString::FromUTF8((m_folder / "clip.mp4").string());
    int first = -1;
    int second = -1;
    ASSERT_TRUE(m_control->InsertStream0Video(path, 0, nullptr, 0, &first));
    ASSERT_TRUE(m_control->InsertStream0Video(path, 2 * UnitsPerSecond, nullptr, 0, &second));
    PumpFor(std::chrono::milliseconds(200));
    int64_t start = 0;
    int64_t end = 0;
    Model().GetItemTimes(first, &start, &end);
    const int64_t originalEnd = end;
    // Counted after both inserts, so steps they may have taken don't affect the comparison.
    const size_t stepsBefore = m_document->GetHistorySize();

    const wxRect clip = Video().GetElementRect(*Video().FindClipElement(first));
    // GetRight() is the last pixel inside the rectangle: with x 0 and width 100 it is 99, and the
    // pointer lands on 98. That stays on the first clip, not on the second one that starts where
    // it ends.
    const wxPoint edge(clip.GetRight() - 1, clip.y + clip.height / 2);
    m_frame->Raise();
    DragPointer(m_simulator, Video().ClientToScreen(edge), Video().ClientToScreen(edge - wxPoint(60, 0)));

    Model().GetItemTimes(first, &start, &end);
    // Without a real trim the check after the undo would pass for nothing, so the test stops here.
    ASSERT_LT(end, originalEnd);
    EXPECT_EQ(m_document->GetHistorySize(), stepsBefore + 1);

    UndoOnce();
    Model().GetItemTimes(first, &start, &end);
    EXPECT_EQ(end, originalEnd);
    // Looked up again by id, because the reload may have replaced the elements.
    const TrackElement* shown = Video().FindClipElement(first);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetEnd(), originalEnd);
    // Two clips left shows that the undo took back the trim and not an insert.
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
}

} // namespace
