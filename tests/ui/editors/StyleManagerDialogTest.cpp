// The style manager in a real window, driven with real input: a style added from a
// picture the user chooses, named and given margins (a margin past the picture is
// corrected with a hint) or dragged on the preview, a row left with a bad name taken
// back, styles in use kept from deletion, and OK handing the list back.
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/assets/StyleFiles.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "tests/support/PathText.h"
#include "tests/support/ScopedDataHome.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/editors/StyleManagerDialog.h"
#include "ui/editors/StyleMarginPreview.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

using namespace std::chrono_literals;
namespace ManagerControl = StyleManagerControl;

// The dialog works on m_entries itself, so tests fill the list before opening it and read the
// results from the same list. Files are made under a temporary folder that belongs to the test.
class StyleManagerDialogTest : public WxServicesTest {
protected:
    StyleManagerDialogTest()
    {
        // Image handlers are shared by the whole process, so they are added only when no earlier
        // test has done so. MakePicture() needs the PNG one to save its files.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
    }
    ~StyleManagerDialogTest() override
    {
        HideHintWindow();
        if (m_dialog)
            m_dialog->Destroy();
        // Destroy() only schedules the deletion. Processing the pending events carries it out
        // while m_entries, which the dialog uses, still exists.
        wxTheApp->ProcessPendingEvents();
    }

    // A picture of width by height, in the user's picture folder unless another is given.
    wxString MakePicture(const char* name, int width, int height, const std::filesystem::path& folder = {})
    {
        // Only the size matters to the tests, since it sets the limits for margins and marker; the
        // colour is a plain fill.
        const std::filesystem::path path = (folder.empty() ? m_dir / "Pictures" : folder) / name;
        std::filesystem::create_directories(path.parent_path());
        wxImage picture(width, height);
        picture.SetRGB(wxRect(0, 0, width, height), 40, 90, 200);
        // A function that returns a value cannot use ASSERT, so a failed save is recorded and the
        // path is still returned.
        EXPECT_TRUE(picture.SaveFile(PathText(path), wxBITMAP_TYPE_PNG));
        return PathText(path);
    }

    // A stored user style of a picture.
    StyleEditEntry StoredEntry(const char* name, const wxString& displayName)
    {
        StyleEditEntry entry;
        entry.existing = true;
        // The picture is really written to the user's style folder, 60 by 30, and key and
        // imagePath both name it. A picture just added differs: its imagePath is the chosen file
        // and its key the place in the style folder.
        entry.record.key = MakePicture(name, 60, 30, UserStyleFolder().utf8_string());
        entry.record.displayName = displayName;
        entry.imagePath = entry.record.key;
        entry.definitionPath = StyleDefinitionPath(entry.record.key);
        return entry;
    }

    // Shows the dialog without a modal loop, so the test body keeps control and can click and
    // check in turn. Fill m_entries and queue any prompt answers that are needed first.
    StyleManagerDialog& Open(std::vector<wxString> keysInUse = {})
    {
        m_dialog = new StyleManagerDialog(nullptr, m_entries, std::move(keysInUse));
        m_dialog->Show();
        RunLoopUntil([&] { return m_dialog->IsShownOnScreen(); });
        return *m_dialog;
    }

    // Looks the control up by id and checks its type too: an id that belongs to another kind of
    // window gives null and is reported.
    template <typename Window>
    Window& Find(int id)
    {
        auto* window = dynamic_cast<Window*>(m_dialog->FindWindow(id));
        EXPECT_NE(window, nullptr) << id;
        return *window;
    }

    // Takes a screen position. The pause between move and click lets the window under the pointer
    // notice it before the button goes down.
    void ClickAt(wxPoint point)
    {
        m_dialog->Raise();
        m_simulator.MouseMove(point);
        PumpFor(100ms);
        m_simulator.MouseClick();
        PumpFor(150ms);
    }
    void Click(wxWindow& window) { ClickAt(window.GetScreenRect().GetPosition() + window.GetSize() / 2); }
    // GetItemRect() answers in the list's client coordinates, hence the conversion. The click
    // lands 12 pixels inside the row and halfway down it.
    void ClickRow(wxListCtrl& list, int row)
    {
        wxRect rect;
        ASSERT_TRUE(list.GetItemRect(row, rect));
        ClickAt(list.ClientToScreen(rect.GetPosition() + wxPoint(12, rect.height / 2)));
    }
    // Clicks into edit, selects what it holds and types text; the focus stays there.
    void TypeInto(wxTextCtrl& edit, const char* text)
    {
        Click(edit);
        RunLoopUntil([&] { return wxWindow::FindFocus() == &edit; });
        // Selecting everything first makes the typed text replace the old value: "12" typed over
        // "79" gives "12", not "7912".
        m_simulator.Char('a', wxMOD_CONTROL);
        PumpFor(50ms);
        m_simulator.Text(text);
        PumpFor(150ms);
    }
    // Takes the focus out of the field, which is when the tests expect a margin or marker value to
    // be corrected.
    void PressTab()
    {
        m_simulator.Char(WXK_TAB);
        PumpFor(200ms);
    }

