// The pickers and editors of the controls demo: check tree, in-place editor, colour
// swatch, font boxes, icon combo, bitmap slider and tracker.
#include "ControlsDemoFixture.h"

using namespace std::chrono_literals;

TEST_F(ControlsDemoTest, CheckTreeTogglesIndentsAndRenamesWithMouseAndKeys)
{
    auto* tree = Add(new CheckTreeListBox(m_panel, wxID_ANY, CheckStyle::AutoTwoState, wxDefaultPosition,
                                          wxSize(300, 150)));
    for (const char* label : {"Output", "Video", "Audio", "Captions"})
        tree->Append(label);
    // The three events are caught at the frame, so the test also shows that they travel up from
    // the tree through the panel. The optionals stay empty until an event comes, which tells "not
    // sent yet" from a row 0 or an empty label.
    int checkChanges = 0;
    std::optional<int> levelChanged;
    std::optional<wxString> edited;
    m_frame->Bind(EVT_CHECKTREE_CHECK_CHANGED, [&](wxCommandEvent&) { ++checkChanges; });
    m_frame->Bind(EVT_CHECKTREE_LEVEL_CHANGED, [&](wxCommandEvent& e) { levelChanged = e.GetInt(); });
    m_frame->Bind(EVT_CHECKTREE_LABEL_EDITED, [&](wxCommandEvent& e) { edited = e.GetString(); });
    ShowAndWait();

    const auto rowPoint = [&](int row, bool onBox) {
        const wxRect rect = tree->GetItemRect(static_cast<size_t>(row));
        // Skips the row's own indent first, so 6 stays on the box and 80 on the text at any level.
        // On a level 1 row the box point is IndentPerLevel + 6.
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
    // The event carries the row, 2, and not the new level, which is 1.
    EXPECT_EQ(*levelChanged, 2);
    EXPECT_EQ(tree->GetLevel(2), 1);
    EXPECT_FALSE(tree->HasNoChildren(1)); // Video is a parent now: locked
    EXPECT_EQ(tree->GetSelection(), 2);   // the arrow did not move the selection

    ClickAt(tree, rowPoint(1, true)); // a locked box does not toggle
    EXPECT_EQ(tree->GetCheck(1), Checked);
    // ClickAt has already run the loop for 50 ms, so a toggle of the locked box would normally
    // show in the count by now.
    EXPECT_EQ(checkChanges, 1);

    ClickAt(tree, rowPoint(3, false));
    Key(WXK_SPACE);
    ASSERT_TRUE(RunLoopUntil([&] { return checkChanges == 2; }));
    EXPECT_EQ(tree->GetCheck(3), Checked);

    Key(WXK_F2);
    // Selects the old label, so that the typed text replaces it instead of being added to it.
    Key('A', wxMOD_CONTROL);
    Type("Subtitles");
    Key(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return edited.has_value(); }));
    EXPECT_EQ(*edited, "Subtitles");
    // The tree merely reports the new text: nothing bound here applies it, so the row keeps its
    // old label.
    EXPECT_EQ(tree->GetItemLabel(3), "Captions"); // the parent renames

    // A double click on a row's text opens the editor on that row.
    const auto openEditor = [&] {
        // The editor is a child window of the tree. Asking IsShown as well makes an editor that is
        // hidden but not yet deleted count as closed.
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
    // The double click also moves the selection, which was still on row 3.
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

    // The two rows are 0 and 1, so row 2 is the first one past the end and editing it is refused.
    EXPECT_FALSE((new ListItemEditor(list, list, true))->BeginEdit(2)); // deletes itself

    ASSERT_TRUE((new ListItemEditor(list, list, true))->BeginEdit(1));
    PumpFor(50ms);
    Type("Renamed");
    Key(WXK_ESCAPE);
    // Esc drops the typed text, and the row keeps the label it had before the edit.
    EXPECT_EQ(list->GetItemLabel(1), "Second");

    auto* editor = new ListItemEditor(list, list, true);
    ASSERT_TRUE(editor->BeginEdit(1));
    PumpFor(50ms);
    // No Ctrl+A is sent here. The exact match below therefore holds only if typing replaces
    // "Second" rather than extending it.
    Type("Renamed");
    Key(WXK_RETURN);
    // Unlike the rename reported by the tree in the test above, an editor used directly puts the
    // text into the list without any handler.
    ASSERT_TRUE(RunLoopUntil([&] { return list->GetItemLabel(1) == "Renamed"; }));
    EXPECT_EQ(list->GetSelection(), 1);
}

