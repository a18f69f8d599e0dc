// A demo window holding every reusable control, driven by real mouse and keyboard
// events; each test reads the control's values back.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "WxTestSupport.h"
#include "ui/toolkit/BitmapSlider.h"
#include "ui/toolkit/CheckTreeListBox.h"
#include "ui/toolkit/ColourControlBase.h"
#include "ui/toolkit/ColourSwatchButton.h"
#include "ui/toolkit/FontPickerCombo.h"
#include "ui/toolkit/FontSizeCombo.h"
#include "ui/toolkit/IconComboBox.h"
#include "ui/toolkit/NumberEntryDialog.h"
#include "ui/toolkit/OptionsPage3060Dialog.h"
#include "ui/toolkit/PicturePreview.h"
#include "ui/toolkit/SizePresetDialog.h"
#include "ui/toolkit/SortedListDialog.h"
#include "ui/toolkit/TrackerDialog.h"
#include "ui/toolkit/core/ToolkitIds.h"
#include "ui/toolkit/core/FontSizeText.h"

namespace {

using namespace std::chrono_literals;

class ControlsDemoTest : public ::testing::Test {
protected:
    ControlsDemoTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(20, 20), wxSize(900, 700));
        m_panel = new wxPanel(m_frame);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_panel->SetSizer(m_sizer);
        SetUserPrompt(&m_prompt);
    }
    ~ControlsDemoTest() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        SetUserPrompt(nullptr);
    }

    // Adds a control to the window.
    template <typename Control>
    Control* Add(Control* control)
    {
        m_sizer->Add(control, 0, wxALL, 5);
        return control;
    }

    void ShowAndWait()
    {
        m_panel->Layout();
        m_frame->Show();
        m_frame->Raise();
        RunLoopUntil([&] { return m_frame->IsShownOnScreen(); });
        PumpFor(100ms); // let the display map and settle
    }

    void ClickAt(wxWindow* window, const wxPoint& clientPoint)
    {
        m_input.MouseMove(window->ClientToScreen(clientPoint));
        PumpFor(20ms);
        m_input.MouseClick();
        PumpFor(50ms);
    }

    // Shows a dialog without its modal loop and waits until it is on screen.
    void ShowDialog(wxDialog* dialog)
    {
        dialog->Show();
        dialog->Raise();
        RunLoopUntil([&] { return dialog->IsShownOnScreen(); });
        PumpFor(100ms);
    }

    void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        m_input.Char(keyCode, modifiers);
        PumpFor(50ms);
    }

    void Type(const char* text)
    {
        m_input.Text(text);
        PumpFor(50ms);
    }

    wxFrame* m_frame;
    wxPanel* m_panel;
    wxBoxSizer* m_sizer;
    wxUIActionSimulator m_input;
    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(ControlsDemoTest, CheckTreeTogglesIndentsAndRenamesWithMouseAndKeys)
{
    auto* tree = Add(new CheckTreeListBox(m_panel, wxID_ANY, CheckStyle::AutoTwoState, wxDefaultPosition,
                                          wxSize(300, 150)));
    for (const char* label : {"Output", "Video", "Audio", "Captions"})
        tree->Append(label);
    int checkChanges = 0;
    std::optional<int> levelChanged;
    std::optional<wxString> edited;
    m_frame->Bind(EVT_CHECKTREE_CHECK_CHANGED, [&](wxCommandEvent&) { ++checkChanges; });
    m_frame->Bind(EVT_CHECKTREE_LEVEL_CHANGED, [&](wxCommandEvent& e) { levelChanged = e.GetInt(); });
    m_frame->Bind(EVT_CHECKTREE_LABEL_EDITED, [&](wxCommandEvent& e) { edited = e.GetString(); });
    ShowAndWait();

    const auto rowPoint = [&](int row, bool onBox) {
        const wxRect rect = tree->GetItemRect(static_cast<size_t>(row));
        const int x = tree->GetLevel(row) * CheckTreeItems::IndentPerLevel + (onBox ? 6 : 80);
        return wxPoint(x, rect.y + rect.height / 2);
    };
    ClickAt(tree, rowPoint(1, true));
    ASSERT_TRUE(RunLoopUntil([&] { return checkChanges == 1; }));
    EXPECT_EQ(tree->GetCheck(1), Checked);

    ClickAt(tree, rowPoint(2, false)); // selects without toggling
    EXPECT_EQ(tree->GetSelection(), 2);
    EXPECT_EQ(tree->GetCheck(2), Unchecked);
    Key(WXK_RIGHT);
    ASSERT_TRUE(RunLoopUntil([&] { return levelChanged.has_value(); }));
    EXPECT_EQ(*levelChanged, 2);
    EXPECT_EQ(tree->GetLevel(2), 1);
    EXPECT_FALSE(tree->HasNoChildren(1)); // Video is a parent now: locked
    EXPECT_EQ(tree->GetSelection(), 2);   // the arrow did not move the selection

    ClickAt(tree, rowPoint(1, true)); // a locked box does not toggle
    EXPECT_EQ(tree->GetCheck(1), Checked);
    EXPECT_EQ(checkChanges, 1);

    ClickAt(tree, rowPoint(3, false));
    Key(WXK_SPACE);
    ASSERT_TRUE(RunLoopUntil([&] { return checkChanges == 2; }));
    EXPECT_EQ(tree->GetCheck(3), Checked);

    Key(WXK_F2);
    Key('A', wxMOD_CONTROL);
    Type("Subtitles");
    Key(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return edited.has_value(); }));
    EXPECT_EQ(*edited, "Subtitles");
    EXPECT_EQ(tree->GetItemLabel(3), "Captions"); // the parent renames

    // A double click on a row's text opens the editor on that row.
    const auto openEditor = [&] {
        for (wxWindow* child : tree->GetChildren())
            if (dynamic_cast<ListItemEditor*>(child) && child->IsShown())
                return true;
        return false;
    };
    PumpFor(100ms);
    m_input.MouseMove(tree->ClientToScreen(rowPoint(0, false)));
    PumpFor(25ms);
    m_input.MouseDblClick();
    ASSERT_TRUE(RunLoopUntil(openEditor));
    EXPECT_EQ(tree->GetSelection(), 0);
    Key(WXK_ESCAPE);
    EXPECT_TRUE(RunLoopUntil([&] { return !openEditor(); }));
}

