// The dialogs, entries and lists of the controls demo: sizes in the work area, size
// presets, number entry, picture preview, sorted list, entry texts and colour grid.
#include "ControlsDemoFixture.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"

using namespace std::chrono_literals;

TEST_F(ControlsDemoTest, DialogsFitIntoTheWorkArea)
{
    ShowAndWait();
    m_frame->SetSize(300, 250);
    const wxRect work = wxDisplay(0u).GetClientArea();
    // Far more than the screen offers is asked for, so the size stops at the work area's.
    FitWindowToWorkArea(m_frame, 5000, 5000);
    EXPECT_EQ(m_frame->GetSize(), work.GetSize());
    m_frame->SetSize(300, 250);
    FitWindowToWorkArea(m_frame, 10, 10);
    EXPECT_EQ(m_frame->GetSize(), wxSize(300, 250));
    // The 10 x 10 asked for is less than the frame already has, so its size stays, but it is still
    // centred: half of 300 x 250 is 150 and 125.
    EXPECT_EQ(m_frame->GetPosition(), wxPoint(work.x + work.width / 2 - 150, work.y + work.height / 2 - 125));
}

TEST_F(ControlsDemoTest, ADraggedSizePresetCornerSnapsFromPresetToPreset)
{
    // The last argument is the size to begin with. It equals the second preset, so entry 1 is
    // selected and tracked from the start.
    auto* dialog = new SizePresetDialog(m_frame, "Size", {320, 240}, {{320, 240}, {160, 120}, {80, 60}}, {160, 120});
    ShowDialog(dialog);
    TrackerView* view = dialog->View();
    wxComboBox* combo = dialog->Presets();
    EXPECT_EQ(combo->GetSelection(), 1);
    EXPECT_EQ(view->TrackedRect().width, 160);
    EXPECT_EQ(combo->GetString(0), "320 x 240");

    // Content points of the nested presets, as the screen sees them now.
    const auto onScreen = [&](int x, int y) { return view->ClientToScreen(view->CalcScrolledPosition(wxPoint(x, y))); };
    // The view lists its presets in the order of the combo box, with the largest at 0 and the
    // smallest at 2, so an index means the same size in both.
    const PixelRect small = view->PresetEntries()[1].displayRect;
    const PixelRect smallest = view->PresetEntries()[2].displayRect;
    const PixelRect largest = view->PresetEntries()[0].displayRect;
    // The press goes two pixels outside the tracked rectangle's corner, where it takes hold of the
    // corner rather than the inside. The short waits let each input event arrive before the next
    // is sent.
    m_input.MouseMove(onScreen(small.Right() + 2, small.Bottom() + 2));
    PumpFor(25ms);
    m_input.MouseDown();
    PumpFor(25ms);
    // Past the outer preset's rectangle: no zone holds the corner, so the largest.
    m_input.MouseMove(onScreen(largest.Right() - 5, largest.Bottom() - 5));
    ASSERT_TRUE(RunLoopUntil([&] { return view->TrackedRect() == largest; }));
    EXPECT_EQ(combo->GetSelection(), 0);
    // Just outside the smallest preset: its zone reaches halfway to the next one.
    m_input.MouseMove(onScreen(smallest.Right() + 3, smallest.Bottom() + 3));
    // The rectangle never takes a size in between: three pixels off the corner it already equals
    // the preset exactly.
    ASSERT_TRUE(RunLoopUntil([&] { return view->TrackedRect() == smallest; }));
    m_input.MouseUp();
    PumpFor(25ms);
    EXPECT_EQ(combo->GetSelection(), 2);
    SaveScreenshot(*dialog, "size-preset-dialog.png");
    dialog->SetSize(dialog->GetMinSize());
    SaveScreenshot(*dialog, "size-preset-dialog-small.png");
    EXPECT_FALSE(dialog->ChosenSize().has_value()) << "nothing is chosen before OK";

    // Dragging changes only the preview and the selected entry. OK turns the selection into the
    // chosen size.
    ClickAt(dialog->FindWindow(wxID_OK), wxPoint(10, 10));
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->ChosenSize().has_value(); }));
    EXPECT_EQ(*dialog->ChosenSize(), (FrameSize{80, 60}));
    dialog->Destroy();
}

