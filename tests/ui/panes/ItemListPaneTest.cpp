// The item list pane in a frame of its own over a model with three second-video
// items: rows in timeline order with file names and times, the row under the play
// position selected without telling the host, a click and a double-click reported,
// Delete asking first, and delete-all going through the host only.
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "tests/model/ModelFixtures.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/hosts/ItemListHost.h"
#include "ui/panes/items/ItemListPane.h"

namespace {

// Runs the item list pane against a real model and a host that records its calls, to tell what the
// pane reports from what it does quietly. The fixture joins model, host and pane before the frame
// is shown. Tests then click rows, press keys or move the shared time selection, and compare the
// recorded calls and the selected row with the ids in m_ids. Items leave the model through the
// host when the pane deletes, so the host here removes them for real.
class ListHost : public ItemListHost {
public:
    void RecordUndoPoint(const wxString&) override {}
    int64_t GetPreviewPosition() override { return 0; }
    void OnItemListClosed() override { ++closes; }
    void OnListedItemSelected(int id) override { selected.push_back(id); }
    void OpenListedItem(int id) override { opened.push_back(id); }
    void DeleteListedItem(int id, bool refresh) override
    {
        deleted.push_back({id, refresh});
        // The pane leaves the removal to its host; without this line the item would stay in the
        // stream after a Yes.
        model->RemoveItemById(id);
    }
    void BeginDeleteAll() override { ++deleteAlls; }
    void EndDeleteAll() override { ++deleteAllsEnded; }

    // Not owned, and it has to be set before a delete arrives; the fixture does so in its
    // constructor.
    TimelineModel* model = nullptr;
    std::vector<int> selected, opened;
    std::vector<std::pair<int, bool>> deleted;
    int closes = 0, deleteAlls = 0, deleteAllsEnded = 0;
};

class ItemListPaneTest : public WxServicesTest {
protected:
    ItemListPaneTest()
    {
        // Items go in from last to first: inset2 at 4 to 5 s, inset1 at 2 to 3 s, inset0 at 0 to 1
        // s. Rows in insertion order would therefore fail the order check.
        for (int i = 0; i < 3; ++i) {
            auto item = MakeItem(StreamSecondVideo, (2 - i) * 2 * Sec, ((2 - i) * 2 + 1) * Sec, 2 - i);
            item->path = wxString::Format("/media/clips/inset%d.mp4", 2 - i);
            // Adding each id at the front turns the reversed insertion round, so m_ids[0] is
            // inset0, the earliest.
            m_ids.insert(m_ids.begin(), m_model.InsertItem(std::move(item)));
        }
        // An item of another stream, which must not get a row: the pane is expected to show three.
        AddItem(m_model, StreamMainVideo, 0, 6 * Sec);
        m_host.model = &m_model;
        // The time selection is global, so a position left by another test has to be cleared
        // before the pane reads it.
        g_timeSelection.SetSelection(0, 0, 0);
        m_frame = new wxFrame(nullptr, wxID_ANY, "items", wxPoint(0, 0), wxSize(420, 360));
        m_pane = new ItemListPane(m_frame);
        m_pane->SetModelSource([this] { return &m_model; });
        m_pane->SetHost(&m_host);
        m_pane->Rebuild();
        m_frame->Show();
        // Simulated clicks need the rows on the screen, so the fixture waits for that.
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
    }
    // Destroying the frame takes the pane with it, since the pane is its child.
    ~ItemListPaneTest() override { m_frame->Destroy(); }

    wxListCtrl& List() { return *static_cast<wxListCtrl*>(m_pane->FindWindow(ItemListPane::IdList)); }
    wxButton& Button(int id) { return *static_cast<wxButton*>(m_pane->FindWindow(id)); }
    std::vector<int> StreamIds()
    {
        std::vector<int> ids;
        m_model.ListItemIdsOfStream(StreamSecondVideo, &ids);
        return ids;
    }
    // The screen point in the middle of the row's first column.
    wxPoint RowPoint(int row)
    {
        wxRect rect;
        List().GetItemRect(row, rect);
        // The row's rectangle is in the list's client coordinates, while the simulator takes
        // screen points.
        return List().ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2));
    }
    void ClickRow(int row, bool twice = false)
    {
        m_input.MouseMove(RowPoint(row));
        // Lets the move be handled before the button goes down.
        PumpFor(std::chrono::milliseconds(50));
        twice ? m_input.MouseDblClick() : m_input.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }

    TimelineModel m_model{false};
    std::vector<int> m_ids;
    ListHost m_host;
    wxFrame* m_frame;
    ItemListPane* m_pane;
    wxUIActionSimulator m_input;
};