    // Must stay declared before m_dataHome, whose initialiser uses it; it is then also destroyed
    // after it.
    TempDir m_dir;
    ScopedDataHome m_dataHome{m_dir / "data"};
    std::vector<StyleEditEntry> m_entries;
    StyleManagerDialog* m_dialog = nullptr;
    wxUIActionSimulator m_simulator;
};

} // namespace

TEST_F(StyleManagerDialogTest, APictureBecomesANamedStyleWithCorrectedMargins)
{
    const wxString chosen = MakePicture("frame.png", 80, 40);
    // The answer has to be queued before the click that asks for a file.
    m_prompt.QueueFile(chosen);
    StyleManagerDialog& dialog = Open();
    auto& list = Find<wxListCtrl>(ManagerControl::kList);
    EXPECT_FALSE(Find<wxTextCtrl>(ManagerControl::kName).IsEnabled()) << "nothing to edit without a style";
    ExpectNothingClippedOrOverlapping(dialog, "style manager");

    Click(Find<wxButton>(ManagerControl::kAddPicture));
    ASSERT_TRUE(RunLoopUntil([&] { return list.GetItemCount() == 1; }));
    EXPECT_EQ(dialog.SelectedRow(), 0);
    EXPECT_EQ(Find<wxTextCtrl>(ManagerControl::kPicturePath).GetValue(), chosen);
    EXPECT_EQ(Find<wxTextCtrl>(ManagerControl::kName).GetValue(), LoadResourceString(EditorString::kNewStyleName));

    TypeInto(Find<wxTextCtrl>(ManagerControl::kName), "Frame");
    auto& left = Find<wxTextCtrl>(ManagerControl::kMarginLeft);
    // The picture is 80 wide and the right margin is still unset, so the largest left margin is 80
    // - 0 - 1 = 79.
    TypeInto(left, "80");
    PressTab();
    EXPECT_EQ(left.GetValue(), "79") << "a margin as wide as the picture leaves it no middle";
    EXPECT_TRUE(GetHintWindow().IsShown());
    HideHintWindow();
    TypeInto(left, "12");
    // 12 and 70 together exceed the width of 80, so the margin being edited gives way and the
    // other keeps its 12.
    TypeInto(Find<wxTextCtrl>(ManagerControl::kMarginRight), "70");
    PressTab();
    EXPECT_EQ(Find<wxTextCtrl>(ManagerControl::kMarginRight).GetValue(), "67") << "80 - left 12 - 1";
    HideHintWindow();
    // 9 fits easily into the height of 40, so it is kept as typed.
    TypeInto(Find<wxTextCtrl>(ManagerControl::kMarginBottom), "9");
    PressTab();

    // A second copy of the same picture gets numbered files; adding it commits the first.
    m_prompt.QueueFile(chosen);
    Click(Find<wxButton>(ManagerControl::kAddPicture));
    ASSERT_TRUE(RunLoopUntil([&] { return list.GetItemCount() == 2; }));
    ASSERT_EQ(m_entries.size(), 2u);
    // This reference is taken only after the second style was added, since a growing vector may
    // move its elements.
    const OverlayObjectRecord& first = m_entries[0].record;
    EXPECT_EQ(first.displayName, wxT("Frame"));
    EXPECT_EQ(first.sliceLeft, 12);
    EXPECT_EQ(first.sliceRight, 67);
    EXPECT_EQ(first.sliceBottom, 9);
    EXPECT_EQ(first.key, UserStyleFolder() + wxT("frame.png"));
    // Both entries come from one chosen file, so the key has to tell them apart; imagePath still
    // names the original.
    EXPECT_EQ(m_entries[1].record.key, UserStyleFolder() + wxT("frame (1).png"));
    EXPECT_EQ(m_entries[1].imagePath, chosen);
    EXPECT_EQ(list.GetItemText(0), wxT("Frame"));
    EXPECT_TRUE(m_prompt.Questions().empty());
    SaveWindowPicture(dialog, "style-manager");
    // The smallest size the dialog allows is where clipped or overlapping controls would show
    // first.
    dialog.SetSize(dialog.GetMinSize());
    PumpFor(200ms);
    ExpectNothingClippedOrOverlapping(dialog, "style manager at its smallest");
    SaveWindowPicture(dialog, "style-manager-small");
}