TEST_F(ControlsDemoTest, ColourSwatchTakesTheCellPickedWithMouseOrKeys)
{
    auto* swatch = Add(new ColourSwatchButton(m_panel, wxID_ANY, "Text colour"));
    swatch->SetAutomaticCaption("Automatic");
    // Starting from white gives the popup a known current cell when it opens.
    swatch->SetColour({255, 255, 255});
    int changes = 0;
    m_frame->Bind(EVT_COLOUR_SWATCH_CHANGED, [&](wxCommandEvent&) { ++changes; });
    ShowAndWait();

    ClickAt(swatch, wxPoint(10, 10));
    ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() && swatch->Popup()->IsShownOnScreen(); }));
    GridPickerPopup* popup = swatch->Popup();
    EXPECT_EQ(popup->CurrentCell(), 63); // white is the cube's last cell
    // Colour and rectangle are copied before the click, because picking a cell closes the popup
    // and Popup() is null afterwards.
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
    // Waits for the popup's focus, not just for its appearance: arrow keys sent too early would go
    // to the swatch.
    ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() && swatch->Popup()->HasFocus(); }));
    const RgbColour second = swatch->Popup()->Grid().CellColour(2);
    for (int key : {WXK_DOWN, WXK_RIGHT, WXK_RIGHT})
        Key(key);
    // The swatch still holds the colour of cell 5 at this point, so ending on cell 2 shows that
    // the keys start from the first cell and not from the current colour.
    EXPECT_EQ(swatch->Popup()->Hover(), GridFocus::OnCell(2));
    Key(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return changes == 2; }));
    EXPECT_EQ(swatch->Colour(), second);

    // Esc and the automatic button close without a change and without telling.
    for (auto keys : {std::vector<int>{WXK_ESCAPE}, std::vector<int>{WXK_LEFT, WXK_RETURN}}) {
        // The first round closes with Esc; the second moves Left to the automatic button and
        // presses Enter. Focus is set again in both, since the popup held it before.
        swatch->SetFocus();
        RunLoopUntil([&] { return swatch->HasFocus(); });
        Key(WXK_SPACE);
        ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() && swatch->Popup()->HasFocus(); }));
        for (int key : keys)
            Key(key);
        ASSERT_TRUE(RunLoopUntil([&] { return swatch->Popup() == nullptr; }));
    }
    // There is no event to wait for when nothing should happen, so a late notification gets 100 ms
    // to turn up before the count is checked.
    PumpFor(100ms);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(swatch->Colour(), second);
}

