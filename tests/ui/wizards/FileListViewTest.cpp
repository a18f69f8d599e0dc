/*
 * Exercises FileListView in a shown frame: finding the cell under a point, opening the editor over
 * a cell, and reporting the end of an edit. The fixture replaces the cell editor with a recorder,
 * so a test reads from m_opened what the list would have opened. Most tests call the list's
 * methods directly, while one sends a real mouse click through the window system and therefore has
 * to wait for the window first.
 */
#include <gtest/gtest.h>

#include <optional>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "ui/wizards/filelist/FileListView.h"

namespace {

constexpr int NameWidth = 100;
constexpr int PresetWidth = 120;

// A frame with a two-column list of three files, as the per-file preset page shows it.
class FileListViewTest : public ::testing::Test {
protected:
    FileListViewTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "files", wxDefaultPosition, wxSize(400, 300));
        m_list = new FileListView(m_frame, 3033);
        m_frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_frame->GetSizer()->Add(m_list, wxSizerFlags(1).Expand());
        m_list->InsertColumn(0, "File", wxLIST_FORMAT_LEFT, NameWidth);
        m_list->InsertColumn(1, "Preset", wxLIST_FORMAT_LEFT, PresetWidth);
        for (long row = 0; row < 3; ++row) {
            m_list->InsertItem(row, wxString::Format("clip%ld.avi", row));
            m_list->SetItem(row, 1, "Web");
        }
        m_list->SetChoices({"Web", "Phone", "Archive"});
        // The lambda only stores the request and opens nothing; an empty m_opened therefore means
        // that no editor was asked for.
        m_list->SetCellEditorOpener([this](FileListView&, const FileListView::CellEdit& edit) { m_opened = edit; });
        m_frame->Layout();
        m_frame->Show();
        wxTheApp->ProcessPendingEvents();
    }
    ~FileListViewTest() override
    {
        m_frame->Destroy();
        // Destroy() on a frame only schedules its deletion. Processing the pending events lets it
        // happen while the fixture, which the opener's lambda points to, still exists.
        wxTheApp->ProcessPendingEvents();
    }

    wxRect RowRect(long row) const
    {
        wxRect rect;
        EXPECT_TRUE(m_list->GetItemRect(row, rect));
        return rect;
    }
    long SelectedRow() const { return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

    wxFrame* m_frame;
    FileListView* m_list;
    std::optional<FileListView::CellEdit> m_opened;
};

} // namespace

TEST_F(FileListViewTest, HitTestFindsTheRowAndTheColumnUnderAPoint)
{
    const wxRect row1 = RowRect(1);
    const int y = row1.y + row1.height / 2;
    struct Case {
        int x;
        long row;
        int column;
    };
    // With row1.x at 0 the points are 5, 100, 101 and 219: both sides of the column border, then
    // the last pixels of the second column.
    const Case cases[] = {
        {row1.x + 5, 1, 0},
        {row1.x + NameWidth, 1, 0}, // a shared edge belongs to the left column
        {row1.x + NameWidth + 1, 1, 1},
        {row1.x + NameWidth + PresetWidth - 1, 1, 1},
    };
    for (const Case& c : cases) {
        int column = -1;
        EXPECT_EQ(m_list->HitTestCell(wxPoint(c.x, y), column), c.row) << c.x;
        EXPECT_EQ(column, c.column) << c.x;
    }
    // The start value 7 is no answer the list could give, so the -1 checked below proves that a
    // miss overwrites it.
    int column = 7;
    EXPECT_EQ(m_list->HitTestCell(wxPoint(row1.x + 5, RowRect(2).GetBottom() + 20), column), -1);
    EXPECT_EQ(column, -1);
}

TEST_F(FileListViewTest, AClickInThePresetColumnOpensTheEditorOverTheCell)
{
    // The other rows hold "Web", which is choice 0; "Phone" is choice 1, so startIndex shows that
    // the clicked row's own text was looked up.
    m_list->SetItem(2, 1, "Phone");
    const wxRect row2 = RowRect(2);
    m_list->OnCellClick(wxPoint(row2.x + NameWidth + 20, row2.y + 2));
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->row, 2);
    EXPECT_EQ(m_opened->column, 1);
    EXPECT_EQ(m_opened->startIndex, 1); // the editor starts at the cell's own choice
    EXPECT_EQ(m_opened->choices, m_list->Choices());
    // The editor is inset 4 pixels from the column's left edge and is 120 - 3 = 117 wide.
    EXPECT_EQ(m_opened->rect.x, row2.x + NameWidth + 4);
    EXPECT_EQ(m_opened->rect.width, PresetWidth - 3);
    EXPECT_EQ(m_opened->rect.height, row2.height * 4); // room for the three choices

    // A click on the name only selects the row.
    m_opened.reset();
    const wxRect row0 = RowRect(0);
    m_list->OnCellClick(wxPoint(row0.x + 5, row0.y + 2));
    EXPECT_FALSE(m_opened.has_value());
    EXPECT_EQ(SelectedRow(), 0);

    // No editor for a missing or too narrow column.
    EXPECT_FALSE(m_list->EditCell(0, 2, m_list->Choices(), 0));
    // Column 2 does not exist; column 1 does, but 5 pixels leave no room for an editor.
    m_list->SetColumnWidth(1, 5);
    EXPECT_FALSE(m_list->EditCell(0, 1, m_list->Choices(), 0));
    EXPECT_FALSE(m_opened.has_value());
}

TEST_F(FileListViewTest, ARealMouseClickReachesTheCell)
{
    // The display maps the window in its own time, and a click that arrives before the
    // window is there is lost: wait until it is shown, and click again while nothing
    // opened.
    for (int i = 0; i < 200 && !m_list->IsShownOnScreen(); ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    wxUIActionSimulator mouse;
    // Up to five clicks, each given about a second (200 waits of 5 ms) to open the editor. The
    // row's rectangle is read again each time in case the layout has changed.
    for (int attempt = 0; attempt < 5 && !m_opened; ++attempt) {
        const wxRect row1 = RowRect(1);
        mouse.MouseMove(m_list->ClientToScreen(wxPoint(row1.x + NameWidth + 30, row1.y + row1.height / 2)));
        mouse.MouseClick();
        for (int i = 0; i < 200 && !m_opened; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->row, 1);
    EXPECT_EQ(m_opened->column, 1);
}

TEST_F(FileListViewTest, AnEndedEditTellsTheParentAndKeepsTheCellWhenCancelled)
{
    struct Told {
        long row;
        int column;
        wxString text;
        bool cancelled;
    };
    std::optional<Told> told;
    // Bound to the frame, not the list: the event must travel up from the list to its parent to be
    // seen here.
    m_frame->Bind(wxEVT_LIST_END_LABEL_EDIT, [&](wxListEvent& event) {
        told = Told{event.GetIndex(), event.GetColumn(), event.GetLabel(), event.IsEditCancelled()};
    });

    m_list->EndCellEdit(1, 1, "Phone");
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->row, 1);
    EXPECT_EQ(told->column, 1);
    EXPECT_EQ(told->text, "Phone");
    EXPECT_FALSE(told->cancelled);
    EXPECT_EQ(m_list->GetItemText(1, 1), "Phone");

    told.reset();
    // Empty text means cancelled, so the cell keeps the "Phone" from the first edit and the parent
    // is still told.
    m_list->EndCellEdit(1, 1, wxString()); // Escape
    ASSERT_TRUE(told.has_value());
    EXPECT_TRUE(told->cancelled);
    EXPECT_EQ(m_list->GetItemText(1, 1), "Phone");
}
