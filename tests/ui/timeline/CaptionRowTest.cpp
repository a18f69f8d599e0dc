// The captions row under real pointer input: which presses it reports.
#include "model/overlays/CaptionRecord.h"
#include "tests/model/RendererFixture.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/Stream11TrackWnd.h"
#include "ui/timeline/TrackContainerWnd.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

// Clicks a single caption in a real frame with simulated pointer input and checks what the row
// tells its event sink. The fixture puts the caption in the model, builds the row's elements from
// it and shows the window. The row then reports to PressLog, which keeps the calls in order, and
// the test compares that list after a single and a double click.
class PressLog : public TrackEventSink {
public:
    struct Press {
        int kind, itemId, extra;
        bool isDoubleClick, isDown;
        bool operator==(const Press&) const = default;
    };
    // The unnamed fourth argument is not recorded, so these comparisons cannot tell one mouse
    // button from another.
    bool OnTrackMouseButton(int kind, int itemId, int extra, bool, bool isDoubleClick, bool isDown) override
    {
        presses.push_back({kind, itemId, extra, isDoubleClick, isDown});
        return true;
    }
    void OnTrackContextMenu(int, int, int, int, int) override {}
    std::vector<Press> presses;
};

class CaptionRowTest : public WxServicesTest {
protected:
    CaptionRowTest()
    {
        CaptionRecord caption;
        caption.time = 2 * UnitsPerSecond;
        caption.text = "Welcome";
        m_model.AddCaption(caption);
        m_frame->SetSize(60, 60, 800, 120);
        m_container->SetSize(m_frame->GetClientSize());
        // The 11 given here comes back as the kind in the expected reports.
        m_row->SetTrack(TrackHandle(&m_model, 11));
        m_row->GetCaptions().RebuildCaptionElements();
        m_row->SetEventSink(&m_log);
        m_container->AppendChild(m_row, 0);
        m_frame->Show();
        RunLoopUntil([&] { return m_row->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
    }
    // The window goes at once, while the model its captions read still exists.
    ~CaptionRowTest() override { delete m_frame; }

    // Members initialise in this order: m_model refers into m_world, and frame, container and row
    // are each built from the one before.
    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "captions");
    TrackContainerWnd* m_container = new TrackContainerWnd(m_frame);
    Stream11TrackWnd* m_row =
        new Stream11TrackWnd(m_container->GetTrackParent(), m_container, &m_container->GetTimeScale(), "Captions");
    PressLog m_log;
    wxUIActionSimulator m_simulator;
};

TEST_F(CaptionRowTest, ALeftReleaseAndADoubleClickAreReportedButNotAPress)
{
    const wxRect mark = m_row->GetElementRect(*m_row->GetElementAt(0));
    m_frame->Raise();
    m_simulator.MouseMove(m_row->ClientToScreen(wxPoint(mark.x + mark.width / 2, mark.y + mark.height / 2)));
    PumpFor(std::chrono::milliseconds(50));
    m_simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(100));
    using Press = PressLog::Press;
    // Comparing the whole list also proves that the press stayed silent: the only entry is the
    // release, with isDown false and -1 as the item.
    EXPECT_EQ(m_log.presses, (std::vector<Press>{{11, -1, 0, false, false}}));

    m_log.presses.clear();
    m_simulator.MouseDblClick();
    PumpFor(std::chrono::milliseconds(200));
    // Searched for rather than compared as a whole, because releases are reported around the
    // double click too.
    EXPECT_NE(std::find(m_log.presses.begin(), m_log.presses.end(), Press{11, -1, 0, true, true}),
              m_log.presses.end());
    const auto plainPress = [](const Press& press) { return press.isDown && !press.isDoubleClick; };
    EXPECT_EQ(std::count_if(m_log.presses.begin(), m_log.presses.end(), plainPress), 0);
}

} // namespace