TEST_F(ItemListPaneTest, RowsFollowTheTimelineAndTheSelectionIsKeptOrFallsBack)
{
    ASSERT_EQ(m_pane->RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(m_pane->RowId(row), m_ids[static_cast<size_t>(row)]);
        EXPECT_EQ(List().GetItemText(row, 0), wxString::Format("inset%d.mp4", row));
    }
    // Row 1 is inset1, which runs from 2 to 3 s; the times are shown with hundredths.
    EXPECT_EQ(List().GetItemText(1, 1), "0:00:02.00");
    EXPECT_EQ(List().GetItemText(1, 2), "0:00:03.00");

    m_pane->SelectItemById(m_ids[2], false);
    m_pane->Rebuild();
    // The selection is kept by id when the rows are built anew.
    EXPECT_EQ(m_pane->GetSelectedId(), m_ids[2]);
    m_model.RemoveItemById(m_ids[2]);
    m_pane->Rebuild();
    EXPECT_EQ(m_pane->RowCount(), 2);
    // With the selected item gone the selection falls back to the first row, not to the neighbour
    // m_ids[1].
    EXPECT_EQ(m_pane->GetSelectedId(), m_ids[0]);
    EXPECT_TRUE(m_host.selected.empty()) << "the pane's own selections are not reported";
}

TEST_F(ItemListPaneTest, FollowsThePlayPositionQuietlyAndReportsTheUsersChoices)
{
    m_pane->Show(true);
    // 2.5 s lies inside inset1, which runs from 2 to 3 s; the next call's 4.25 s lies inside
    // inset2.
    g_timeSelection.SetPosition(2 * Sec + Sec / 2);
    EXPECT_EQ(m_pane->GetSelectedId(), m_ids[1]);
    g_timeSelection.SetSelection(0, 4 * Sec + Sec / 4, 0);
    EXPECT_EQ(m_pane->GetSelectedId(), m_ids[2]);
    EXPECT_TRUE(m_host.selected.empty());

    ClickRow(0);
    // Asserted first, because back() on an empty vector is undefined. Only the last report is
    // compared, so a click may report more than once.
    ASSERT_FALSE(m_host.selected.empty());
    EXPECT_EQ(m_host.selected.back(), m_ids[0]);
    EXPECT_TRUE(Button(ItemListPane::IdOpen).IsEnabled());
    ClickRow(1, true);
    EXPECT_EQ(m_host.opened, std::vector<int>{m_ids[1]});

    m_pane->Show(false);
    g_timeSelection.SetPosition(0);
    // Position 0 lies in inset0, so a pane that followed would now select m_ids[0]. The row from
    // the double-click stays instead.
    EXPECT_EQ(m_pane->GetSelectedId(), m_ids[1]) << "a hidden pane does not follow";
}

TEST_F(ItemListPaneTest, DeleteAsksFirstAndNoLeavesTheModelAlone)
{
    ClickRow(1);
    List().SetFocus();
    m_input.Char(WXK_DELETE);
    PumpFor(std::chrono::milliseconds(150));
    // No answer was queued for this question, so the prompt's default applies.
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(StreamIds().size(), 3u) << "No is the default answer";
    EXPECT_TRUE(m_host.deleted.empty());

    m_prompt.QueueAnswer(AnswerYes);
    m_input.Char(WXK_DELETE);
    PumpFor(std::chrono::milliseconds(150));
    // A single delete asks the host to refresh; the flag is false for the item checked after
    // delete-all.
    EXPECT_EQ(m_host.deleted, (std::vector<std::pair<int, bool>>{{m_ids[1], true}}));
    EXPECT_EQ(StreamIds(), (std::vector<int>{m_ids[0], m_ids[2]}));
    EXPECT_EQ(m_pane->RowCount(), 2);
}

// The host deletes every listed item between the start and the end it is told of (one
// undo step in the main window); without a host nothing is deleted, in the project or
// in the list.
TEST_F(ItemListPaneTest, DeleteAllGoesThroughTheHostOnly)
{
    m_pane->SetHost(nullptr);
    // A Yes is ready, so it is the absent host and not a No that keeps the items.
    m_prompt.QueueAnswer(AnswerYes);
    m_pane->DeleteAll();
    EXPECT_EQ(StreamIds().size(), 3u);
    EXPECT_EQ(m_pane->RowCount(), 3);

    m_pane->SetHost(&m_host);
    m_prompt.QueueAnswer(AnswerYes);
    m_pane->DeleteAll();
    EXPECT_EQ(m_host.deleteAlls, 1);
    // Begin and end come once each around the three deletes, so a host can make them one step.
    EXPECT_EQ(m_host.deleteAllsEnded, 1);
    EXPECT_EQ(m_host.deleted.size(), 3u);
    EXPECT_FALSE(m_host.deleted[0].second);
    EXPECT_TRUE(StreamIds().empty());
    // With no rows left, none of the three buttons has anything to act on.
    EXPECT_FALSE(Button(ItemListPane::IdDeleteAll).IsEnabled());
    EXPECT_FALSE(Button(ItemListPane::IdOpen).IsEnabled());
    EXPECT_FALSE(Button(ItemListPane::IdDelete).IsEnabled());
}

TEST_F(ItemListPaneTest, CtrlEnterClosesThePane)
{
    // The key goes to the focused window, so the shortcut is tried from inside the list.
    List().SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    m_input.Char(WXK_RETURN, wxMOD_CONTROL);
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(m_host.closes, 1);
}

} // namespace