TEST_F(ControlsDemoTest, FontBoxesListTheFacesAndReadTypedSizes)
{
    auto* faces = Add(new FontPickerCombo(m_panel, wxID_ANY));
    auto* sizes = Add(new FontSizeCombo(m_panel, wxID_ANY));
    // Gives Tab a next stop after the size box, so the "9" typed later has somewhere else to land.
    Add(new wxComboBox(m_panel, wxID_ANY));
    faces->FillFontList();
    ASSERT_GT(faces->GetCount(), 0u);
    const wxString face = faces->GetString(faces->GetCount() - 1);
    // The upper-case name must still find the face, and the box must then show the list's own
    // spelling: the lookup ignores case.
    faces->SelectFace(face.Upper());
    EXPECT_EQ(faces->GetCurrentText(), face);
    faces->SelectFace("No Such Face");
    // An unknown face is kept as text with no row selected, so a font that is not installed can
    // still be shown by name.
    EXPECT_EQ(faces->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(faces->GetCurrentText(), "No Such Face");

    sizes->FillSizes(face);
    ASSERT_GT(sizes->GetCount(), 0u);
    // Sizes are in twentieths of a point: 210 / 20 = 10.5, 240 / 20 = 12, and the "14" typed below
    // reads back as 14 * 20 = 280.
    sizes->SetSize(210);
    EXPECT_EQ(sizes->GetCurrentText(), "10.5");
    sizes->SetSize(240);
    // Reads the text through the selected row, so this also checks that 12 was found in the list
    // and not just written into the edit field.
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
    // Text after the digits spoils the whole entry; it is not read as 12.
    EXPECT_EQ(sizes->GetSize(), FontSizeText::NotANumber);
}

TEST_F(ControlsDemoTest, IconComboKeepsPicturesWithTheirItemsAndStepsWithKeys)
{
    auto* combo = Add(new TextIconComboBox(m_panel, wxID_ANY, wxDefaultPosition, wxSize(300, -1)));
    // Needed both to save the test pictures and to load them again. wxImage takes ownership of the
    // handler.
    wxImage::AddHandler(new wxPNGHandler);
    // The call reserves a unique name by creating a file. That file has to go before a folder can
    // take the same name.
    const wxString folder = wxFileName::CreateTempFileName("fw-icons");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    // A picture of one flat red level can be recognised later by a single pixel, and PNG is
    // lossless, so the level comes back exactly.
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
    // A file that cannot be loaded makes the call fail and leaves the item's earlier picture in
    // place.
    EXPECT_FALSE(combo->SetItemImage(2, folder + "/missing.png"));
    ASSERT_NE(combo->GetImage(2), nullptr); // kept
    // The saved picture is 8 x 8, so a match with IconSize means it was fitted to the combo's icon
    // size.
    EXPECT_EQ(combo->GetImage(2)->GetSize(), combo->IconSize());
    combo->SetDescription(2, "1920 x 1080");
    combo->SetGroupEnd(0, true);
    wxString description;
    EXPECT_TRUE(combo->GetDescription(2, description));
    EXPECT_EQ(description, "1920 x 1080");
    // The items are 0 to 2, so 3 is just past the end.
    EXPECT_FALSE(combo->GetDescription(3, description));

    combo->DeleteString(0);
    EXPECT_EQ(combo->GetCount(), 2u);
    ASSERT_NE(combo->GetImage(0), nullptr); // Medium's picture moved up with it
    // Red 100 is Medium's picture. Red 200 would mean that Large's had slipped into its place.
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
    // The thumb is 10 wide on a slider of 210, which leaves 200 pixels of travel. With the range 0
    // to 1000 set below, one pixel is worth 5 units. The outer two columns on either side carry
    // the key colour.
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
        // The tracked position is separate from the set one; this handler copies it over while the
        // mouse button is still down.
        slider->SetPos(slider->GetTrackedPos());
    });
    ShowAndWait();
    const auto at = [&](int x) { return slider->ClientToScreen(wxPoint(x, 8)); };

    // A click right of the thumb centres the thumb under the pointer at once.
    m_input.MouseMove(at(105));
    PumpFor(25ms);
    m_input.MouseDown();
    ASSERT_TRUE(RunLoopUntil([&] { return !reported.empty(); }));
    // Centring the 10-pixel thumb on x 105 puts its left edge at 100, halfway along the 200 pixels
    // of travel: 100 * 5 = 500.
    EXPECT_EQ(reported.back(), 500);
    m_input.MouseUp();
    PumpFor(50ms);
    EXPECT_EQ(reported.size(), 1u); // the release reports nothing
    EXPECT_EQ(slider->GetPos(), 500);
    EXPECT_EQ(slider->ThumbRect().x, 100);

    // A drag past the right end pins the thumb at the end.
    m_input.MouseMove(at(103));
    // The thumb now covers x 100 to 109, so a press at 103 grabs it instead of landing on the
    // track.
    PumpFor(25ms);
    m_input.MouseDown();
    PumpFor(25ms);
    m_input.MouseMove(at(180));
    PumpFor(25ms);
    // This point is outside the 210-pixel control, so the slider must go on following the mouse
    // beyond its own edge while dragging.
    m_input.MouseMove(at(400));
    ASSERT_TRUE(RunLoopUntil([&] { return reported.back() == 1000; }));
    m_input.MouseUp();
    PumpFor(50ms);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(slider->GetPos(), 1000);

    // An empty range keeps the thumb at the left and reports the minimum.
    slider->SetRange(7, 7);
    // Minimum and maximum are equal, so there is no span to divide the travel by.
    EXPECT_EQ(slider->ThumbRect().x, 0);
    m_input.MouseMove(at(150));
    PumpFor(25ms);
    m_input.MouseClick();
    // The last value reported was 1000, so a 7 here must come from this click.
    ASSERT_TRUE(RunLoopUntil([&] { return reported.back() == 7; }));
}