TEST_F(ControlsDemoTest, ListItemEditorCommitsOnEnterAndCancelsOnEsc)
{
    auto* list = Add(new CheckTreeListBox(m_panel, wxID_ANY, CheckStyle::AutoTwoState, wxDefaultPosition,
                                          wxSize(300, 100)));
    list->Append("First");
    list->Append("Second");
    ShowAndWait();

    EXPECT_FALSE((new ListItemEditor(list, list, true))->BeginEdit(2)); // deletes itself

    ASSERT_TRUE((new ListItemEditor(list, list, true))->BeginEdit(1));
    PumpFor(50ms);
    Type("Renamed");
    Key(WXK_ESCAPE);
    EXPECT_EQ(list->GetItemLabel(1), "Second");

    auto* editor = new ListItemEditor(list, list, true);
    ASSERT_TRUE(editor->BeginEdit(1));
    PumpFor(50ms);
    Type("Renamed");
    Key(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return list->GetItemLabel(1) == "Renamed"; }));
    EXPECT_EQ(list->GetSelection(), 1);
}

TEST_F(ControlsDemoTest, ColourSwatchTakesTheCellPickedWithMouseOrKeys)
{
    auto* swatch = Add(new ColourSwatchButton(m_panel, wxID_ANY, "Text colour"));
    swatch->SetAutomaticCaption("Automatic");
    swatch->SetColour({255, 255, 255});
    int changes = 0;
    m_frame->Bind(EVT_COLOUR_SWATCH_CHANGED, [&](wxCommandEvent&) { ++changes; });
    ShowAndWait();

    ClickAt(swatch, wxPoint(10, 10));
    ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() && swatch->Popup()->IsShownOnScreen(); }));
    GridPickerPopup* popup = swatch->Popup();
    EXPECT_EQ(popup->CurrentCell(), 63); // white is the cube's last cell
    const RgbColour fifth = popup->Grid().CellColour(5);
    const PixelRect cell = popup->Grid().CellRect(5);
    ClickAt(popup, wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
    ASSERT_TRUE(RunLoopUntil([&] { return changes == 1; }));
    EXPECT_EQ(swatch->Popup(), nullptr);
    EXPECT_EQ(swatch->Colour(), fifth);
    EXPECT_EQ(swatch->FormatColourText(), FormatColourHex(fifth));

    // Keys: Space opens, Down enters cell 0, Right twice moves to cell 2, Enter picks.
    swatch->SetFocus();
    RunLoopUntil([&] { return swatch->HasFocus(); });
    Key(WXK_SPACE);
    ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() && swatch->Popup()->HasFocus(); }));
    const RgbColour second = swatch->Popup()->Grid().CellColour(2);
    for (int key : {WXK_DOWN, WXK_RIGHT, WXK_RIGHT})
        Key(key);
    EXPECT_EQ(swatch->Popup()->Hover(), GridFocus::OnCell(2));
    Key(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return changes == 2; }));
    EXPECT_EQ(swatch->Colour(), second);

    // Esc and the automatic button close without a change and without telling.
    for (auto keys : {std::vector<int>{WXK_ESCAPE}, std::vector<int>{WXK_LEFT, WXK_RETURN}}) {
        swatch->SetFocus();
        RunLoopUntil([&] { return swatch->HasFocus(); });
        Key(WXK_SPACE);
        ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() && swatch->Popup()->HasFocus(); }));
        for (int key : keys)
            Key(key);
        ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() == nullptr; }));
    }
    PumpFor(100ms);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(swatch->Colour(), second);
}