TEST_F(StyleManagerDialogTest, ARowLeftWithABadNameIsSelectedAgain)
{
    m_entries = {StoredEntry("a.png", wxT("Alpha")), StoredEntry("b.png", wxT("Beta"))};
    StyleManagerDialog& dialog = Open();
    auto& list = Find<wxListCtrl>(ManagerControl::kList);
    ASSERT_EQ(dialog.SelectedRow(), 0);
    // A single space counts as an empty name.
    TypeInto(Find<wxTextCtrl>(ManagerControl::kName), " ");
    ClickRow(list, 1);
    // Waits for both conditions, because row 0 can read as selected while the move to another row
    // is still pending.
    ASSERT_TRUE(RunLoopUntil([&] { return !dialog.HasPendingRow() && dialog.SelectedRow() == 0; }));
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_EQ(m_prompt.QuestionTexts()[0], LoadResourceString(EditorString::kStyleNameEmpty));
    // The refused name must not reach the entry, and a refused edit must not mark it as modified.
    EXPECT_EQ(m_entries[0].record.displayName, wxT("Alpha"));
    EXPECT_FALSE(m_entries[0].modified);

    TypeInto(Find<wxTextCtrl>(ManagerControl::kName), "Gamma");
    // The same click as before now succeeds: leaving the row commits "Gamma", and the name field
    // then shows the new row's "Beta".
    ClickRow(list, 1);
    ASSERT_TRUE(RunLoopUntil([&] { return dialog.SelectedRow() == 1; }));
    EXPECT_EQ(m_entries[0].record.displayName, wxT("Gamma"));
    EXPECT_TRUE(m_entries[0].modified);
    EXPECT_EQ(Find<wxTextCtrl>(ManagerControl::kName).GetValue(), wxT("Beta"));
}

TEST_F(StyleManagerDialogTest, StylesThatObjectsUseAreNotDeleted)
{
    // Three styles allow one refusal and one deletion in the same list. The key in use lies in
    // another folder than the stored style, so only the file name b.png can match.
    m_entries = {StoredEntry("a.png", wxT("Alpha")), StoredEntry("b.png", wxT("Beta")),
                 StoredEntry("c.png", wxT("Gamma"))};
    // An object of a project made elsewhere uses the second style by its picture name.
    StyleManagerDialog& dialog = Open({wxT("/home/other/.local/share/framewright/styles/b.png")});
    auto& list = Find<wxListCtrl>(ManagerControl::kList);
    auto& remove = Find<wxButton>(ManagerControl::kDelete);

    ClickRow(list, 1);
    ASSERT_TRUE(RunLoopUntil([&] { return dialog.SelectedRow() == 1; }));
    Click(remove);
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_EQ(m_prompt.QuestionTexts()[0], LoadResourceString(EditorString::kStyleInUse));
    EXPECT_EQ(list.GetItemCount(), 3);
    // A refused deletion leaves both the row and the flag alone.
    EXPECT_FALSE(m_entries[1].record.removeFlag);

    ClickRow(list, 2);
    ASSERT_TRUE(RunLoopUntil([&] { return dialog.SelectedRow() == 2; }));
    Click(remove);
    ASSERT_TRUE(RunLoopUntil([&] { return list.GetItemCount() == 2; }));
    // Deleting removes the row but keeps the entry in m_entries with its flag set: two rows now
    // stand against three entries. Row and entry numbers therefore need not agree after a
    // deletion; they still do here because the last row went.
    EXPECT_TRUE(m_entries[2].record.removeFlag);
    EXPECT_TRUE(m_entries[2].modified);
    EXPECT_EQ(dialog.SelectedRow(), 1) << "the row before the deleted last one";
    EXPECT_EQ(Find<wxTextCtrl>(ManagerControl::kName).GetValue(), wxT("Beta"));
}

TEST_F(StyleManagerDialogTest, OkTakesTheSelectedStylesFieldsAndTheMarker)
{
    m_entries = {StoredEntry("a.png", wxT("Alpha"))};
    m_dialog = new StyleManagerDialog(nullptr, m_entries, {});
    int result = 0;
    // ShowModal() does not return until the dialog ends, so the steps are queued beforehand and
    // run by the modal loop. The captured locals stay valid because the test waits in ShowModal()
    // meanwhile. Open() is not used, as it would show the dialog without that loop.
    wxTheApp->CallAfter([&] {
        RunLoopUntil([&] { return m_dialog->IsShownOnScreen(); });
        auto& markerX = Find<wxTextCtrl>(ManagerControl::kMarkerX);
        EXPECT_FALSE(markerX.IsEnabled());
        Click(Find<wxCheckBox>(ManagerControl::kMarkerOn));
        RunLoopUntil([&] { return markerX.IsEnabled(); });
        // Columns run from 0 to 59 in a picture 60 wide, so 60 is one too far.
        TypeInto(markerX, "60");
        PressTab();
        EXPECT_EQ(markerX.GetValue(), "59") << "the marker lies inside the 60-pixel picture";
        HideHintWindow();
        // No Tab follows, so the 7 has to be taken over by the click on OK.
        TypeInto(Find<wxTextCtrl>(ManagerControl::kMarkerY), "7");
        Click(*m_dialog->FindWindow(wxID_OK));
        if (m_dialog->IsModal()) // the click went astray: end rather than wait
            m_dialog->EndModal(wxID_CANCEL);
    });
    result = m_dialog->ShowModal();
    // If the click on OK missed, the fallback above ended the dialog with wxID_CANCEL, and the
    // test fails here instead of hanging.
    EXPECT_EQ(result, wxID_OK);
    const OverlayObjectRecord& record = m_entries[0].record;
    EXPECT_EQ(record.markerOn, 1);
    EXPECT_EQ(record.markerX, 59);
    EXPECT_EQ(record.markerY, 7);
    EXPECT_TRUE(m_entries[0].modified);
}

