/*
 * Shows the transition gallery in a real frame and checks its contents, keyboard, mouse, drag data
 * and layout. The tests open a pane through the fixture, act on the gallery inside it by simulated
 * input or direct calls, and compare what a recording listener heard with the gallery's own items.
 * Listeners are told a transition's internal name, while the list shows and sorts by its display
 * name. Simulated keys reach whichever window has the focus, so tests focus the gallery before
 * pressing any.
 */
#include "model/items/TransitionTypeTable.h"
#include "platform/files/UserFolders.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/hosts/TransitionPaneListener.h"
#include "ui/timeline/TransitionGallery.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

#include <filesystem>

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

// Keeps names in the order they arrive, so a test can tell one notice from several and look at the
// latest. The position of a context menu is dropped.
class RecordingListener : public TransitionPaneListener {
public:
    void OnTransitionSelected(const wxString& name) override { selected.push_back(name); }
    void OnTransitionActivated(const wxString& name) override { activated.push_back(name); }
    void OnCtrlEnterCommand() override { ++ctrlEnters; }
    void OnTransitionContextMenu(int, int, const wxString& name) override { menus.push_back(name); }

    std::vector<wxString> selected, activated, menus;
    int ctrlEnters = 0;
};

class TransitionGalleryTest : public WxServicesTest {
protected:
    ~TransitionGalleryTest() override { m_frame->Destroy(); }

    // The frame owns the pane, so the returned reference stays valid until the frame is destroyed.
    // The listener is attached before the window appears, so it also hears of anything reported
    // while the pane is being shown.
    TransitionGalleryPane& ShowPane(const wxString& pictureFolder = wxString())
    {
        auto* pane = new TransitionGalleryPane(m_frame, pictureFolder);
        pane->SetListener(&m_listener);
        m_frame->SetSize(40, 40, 700, 500);
        m_frame->Show();
        RunLoopUntil([&] { return pane->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(100));
        return *pane;
    }

    // The pause lets the key event be delivered, so callers can check the outcome directly after
    // the call.
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        m_simulator.Char(key, modifiers);
        PumpFor(std::chrono::milliseconds(100));
    }

    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "gallery");
    wxUIActionSimulator m_simulator;
    RecordingListener m_listener;
};

} // namespace

TEST_F(TransitionGalleryTest, ShowsEveryTypeInDisplayNameOrderAndEnterAppliesTheSelection)
{
    TransitionGalleryPane& pane = ShowPane();
    TransitionGallery& gallery = pane.GetGallery();
    EXPECT_FALSE(gallery.IsFilling());
    // Asserted instead of expected, since the lines below index into the list.
    ASSERT_EQ(gallery.GetItemCount(), TransitionTypeCount);
    // The comparison is strict, so two display names that differ only in case would fail as well
    // as a wrong order.
    for (long index = 1; index < gallery.GetItemCount(); ++index)
        EXPECT_LT(gallery.ItemAt(index - 1)->displayName.CmpNoCase(gallery.ItemAt(index)->displayName), 0);
    EXPECT_EQ(gallery.GetItemText(0), gallery.ItemAt(0)->displayName);

    // Selecting the first entry from code is reported to the listener just like a selection by the
    // user.
    pane.ShowFirstTransition();
    ASSERT_FALSE(m_listener.selected.empty());
    EXPECT_EQ(m_listener.selected.back(), gallery.ItemAt(0)->name);

    gallery.SetFocus();
    Press(WXK_RETURN);
    ASSERT_EQ(m_listener.activated.size(), 1u);
    EXPECT_EQ(m_listener.activated[0], gallery.ItemAt(0)->name);
    // With Ctrl held, Enter goes to a callback of its own, and the count of activated transitions
    // has to stay at 1.
    Press(WXK_RETURN, wxMOD_CONTROL);
    EXPECT_EQ(m_listener.ctrlEnters, 1);
    EXPECT_EQ(m_listener.activated.size(), 1u);

    // Tab moves the focus to the header strip and back.
    Press(WXK_TAB);
    // The first Tab leaves the gallery and the second returns to it, so the two together form a
    // closed cycle.
    EXPECT_EQ(wxWindow::FindFocus(), &pane.GetHeader());
    Press(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), &gallery);
}