TEST_F(ControlsDemoTest, FontBoxesListTheFacesAndReadTypedSizes)
{
    auto* faces = Add(new FontPickerCombo(m_panel, wxID_ANY));
    auto* sizes = Add(new FontSizeCombo(m_panel, wxID_ANY));
    Add(new wxComboBox(m_panel, wxID_ANY));
    faces->FillFontList();
    ASSERT_GT(faces->GetCount(), 0u);
    const wxString face = faces->GetString(faces->GetCount() - 1);
    faces->SelectFace(face.Upper());
    EXPECT_EQ(faces->GetCurrentText(), face);
    faces->SelectFace("No Such Face");
    EXPECT_EQ(faces->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(faces->GetCurrentText(), "No Such Face");

    sizes->FillSizes(face);
    ASSERT_GT(sizes->GetCount(), 0u);
    sizes->SetSize(210);
    EXPECT_EQ(sizes->GetCurrentText(), "10.5");
    sizes->SetSize(240);
    EXPECT_EQ(sizes->GetString(static_cast<unsigned>(sizes->GetSelection())), "12");
    ShowAndWait();

    sizes->SetFocus();
    sizes->SelectAll();
    PumpFor(50ms);
    Type("14");
    EXPECT_EQ(sizes->GetSize(), 280);
    Key(WXK_TAB);
    Type("9"); // Tab moved the focus out of the size box
    EXPECT_EQ(sizes->GetValue(), "14");

    sizes->SetFocus();
    sizes->SelectAll();
    PumpFor(50ms);
    Type("12pt");
    EXPECT_EQ(sizes->GetSize(), FontSizeText::NotANumber);
}

TEST_F(ControlsDemoTest, IconComboKeepsPicturesWithTheirItemsAndStepsWithKeys)
{
    auto* combo = Add(new TextIconComboBox(m_panel, wxID_ANY, wxDefaultPosition, wxSize(300, -1)));
    wxImage::AddHandler(new wxPNGHandler);
    const wxString folder = wxFileName::CreateTempFileName("fw-icons");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    const auto picture = [&](const char* name, unsigned char red) {
        wxImage image(8, 8);
        image.SetRGB(wxRect(0, 0, 8, 8), red, 0, 0);
        const wxString path = folder + "/" + name + ".png";
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
        return path;
    };
    for (const char* text : {"Small", "Medium", "Large"})
        combo->AddString(text);
    ASSERT_TRUE(combo->SetItemImage(1, picture("medium", 100)));
    ASSERT_TRUE(combo->SetItemImage(2, picture("large", 200)));
    EXPECT_FALSE(combo->SetItemImage(2, folder + "/missing.png"));
    ASSERT_NE(combo->GetImage(2), nullptr); // kept
    EXPECT_EQ(combo->GetImage(2)->GetSize(), combo->IconSize());
    combo->SetDescription(2, "1920 x 1080");
    combo->SetGroupEnd(0, true);
    wxString description;
    EXPECT_TRUE(combo->GetDescription(2, description));
    EXPECT_EQ(description, "1920 x 1080");
    EXPECT_FALSE(combo->GetDescription(3, description));

    combo->DeleteString(0);
    EXPECT_EQ(combo->GetCount(), 2u);
    ASSERT_NE(combo->GetImage(0), nullptr); // Medium's picture moved up with it
    EXPECT_EQ(combo->GetImage(0)->ConvertToImage().GetRed(4, 4), 100);

    combo->SetSelection(0);
    ShowAndWait();
    combo->SetFocus();
    PumpFor(50ms);
    Key(WXK_DOWN);
    EXPECT_TRUE(RunLoopUntil([&] { return combo->GetSelection() == 1; }));
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

TEST_F(ControlsDemoTest, BitmapSliderFollowsClicksAndDragsAndReportsWhileTracking)
{
    auto* slider = Add(new BitmapSlider(m_panel, wxID_ANY, wxDefaultPosition, wxSize(210, 16)));
    wxImage thumb(10, 16);
    thumb.SetRGB(wxRect(0, 0, 10, 16), 255, 0, 255);
    thumb.SetRGB(wxRect(2, 0, 6, 16), 40, 40, 40);
    wxImage track(8, 4);
    track.SetRGB(wxRect(0, 0, 8, 4), 120, 120, 120);
    slider->SetKeyColour(wxColour(255, 0, 255));
    slider->SetThumbBitmap(wxBitmap(thumb));
    slider->SetTrackBitmap(wxBitmap(track));
    slider->SetRange(0, 1000);
    std::vector<int> reported;
    slider->Bind(wxEVT_SCROLL_THUMBTRACK, [&](wxScrollEvent& event) {
        reported.push_back(event.GetPosition());
        slider->SetPos(slider->GetTrackedPos());
    });
    ShowAndWait();
    const auto at = [&](int x) { return slider->ClientToScreen(wxPoint(x, 8)); };

    // A click right of the thumb centres the thumb under the pointer at once.
    m_input.MouseMove(at(105));
    PumpFor(25ms);
    m_input.MouseDown();
    ASSERT_TRUE(RunLoopUntil([&] { return !reported.empty(); }));
    EXPECT_EQ(reported.back(), 500);
    m_input.MouseUp();
    PumpFor(50ms);
    EXPECT_EQ(reported.size(), 1u); // the release reports nothing
    EXPECT_EQ(slider->GetPos(), 500);
    EXPECT_EQ(slider->ThumbRect().x, 100);

    // A drag past the right end pins the thumb at the end.
    m_input.MouseMove(at(103));
    PumpFor(25ms);
    m_input.MouseDown();
    PumpFor(25ms);
    m_input.MouseMove(at(180));
    PumpFor(25ms);
    m_input.MouseMove(at(400));
    ASSERT_TRUE(RunLoopUntil([&] { return reported.back() == 1000; }));
    m_input.MouseUp();
    PumpFor(50ms);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(slider->GetPos(), 1000);

    // An empty range keeps the thumb at the left and reports the minimum.
    slider->SetRange(7, 7);
    EXPECT_EQ(slider->ThumbRect().x, 0);
    m_input.MouseMove(at(150));
    PumpFor(25ms);
    m_input.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return reported.back() == 7; }));
}