TEST_F(ControlsDemoTest, SizePresetOkWithoutASelectionChoosesNothing)
{
    auto* dialog = new SizePresetDialog(m_frame, "Size", {640, 480}, {{640, 480}, {320, 240}}, {300, 200});
    ShowDialog(dialog);
    // 300 x 200 equals neither preset, so no entry is selected and OK closes the dialog with an
    // empty result instead of falling back to a preset.
    EXPECT_EQ(dialog->Presets()->GetSelection(), wxNOT_FOUND);
    ClickAt(dialog->FindWindow(wxID_OK), wxPoint(10, 10));
    ASSERT_TRUE(RunLoopUntil([&] { return !dialog->IsShown(); }));
    EXPECT_FALSE(dialog->ChosenSize().has_value());

    // The buttons stay in the lower right corner, all as large as OK.
    dialog->Show();
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    dialog->SetSize(dialog->GetSize() + wxSize(120, 80));
    dialog->Layout();
    const wxSize client = dialog->GetClientSize();
    // After the dialog has grown by 120 x 80, Cancel must still be within 30 pixels of the corner,
    // so the added space went elsewhere in the layout.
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
    // The spin button works in whole tenths: 1.0 becomes 10, 60.0 becomes 600 and 2.5 becomes 25.
    // One step is therefore 0.1.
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
        // Everything is selected first so that the typed text replaces the old number instead of
        // being added to it.
        dialog->Edit()->SelectAll();
        PumpFor(50ms);
        Type(text);
        Key(WXK_RETURN); // the default button
    };
    // Just below the minimum of 1.0. The message names the range's upper limit, the dialog stays
    // open and the refused number does not become its value.
    typeAndConfirm("0.95");
    ASSERT_TRUE(RunLoopUntil([&] { return !m_prompt.Questions().empty(); }));
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains("60.0"));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_DOUBLE_EQ(dialog->Value(), 2.6); // the last valid value

    // The upper limit itself is allowed, and the count of questions shows that no second message
    // came up.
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
    // A picture that cannot be loaded leaves a rectangle of one pixel, not an empty one.
    EXPECT_EQ(missing->GetPictureRect(), wxRect(0, 0, 1, 1));
    ASSERT_TRUE(preview->HasContent());
    ShowAndWait();
    // The picture is 320 x 180 in a control of 400 x 300, which leaves (400 - 320) / 2 = 40 at the
    // sides and (300 - 180) / 2 = 60 above and below.
    EXPECT_EQ(preview->GetPictureRect(), wxRect(40, 60, 320, 180)); // own size, centred

    ClickAt(preview, wxPoint(200, 150));
    ASSERT_TRUE(RunLoopUntil([&] { return preview->IsEffectOn(); }));
    EXPECT_TRUE(preview->IsTimerRunning());
    m_input.MouseMove(preview->ClientToScreen(wxPoint(220, 160)));
    m_input.MouseMove(preview->ClientToScreen(wxPoint(240, 170)));
    PumpFor(100ms);

    // A second click that came sooner would be taken as part of a double click and not as a click
    // of its own.
    PumpFor(500ms); // past the double-click time
    ClickAt(preview, wxPoint(200, 150));
    ASSERT_TRUE(RunLoopUntil([&] { return !preview->IsEffectOn(); }));
    // Switching the effect off does not stop the timer.
    EXPECT_TRUE(preview->IsTimerRunning());
}

TEST_F(ControlsDemoTest, SortedListSortsByColumnAndFollowsTheSelection)
{
    // The dialog receives a pointer to this list, which lives until the end of the test, after the
    // dialog is done with. The names and the times sort in opposite directions, so the two columns
    // cannot be confused.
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
    // Choosing another column starts ascending again. Had the descending order been carried over,
    // Gamma would come first.
    dialog->SortItems(0);
    EXPECT_EQ(firstTexts(), "Alpha Beta Gamma ");

    wxWindow* edit = dialog->FindWindow(IDC_SORTED_LIST_EDIT);
    wxWindow* remove = dialog->FindWindow(IDC_SORTED_LIST_REMOVE);
    EXPECT_FALSE(edit->IsEnabled());
    EXPECT_FALSE(remove->IsEnabled());

    wxRect row1;
    list->GetItemRect(1, row1);
    // Sorted by name, row 1 is Beta, whose text is "second".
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
    // Editing needs exactly one selected entry, while removing works on several. The text shown
    // stays that of the entry selected first.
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
    // The handler is called directly because a click could come after the timer had already
    // disabled the button. OK must refuse the empty text by itself.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog->OnOK(ok);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(RunLoopUntil([&] { return !dialog->FindWindow(wxID_OK)->IsEnabled(); })); // the timer's check

    // The focus is still in the emptied second text, so typing fills it and the timer's next check
    // enables OK again.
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
    // Right moves from cell 0 to cell 1, and Down adds one full row of columns.
    const int expected = 1 + grid->Grid().Columns();
    ASSERT_TRUE(RunLoopUntil([&] { return grid->CurrentCell() == expected; }));
    // Three entries for four keys: Left at the first cell changed nothing and must not be
    // reported.
    EXPECT_EQ(changes, (std::vector<int>{0, 1, expected}));

    const PixelRect cell = grid->Grid().CellRect(9);
    // The click goes to the middle of the cell, away from the borders with its neighbours.
    ClickAt(grid, wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
    ASSERT_TRUE(RunLoopUntil([&] { return grid->CurrentCell() == 9; }));
    RgbColour colour;
    ASSERT_TRUE(grid->GetSelectedColour(colour));
    EXPECT_EQ(colour, grid->Grid().CellColour(9));
}

TEST_F(ControlsDemoTest, ANumberEntrySaysWhatItAsksForAndShowsItsWholeTitle)
{
    const wxString caption = "Speed of the clip in percent";
    auto* dialog = new NumberEntryDialog(m_frame, 0.0, 1000.0, 100.0, caption);
    ShowDialog(dialog);
    bool labelled = false;
    // The title bar is not among the dialog's children, so the caption has to be found as a static
    // text placed directly in the dialog.
    for (const wxWindow* child : dialog->GetChildren())
        if (const auto* text = dynamic_cast<const wxStaticText*>(child))
            labelled = labelled || text->GetLabel() == caption;
    EXPECT_TRUE(labelled) << "the caption is said inside the dialog too";
    EXPECT_GE(dialog->GetSize().x, dialog->GetTextExtent(caption).x) << "the title bar has room for it";
    dialog->Destroy();
}