TEST_F(StyleManagerDialogTest, MarginsAndTheMarkerAreSetByDraggingTheirLines)
{
    m_entries = {StoredEntry("a.png", wxT("Alpha"))}; // 60 x 30, shown at its own size
    StyleManagerDialog& dialog = Open();
    ASSERT_EQ(dialog.SelectedRow(), 0);
    auto& preview = Find<StyleMarginPreview>(ManagerControl::kPreview);
    double scale = 0.0;
    const wxRect drawn = preview.PictureRect(&scale);
    ASSERT_EQ(drawn.GetSize(), wxSize(60, 30));
    // At scale 1 a drag of 15 pixels is a margin of 15, which the numbers below rely on.
    ASSERT_EQ(scale, 1.0);
    // The marker's fields are off until this box is ticked, and the last two cases drag the
    // marker's lines.
    Click(Find<wxCheckBox>(ManagerControl::kMarkerOn));
    ASSERT_TRUE(RunLoopUntil([&] { return Find<wxTextCtrl>(ManagerControl::kMarkerX).IsEnabled(); }));

    struct Case {
        StyleField field;
        // Negative means left or up. Right and bottom margins are counted from the far edge, so a
        // negative drag makes them larger.
        int by; // pixels along the line's axis
        int edit;
        const char* shown;
    };
    // Each line is taken away from the others' reach; one dragged past its opposite or
    // out of the picture stops at the last place the manager accepts.
    const Case cases[] = {
        {StyleField::Left, 15, ManagerControl::kMarginLeft, "15"},
        {StyleField::Right, -80, ManagerControl::kMarginRight, "44"},
        {StyleField::Top, 6, ManagerControl::kMarginTop, "6"},
        {StyleField::Bottom, -10, ManagerControl::kMarginBottom, "10"},
        {StyleField::MarkerX, 40, ManagerControl::kMarkerX, "40"},
        {StyleField::MarkerY, 60, ManagerControl::kMarkerY, "29"},
    };
    // The order matters, as each drag starts from what the earlier ones left. With left at 15,
    // dragging the right line by -80 stops at 60 - 15 - 1 = 44. The marker's row stops at 29, the
    // last one in a picture 30 high.
    for (const Case& c : cases) {
        // True for upright lines, which move sideways; the others move up and down.
        const bool across = c.field == StyleField::Left || c.field == StyleField::Right || c.field == StyleField::MarkerX;
        const int line = preview.LinePosition(c.field);
        // Grabs the line at a point clear of those that cross it. For the last case the upright
        // lines stand at 15, 16 and 40 from the picture's left edge, so a grab at 30 is 10 pixels
        // from the nearest.
        const wxPoint from = across ? wxPoint(line, drawn.y + 12) : wxPoint(drawn.x + 30, line);
        const wxPoint to = from + (across ? wxPoint(c.by, 0) : wxPoint(0, c.by));
        dialog.Raise();
        DragPointer(m_simulator, preview.ClientToScreen(from), preview.ClientToScreen(to));
        PumpFor(150ms);
        EXPECT_EQ(Find<wxTextCtrl>(c.edit).GetValue(), c.shown) << c.shown;
    }
    SaveWindowPicture(dialog, "style-manager-dragged");
    // The drags are checked in the fields first; committing the row then writes them to the entry
    // without closing the dialog.
    ASSERT_TRUE(dialog.CommitRow(0));
    const OverlayObjectRecord& record = m_entries[0].record;
    EXPECT_EQ(record.sliceLeft, 15);
    EXPECT_EQ(record.sliceRight, 44);
    EXPECT_EQ(record.sliceTop, 6);
    EXPECT_EQ(record.sliceBottom, 10);
    EXPECT_EQ(record.markerX, 40);
    EXPECT_EQ(record.markerY, 29);
    EXPECT_TRUE(m_entries[0].modified);
}