TEST_F(ControlsDemoTest, TrackerHandlesResizeTheRectangleUnderTheMouse)
{
    auto* view = Add(new TrackerView(m_panel, wxID_ANY, wxSize(400, 300)));
    view->SetTrackedRect({40, 40, 100, 60});
    int changes = 0;
    m_frame->Bind(EVT_TRACKER_RECT_CHANGED, [&](wxCommandEvent&) { ++changes; });
    ShowAndWait();

    // Drag the bottom-right handle (outside the corner) by 50 x 30.
    m_input.MouseMove(view->ClientToScreen(wxPoint(142, 102)));
    PumpFor(25ms);
    m_input.MouseDown();
    PumpFor(25ms);
    m_input.MouseMove(view->ClientToScreen(wxPoint(170, 120)));
    PumpFor(25ms);
    m_input.MouseMove(view->ClientToScreen(wxPoint(190, 130)));
    ASSERT_TRUE(RunLoopUntil([&] { return view->TrackedRect().Right() == 190; }));
    m_input.MouseUp();
    PumpFor(50ms);
    EXPECT_EQ(view->TrackedRect(), (PixelRect{40, 40, 150, 90}));
    EXPECT_GT(changes, 0);

    // A drag of the left handle past the right edge stops at the minimum width.
    m_input.MouseMove(view->ClientToScreen(wxPoint(37, 85)));
    PumpFor(25ms);
    m_input.MouseDown();
    PumpFor(25ms);
    m_input.MouseMove(view->ClientToScreen(wxPoint(300, 85)));
    ASSERT_TRUE(RunLoopUntil([&] { return view->TrackedRect().width == TrackerView::MinimumSide; }));
    m_input.MouseUp();
    EXPECT_EQ(view->TrackedRect().Right(), 190);

    // Scrolling: a line is a twentieth of a page, and the end stops at maximum - page.
    const auto scroll = [&](wxEventType type) {
        wxScrollWinEvent event(type, 0, wxVERTICAL);
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
        return view->GetViewStart().y;
    };
    const int page = view->GetScrollThumb(wxVERTICAL);
    const int maximum = view->GetScrollRange(wxVERTICAL);
    ASSERT_GT(maximum, page);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEDOWN), page / 20);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_BOTTOM), maximum - page);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEDOWN), maximum - page);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_TOP), 0);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEUP), 0);
}