TEST_F(TransitionGalleryTest, ADoubleClickAppliesTheClickedTransition)
{
    TransitionGallery& gallery = ShowPane().GetGallery();
    wxRect rect;
    ASSERT_TRUE(gallery.GetItemRect(2, rect, wxLIST_RECT_ICON));
    m_frame->Raise();
    // The rectangle is in client coordinates. Its position plus half its size gives the centre of
    // the icon, which is then converted for the simulator.
    m_simulator.MouseMove(gallery.ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseDblClick();
    RunLoopUntil([&] { return !m_listener.activated.empty(); });
    ASSERT_EQ(m_listener.activated.size(), 1u);
    EXPECT_EQ(m_listener.activated[0], gallery.ItemAt(2)->name);
    ASSERT_FALSE(m_listener.selected.empty());
    // The double click also selects, so the latest selection and the activation name the same
    // entry.
    EXPECT_EQ(m_listener.selected.back(), gallery.ItemAt(2)->name);
}

TEST_F(TransitionGalleryTest, MissingPicturesLeaveTheirRowsOutAndNothingSelectedAppliesNothing)
{
    TempDir pictures;
    const std::filesystem::path shipped = GetShippedDataFolder().ToStdString();
    for (const char* file : {"transitions/fade.png", "transitions/iris-box.png", "transitions/zoom-in.png"}) {
        // The folder is made on the first pass; later passes find it in place, which
        // create_directories doesn't treat as an error.
        std::filesystem::create_directories((pictures / file).parent_path());
        std::filesystem::copy_file(shipped / file, pictures / file);
    }
    // This file exists but can't be read as an image. Its entry has to be missing just like those
    // without a file, so four files give three rows.
    pictures.MakeFile("transitions/cross-fade.png", "not a picture");

    // The slash is appended here because the temporary path comes without one.
    TransitionGalleryPane& pane = ShowPane(wxString(pictures.Path().string()) + "/");
    TransitionGallery& gallery = pane.GetGallery();
    ASSERT_EQ(gallery.GetItemCount(), 3);
    EXPECT_EQ(gallery.ItemAt(0)->name, "Fade");
    EXPECT_EQ(gallery.ItemAt(1)->name, "IrisBox");
    EXPECT_EQ(gallery.ItemAt(2)->name, "ZoomIn");

    gallery.SetFocus();
    // The gallery has the focus but no selection, so Enter reaches it and must still activate
    // nothing.
    Press(WXK_RETURN);
    EXPECT_TRUE(m_listener.activated.empty());
    EXPECT_EQ(gallery.MakeDragData(), nullptr); // no drag without a selection
}

TEST_F(TransitionGalleryTest, TheDragOfTheSelectionCarriesItsName)
{
    TransitionGallery& gallery = ShowPane().GetGallery();
    // The selection is set through the list control itself, so the drag is tested without needing
    // a mouse.
    gallery.SetItemState(4, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const std::unique_ptr<wxDataObject> data = gallery.MakeDragData();
    ASSERT_NE(data, nullptr);
    const wxDataFormat format(TransitionDragData::kFormatName);
    ASSERT_TRUE(data->IsSupported(format));
    // The data object states its size first, and the buffer is made exactly that long before it is
    // filled.
    std::vector<uint8_t> bytes(data->GetDataSize(format));
    ASSERT_TRUE(data->GetDataHere(format, bytes.data()));
    wxString name;
    // Decode returns the transition type and also fills in name, which the next check reads, so
    // this call has to come first.
    EXPECT_EQ(TransitionDragData::Decode(bytes, &name), FindTransitionType(gallery.ItemAt(4)->name));
    EXPECT_EQ(name, gallery.ItemAt(4)->name);
}

TEST_F(TransitionGalleryTest, ANarrowGalleryScrollsWholeRowsAndCutsNone)
{
    TransitionGalleryPane& pane = ShowPane();
    // Resizing after the pane is shown makes the gallery arrange its rows anew, at a width that
    // leaves room for a single column.
    m_frame->SetClientSize(170, 400);
    PumpFor(std::chrono::milliseconds(200));
    TransitionGallery& gallery = pane.GetGallery();
    // One under the other, each as wide as the list shows.
    for (long index = 1; index < 4; ++index) {
        wxRect above, row;
        ASSERT_TRUE(gallery.GetItemRect(index - 1, above));
        ASSERT_TRUE(gallery.GetItemRect(index, row));
        EXPECT_EQ(row.x, above.x);
        EXPECT_GE(row.y, above.GetBottom());
        // One pixel of tolerance is left at the right edge, and below at the bottom edge too.
        EXPECT_LE(row.GetRight(), gallery.GetClientSize().x + 1);
    }
    // The last row lies below the visible part: the list scrolls to it.
    wxRect last;
    ASSERT_TRUE(gallery.GetItemRect(gallery.GetItemCount() - 1, last));
    EXPECT_GT(last.y, gallery.GetClientSize().y);
    gallery.EnsureVisible(gallery.GetItemCount() - 1);
    PumpFor(std::chrono::milliseconds(100));
    // Item rectangles are relative to the visible part, so the one read before scrolling is stale
    // and has to be asked for again.
    ASSERT_TRUE(gallery.GetItemRect(gallery.GetItemCount() - 1, last));
    EXPECT_LE(last.GetBottom(), gallery.GetClientSize().y + 1);
}