TEST_F(ControlsDemoTest, TrackerHandlesResizeTheRectangleUnderTheMouse)
{
    auto* view = Add(new TrackerView(m_panel, wxID_ANY, wxSize(400, 300)));
    // The right edge is at 40 + 100 = 140 and the bottom at 40 + 60 = 100, which puts the handle
    // pressed below, at (142, 102), just outside the corner.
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
    // The pointer travels 48 x 28 from its grab point, yet the corner ends exactly at (190, 130):
    // the dragged edges take the pointer's position, not its movement. Width becomes 190 - 40 =
    // 150 and height 130 - 40 = 90.
    ASSERT_TRUE(RunLoopUntil([&] { return view->TrackedRect().Right() == 190; }));
    m_input.MouseUp();
    PumpFor(50ms);
    EXPECT_EQ(view->TrackedRect(), (PixelRect{40, 40, 150, 90}));
    // How many moves arrive depends on the system's timing, so no exact count is expected.
    EXPECT_GT(changes, 0);

    // A drag of the left handle past the right edge stops at the minimum width.
    m_input.MouseMove(view->ClientToScreen(wxPoint(37, 85)));
    // The grab point (37, 85) is just left of the edge at 40 and halfway down: 40 + 90 / 2 = 85.
    PumpFor(25ms);
    m_input.MouseDown();
    PumpFor(25ms);
    m_input.MouseMove(view->ClientToScreen(wxPoint(300, 85)));
    ASSERT_TRUE(RunLoopUntil([&] { return view->TrackedRect().width == TrackerView::MinimumSide; }));
    m_input.MouseUp();
    // The fixed edge holds while the width is limited, so the left edge stops at 190 - MinimumSide
    // instead of crossing over.
    EXPECT_EQ(view->TrackedRect().Right(), 190);

    // Scrolling: a line is a twentieth of a page, and the end stops at maximum - page.
    const auto scroll = [&](wxEventType type) {
        // The event is handed to the view directly and handled before the call returns, so the
        // position can be read at once without running the loop.
        wxScrollWinEvent event(type, 0, wxVERTICAL);
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
        return view->GetViewStart().y;
    };
    const int page = view->GetScrollThumb(wxVERTICAL);
    const int maximum = view->GetScrollRange(wxVERTICAL);
    // Without content longer than a page there would be nothing to scroll, and the checks below
    // would prove nothing.
    ASSERT_GT(maximum, page);
    // Starts from the top, with whole-number division: a page of 300 would give a step of 15.
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEDOWN), page / 20);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_BOTTOM), maximum - page);
    // One more line down at the end must not pass the limit; the last check does the same at the
    // top.
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEDOWN), maximum - page);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_TOP), 0);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEUP), 0);
}