TEST_F(ControlsDemoTest, DialogsFitIntoTheWorkArea)
{
    ShowAndWait();
    m_frame->SetSize(300, 250);
    const wxRect work = wxDisplay(0u).GetClientArea();
    FitWindowToWorkArea(m_frame, 5000, 5000);
    EXPECT_EQ(m_frame->GetSize(), work.GetSize());
    m_frame->SetSize(300, 250);
    FitWindowToWorkArea(m_frame, 10, 10);
    EXPECT_EQ(m_frame->GetSize(), wxSize(300, 250));
    EXPECT_EQ(m_frame->GetPosition(), wxPoint(work.x + work.width / 2 - 150, work.y + work.height / 2 - 125));
}

TEST_F(ControlsDemoTest, SizePresetsSizeTheRectangleAndRefuseEmptySizes)
{
    wxArrayString presets;
    presets.Add("640 x 480");
    presets.Add("1280 x 720");
    auto* dialog = new SizePresetDialog(m_frame, "Size", presets);
    ShowDialog(dialog);
    wxComboBox* combo = dialog->Presets();
    EXPECT_FALSE(dialog->ChosenSize().has_value()) << "no preset chosen yet: the caller keeps its size";

    dialog->SelectPreset(1);
    ASSERT_TRUE(dialog->ChosenSize().has_value());
    EXPECT_EQ(*dialog->ChosenSize(), (FrameSize{1280, 720}));
    EXPECT_EQ(dialog->View()->SelectedPreset(), 1);
    EXPECT_EQ(dialog->View()->TrackedRect().width, 1280);

    combo->SetFocus();
    combo->SelectAll();
    PumpFor(50ms);
    Type("0 x 480");
    Key(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return !m_prompt.Questions().empty(); }));
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains("0 x 480"));
    EXPECT_EQ(*dialog->ChosenSize(), (FrameSize{1280, 720}));

    combo->SelectAll();
    Type("320 x 200");
    Key(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->ChosenSize() == FrameSize{320, 200}; }));
    EXPECT_EQ(m_prompt.Questions().size(), 1u);

    // The buttons stay in the lower right corner, all as large as OK.
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    dialog->SetSize(dialog->GetSize() + wxSize(120, 80));
    dialog->Layout();
    const wxSize client = dialog->GetClientSize();
    EXPECT_GT(cancel->GetRect().GetRight(), client.x - 30);
    EXPECT_GT(cancel->GetRect().GetBottom(), client.y - 30);
    EXPECT_EQ(ok->GetSize(), cancel->GetSize());
    EXPECT_EQ(ok->GetPosition().y, cancel->GetPosition().y);
    dialog->Destroy();
}

TEST_F(ControlsDemoTest, NumberEntryStepsInTenthsAndRefusesNumbersOutsideItsRange)
{
    auto* dialog = new NumberEntryDialog(m_frame, 1.0, 60.0, 2.5, "Duration");
    EXPECT_EQ(dialog->Edit()->GetValue(), "2.5");
    EXPECT_EQ(dialog->Spin()->GetMin(), 10);
    EXPECT_EQ(dialog->Spin()->GetMax(), 600);
    EXPECT_EQ(dialog->Spin()->GetValue(), 25);
    ShowDialog(dialog);

    // One step up with the keyboard on the spin button.
    dialog->Spin()->SetFocus();
    PumpFor(50ms);
    Key(WXK_UP);
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->Edit()->GetValue() == "2.6"; }));

    const auto typeAndConfirm = [&](const char* text) {
        dialog->Edit()->SetFocus();
        dialog->Edit()->SelectAll();
        PumpFor(50ms);
        Type(text);
        Key(WXK_RETURN); // the default button
    };
    typeAndConfirm("0.95");
    ASSERT_TRUE(RunLoopUntil([&] { return !m_prompt.Questions().empty(); }));
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains("60.0"));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_DOUBLE_EQ(dialog->Value(), 2.6); // the last valid value

    typeAndConfirm("60");
    ASSERT_TRUE(RunLoopUntil([&] { return !dialog->IsShown(); }));
    EXPECT_DOUBLE_EQ(dialog->Value(), 60.0);
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
    dialog->Destroy();
}

TEST_F(ControlsDemoTest, PicturePreviewShowsTheStillAndTogglesTheRippleOnClicks)
{
    auto* preview = Add(new PicturePreview(m_panel, wxID_ANY, {}, wxDefaultPosition, wxSize(400, 300)));
    auto* missing = Add(new PicturePreview(m_panel, wxID_ANY, "/no/such/picture.png", wxDefaultPosition,
                                           wxSize(40, 30)));
    EXPECT_FALSE(missing->HasContent());
    EXPECT_EQ(missing->GetPictureRect(), wxRect(0, 0, 1, 1));
    ASSERT_TRUE(preview->HasContent());
    ShowAndWait();
    EXPECT_EQ(preview->GetPictureRect(), wxRect(40, 60, 320, 180)); // own size, centred

    ClickAt(preview, wxPoint(200, 150));
    ASSERT_TRUE(RunLoopUntil([&] { return preview->IsEffectOn(); }));
    EXPECT_TRUE(preview->IsTimerRunning());
    m_input.MouseMove(preview->ClientToScreen(wxPoint(220, 160)));
    m_input.MouseMove(preview->ClientToScreen(wxPoint(240, 170)));
    PumpFor(100ms);

    PumpFor(500ms); // past the double-click time
    ClickAt(preview, wxPoint(200, 150));
    ASSERT_TRUE(RunLoopUntil([&] { return !preview->IsEffectOn(); }));
    EXPECT_TRUE(preview->IsTimerRunning());
}

TEST_F(ControlsDemoTest, SortedListSortsByColumnAndFollowsTheSelection)
{
    std::vector<SortedListEntry> entries = {
        {"Gamma", "third", 300, 1000}, {"Alpha", "first", 100, 3000}, {"Beta", "second", 200, 2000}};
    auto* dialog = new SortedListDialog(m_frame, "Locations", &entries);
    EXPECT_GE(dialog->GetSize().x, SortedListDialog::MinimumSide);
    EXPECT_GE(dialog->GetSize().y, SortedListDialog::MinimumSide);
    ShowDialog(dialog);
    wxListCtrl* list = dialog->List();
    const auto firstTexts = [&] {
        wxString texts;
        for (long row = 0; row < list->GetItemCount(); ++row)
            texts += list->GetItemText(row) + " ";
        return texts;
    };

    dialog->SortItems(1); // change time, newest last
    EXPECT_EQ(firstTexts(), "Gamma Beta Alpha ");
    dialog->SortItems(1); // again: descending
    EXPECT_EQ(firstTexts(), "Alpha Beta Gamma ");
    dialog->SortItems(0);
    EXPECT_EQ(firstTexts(), "Alpha Beta Gamma ");

    wxWindow* edit = dialog->FindWindow(IDC_SORTED_LIST_EDIT);
    wxWindow* remove = dialog->FindWindow(IDC_SORTED_LIST_REMOVE);
    EXPECT_FALSE(edit->IsEnabled());
    EXPECT_FALSE(remove->IsEnabled());

    wxRect row1;
    list->GetItemRect(1, row1);
    ClickAt(list, wxPoint(row1.x + 20, row1.y + row1.height / 2));
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->EntryText() == "second"; }));
    EXPECT_TRUE(edit->IsEnabled());
    EXPECT_TRUE(remove->IsEnabled());

    wxRect row2;
    list->GetItemRect(2, row2);
    m_input.MouseMove(list->ClientToScreen(wxPoint(row2.x + 20, row2.y + row2.height / 2)));
    PumpFor(25ms);
    m_input.KeyDown(WXK_CONTROL);
    m_input.MouseClick();
    m_input.KeyUp(WXK_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return list->GetSelectedItemCount() == 2; }));
    EXPECT_FALSE(edit->IsEnabled());
    EXPECT_TRUE(remove->IsEnabled());
    EXPECT_EQ(dialog->EntryText(), "second");
    dialog->Destroy();
}

TEST_F(ControlsDemoTest, EntryTextsDialogKeepsOkFromClosingWhileATextIsEmpty)
{
    auto* dialog = new OptionsPage3060Dialog(m_frame, "Location", "Desktop", "The desktop folder");
    ShowDialog(dialog);
    EXPECT_TRUE(dialog->IsTimerRunning());

    // Empty the second text and press OK at once, before the next check disables it.
    dialog->SecondEdit()->SetFocus();
    dialog->SecondEdit()->SelectAll();
    PumpFor(50ms);
    Key(WXK_DELETE);
    ASSERT_TRUE(dialog->SecondEdit()->GetValue().empty());
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog->OnOK(ok);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(RunLoopUntil([&] { return !dialog->FindWindow(wxID_OK)->IsEnabled(); })); // the timer's check

    Type("Where the files go");
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->FindWindow(wxID_OK)->IsEnabled(); }));
    ClickAt(dialog->FindWindow(wxID_OK), wxPoint(10, 10));
    ASSERT_TRUE(RunLoopUntil([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(dialog->FirstText(), "Desktop");
    EXPECT_EQ(dialog->SecondText(), "Where the files go");
    EXPECT_FALSE(dialog->IsTimerRunning());
    dialog->Destroy();
}

TEST_F(ControlsDemoTest, ColourGridOnItsOwnPicksWithClicksAndCursorKeys)
{
    auto* grid = Add(new ColourControlBase(m_panel, wxID_ANY));
    std::vector<int> changes;
    m_frame->Bind(EVT_COLOUR_GRID_CHANGED, [&](wxCommandEvent& e) { changes.push_back(e.GetInt()); });
    ShowAndWait();
    grid->SetFocus();
    PumpFor(50ms);
    Key(WXK_SPACE); // starts at the first cell
    ASSERT_TRUE(RunLoopUntil([&] { return grid->CurrentCell() == 0; }));
    Key(WXK_LEFT); // already at the first cell
    Key(WXK_RIGHT);
    Key(WXK_DOWN);
    const int expected = 1 + grid->Grid().Columns();
    ASSERT_TRUE(RunLoopUntil([&] { return grid->CurrentCell() == expected; }));
    EXPECT_EQ(changes, (std::vector<int>{0, 1, expected}));

    const PixelRect cell = grid->Grid().CellRect(9);
    ClickAt(grid, wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
    ASSERT_TRUE(RunLoopUntil([&] { return grid->CurrentCell() == 9; }));
    RgbColour colour;
    ASSERT_TRUE(grid->GetSelectedColour(colour));
    EXPECT_EQ(colour, grid->Grid().CellColour(9));
}
