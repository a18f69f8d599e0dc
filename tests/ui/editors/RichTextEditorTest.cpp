/*
 * Shows a rich text editor in a real frame, drives it with simulated keys and clicks, and checks
 * what it stores. Each test gets its own frame, editor and recording owner from the fixture. Most
 * tests put text in, change its format through the keyboard, toolbar, combos or direct calls, then
 * read the result with Stored(), which parses the editor's RTF into a model that can be compared
 * run by run. Input is handled by the event loop, so a step has to be pumped or waited for before
 * its effect can be checked.
 */
#include <functional>

#include <wx/frame.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "document/richtext/RichTextToRtf.h"
#include "document/richtext/RtfToRichText.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/editors/RichTextCtrl.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/FontPickerCombo.h"
#include "ui/toolkit/controls/FontSizeCombo.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

using namespace std::chrono_literals;
namespace Id = RichTextControl;

// Keeps what the editor sets in plain fields that a test can read. Placement starts at 5, a value
// no test expects, so a placement button that did nothing cannot pass for one that set 1 or -1.
class RecordingOwner : public RichTextEditorOwner {
public:
    int GetPlacement() override { return placement; }
    void SetPlacement(int value) override { placement = value; }
    bool GetOption() override { return option; }
    void SetOption(bool on) override { option = on; }
    void OnTextChanged() override { ++changes; }

    int placement = 5;
    bool option = false;
    int changes = 0;
};

class RichTextEditorTest : public WxServicesTest {
protected:
    // The windows already exist here, made by the member initialisers below. The body connects
    // them and waits until the editor is on screen, because simulated clicks go to screen
    // positions.
    RichTextEditorTest()
    {
        m_editor->SetOwner(&m_owner);
        // Only the buttons listed here are counted. ClickTool() on another id would see no change
        // in m_clicks and fail after its five attempts, so a test that clicks a new button has to
        // add its id here.
        for (int id : {Id::kBold, Id::kOption, Id::kAlignLeft, Id::kAlignCentre, Id::kPlaceTop, Id::kPlaceBottom})
            m_editor->ToolButton(id)->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent& event) {
                ++m_clicks;
                // Without Skip() the event would end here and the editor's own handling of the
                // button would not run.
                event.Skip();
            });
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_editor, 1, wxEXPAND);
        sizer->Add(m_other, 0, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->SetSize(100, 100, 420, 320);
        m_frame->Show();
        RunLoopUntil([&] { return m_editor->Edit().IsShownOnScreen(); });
    }
    // Destroy() on a shown frame defers the deletion, so the editor can outlive m_owner, which
    // goes with the fixture. Clearing the owner first keeps the editor from calling a dead object.
    ~RichTextEditorTest() override
    {
        HideHintWindow();
        m_editor->SetOwner(nullptr);
        m_frame->Destroy();
    }

    // Clicks the toolbar button of id, raising the window again while the click went
    // elsewhere (other suites may share the display).
    void ClickTool(int id)
    {
        wxBitmapToggleButton* button = m_editor->ToolButton(id);
        ASSERT_NE(button, nullptr);
        const int before = m_clicks;
        // The loop ends as soon as one click is counted. The button's rectangle is read again on
        // each attempt, in case raising the frame moved it.
        for (int attempt = 0; attempt < 5 && m_clicks == before; ++attempt) {
            m_frame->Raise();
            const wxRect rect = button->GetScreenRect();
            m_simulator.MouseMove(rect.GetPosition() + rect.GetSize() / 2);
            PumpFor(100ms);
            m_simulator.MouseClick();
            PumpFor(200ms);
        }
        // The count must be exactly one higher: if a slow first click arrives together with a
        // second attempt, the button has toggled twice and its state is no longer what the test
        // expects. A failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_EQ(m_clicks, before + 1) << "tool " << id << " was not clicked";
    }

    // Types at the insertion point and waits until the text has grown by the typed length, for
    // example from 0 to 3 for "abc". It suits a caret without a selection, since replacing
    // selected text would make the end position grow by less. The waits are not checked, so a
    // missed key shows up in the test's later expectations.
    void TypeIntoEdit(const wxString& text)
    {
        m_editor->Edit().SetFocus();
        RunLoopUntil([&] { return wxWindow::FindFocus() == &m_editor->Edit(); });
        const long before = m_editor->Edit().GetLastPosition();
        m_simulator.Text(text.utf8_str());
        RunLoopUntil([&] { return m_editor->Edit().GetLastPosition() >= before + static_cast<long>(text.length()); });
    }

    // The key goes to whatever has the focus, so TypeIntoEdit() has to come first. A format change
    // leaves the length as it was, which is why this waits a fixed time instead of for a
    // condition.
    void PressControl(int key)
    {
        m_simulator.Char(key, wxMOD_CONTROL);
        PumpFor(100ms);
    }

    // Reads the format from the RTF rather than from the control, so the checks cover both writing
    // and parsing.
    RichText Stored() { return RtfToRichText(m_editor->GetRtf()); }

    // The frame must stay declared before the editor and the text control, which take it as parent
    // in their initialisers. The frame owns both, so destroying it is enough.
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "rich text");
    RichTextEditor* m_editor = new RichTextEditor(m_frame);
    wxTextCtrl* m_other = new wxTextCtrl(m_frame, wxID_ANY);
    RecordingOwner m_owner;
    wxUIActionSimulator m_simulator;
    int m_clicks = 0;
};

// The text is "Say hi now", so positions 7 to 10 are "now" without the space before it. That
// splits " now", typed in one go, into two runs and gives four in all.
TEST_F(RichTextEditorTest, TypedBoldColouredCentredTextIsStoredAsItShows)
{
    TypeIntoEdit("Say ");
    // With nothing selected, the shortcut sets the format of what is typed next; the second press
    // ends it. The pump before that press lets "hi" arrive while bold is still on.
    PressControl('b');
    m_simulator.Text("hi");
    PumpFor(100ms);
    PressControl('b');
    m_simulator.Text(" now");
    PumpFor(100ms);
    // "now" in red through the colour button's event, then the paragraph centred by a click.
    m_editor->Edit().SetSelection(7, 10);
    // The event carries only its type and id, so the colour has to be on the button before it is
    // sent. Sending it by hand avoids opening a colour picker.
    m_editor->ColourButton().SetAutomatic(false);
    m_editor->ColourButton().SetColour({200, 0, 0});
    wxCommandEvent picked(EVT_COLOUR_SWATCH_CHANGED, Id::kColour);
    m_editor->ColourButton().GetEventHandler()->ProcessEvent(picked);
    // Left is clicked first so that the check for Centre also shows the later alignment replacing
    // the earlier one.
    ClickTool(Id::kAlignLeft);
    ClickTool(Id::kAlignCentre);

    const RichText stored = Stored();
    ASSERT_EQ(stored.paragraphs.size(), 1u) << m_editor->GetRtf();
    const RichTextParagraph& paragraph = stored.paragraphs[0];
    EXPECT_EQ(paragraph.align, ParagraphAlign::Centre);
    ASSERT_EQ(paragraph.runs.size(), 4u) << m_editor->GetRtf();
    EXPECT_EQ(paragraph.runs[0].text, "Say ");
    EXPECT_FALSE(paragraph.runs[0].format.bold);
    EXPECT_EQ(paragraph.runs[1].text, "hi");
    EXPECT_TRUE(paragraph.runs[1].format.bold);
    EXPECT_EQ(paragraph.runs[2].text, " ");
    EXPECT_EQ(paragraph.runs[3].text, "now");
    EXPECT_FALSE(paragraph.runs[3].format.autoColour);
    // Red 200 is 0xC8 and sits in the highest of the three bytes, giving 0xC80000.
    EXPECT_EQ(paragraph.runs[3].format.colour, 0xC80000u);
    for (const RichTextRun& run : paragraph.runs) {
        EXPECT_EQ(run.format.face, RichTextEditor::DefaultFace());
        EXPECT_EQ(run.format.sizeTwips, RichTextEditor::kDefaultSizeTwips);
    }
    EXPECT_EQ(m_editor->GetPlainText(), "Say hi now");

    // What was stored reads back to the same text and formats.
    const std::string rtf = m_editor->GetRtf();
    m_editor->SetRtf(rtf);
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(m_editor->GetRtf(), rtf);
}

// Bold on "ab" and then on all of "abcd" meets a mixed selection. It must become bold throughout,
// not flip part by part, which would leave only "cd" bold. The single run shows that neighbours of
// equal format are joined.
TEST_F(RichTextEditorTest, BoldOnPartlyBoldSelectionMakesAllBoldThenClearsIt)
{
    TypeIntoEdit("abcd");
    m_editor->Edit().SetSelection(0, 2);
    PressControl('b');
    m_editor->Edit().SetSelection(0, 4);
    PressControl('b');
    EXPECT_TRUE(m_editor->Edit().IsSelectionBold());
    EXPECT_TRUE(Stored().paragraphs.at(0).runs.at(0).format.bold);
    EXPECT_EQ(Stored().paragraphs.at(0).runs.size(), 1u);
    PressControl('b');
    EXPECT_FALSE(Stored().paragraphs.at(0).runs.at(0).format.bold);
}

TEST_F(RichTextEditorTest, SizesOutsideTheRangeAreRefusedWithAHint)
{
    struct Case {
        const char* typed;
        int hint;       // 0: applied
        // In twips, twenty to a point: "1" gives 20 and "1638" gives 32760. These are the two ends
        // of the accepted range, with "0.95" and "1639" just outside.
        int twips;      // the size applied
    };
    const Case cases[] = {
        {"0.95", EditorString::kFontSizeOutOfRange, 0},
        {"1", 0, 20},
        {"1638", 0, 32760},
        {"1639", EditorString::kFontSizeOutOfRange, 0},
        {"big", EditorString::kFontSizeNotANumber, 0},
    };
    TypeIntoEdit("text");
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        // A hint left by the case before would satisfy the check for this one, as with "big" right
        // after "1639".
        HideHintWindow();
        m_editor->Edit().SelectAll();
        m_editor->SizeCombo().SetValue(entry.typed);
        const bool applied = m_editor->ApplySize();
        EXPECT_EQ(applied, entry.hint == 0);
        if (entry.hint) {
            EXPECT_TRUE(GetHintWindow().IsShown());
            EXPECT_EQ(GetHintWindow().GetOwner(), &m_editor->SizeCombo());
        } else {
            EXPECT_EQ(Stored().paragraphs.at(0).runs.at(0).format.sizeTwips, entry.twips);
        }
    }
}

// The name ends in a number on purpose: all of it must be stored as the face, with no part read as
// a size.
TEST_F(RichTextEditorTest, AFaceNotInTheListIsAppliedAsTyped)
{
    TypeIntoEdit("text");
    m_editor->Edit().SelectAll();
    m_editor->FaceCombo().SetValue("No Such Face 12");
    m_editor->ApplyFace();
    EXPECT_EQ(Stored().paragraphs.at(0).runs.at(0).format.face, "No Such Face 12");
    // An empty face changes nothing.
    m_editor->FaceCombo().SetValue("");
    m_editor->ApplyFace();
    EXPECT_EQ(Stored().paragraphs.at(0).runs.at(0).format.face, "No Such Face 12");
}

TEST_F(RichTextEditorTest, OwnerHearsOfTypedTextAsItIsTyped)
{
    TypeIntoEdit("abc");
    EXPECT_EQ(wxWindow::FindFocus(), &m_editor->Edit());
    // At least three, because the control may report more than one change for a keystroke.
    EXPECT_GE(m_owner.changes, 3) << "one word per keystroke, while the text keeps the focus";
}

// Bottom stores 1 and top stores -1. The middle button is only read, to show that choosing top
// does not leave it pressed. The option button is a toggle, so its second click must turn the
// value off again.
TEST_F(RichTextEditorTest, PlacementAndOptionButtonsSetTheOwnersValues)
{
    ClickTool(Id::kPlaceBottom);
    EXPECT_EQ(m_owner.placement, 1);
    ClickTool(Id::kPlaceTop);
    EXPECT_EQ(m_owner.placement, -1);
    EXPECT_TRUE(m_editor->ToolButton(Id::kPlaceTop)->GetValue());
    EXPECT_FALSE(m_editor->ToolButton(Id::kPlaceMiddle)->GetValue());
    ClickTool(Id::kOption);
    EXPECT_TRUE(m_owner.option);
    ClickTool(Id::kOption);
    EXPECT_FALSE(m_owner.option);
}

TEST_F(RichTextEditorTest, ResetFormatKeepsTheTextAndStartsTheHistoryAfresh)
{
    TypeIntoEdit("abc");
    PressControl('b');
    m_editor->Edit().SelectAll();
    PressControl('i');
    // The text is all italic and has undo steps by now, so each check below would fail if the
    // reset left something behind.
    m_editor->ResetFormat("Serif");
    const RichTextRun run = Stored().paragraphs.at(0).runs.at(0);
    EXPECT_EQ(run.text, "abc");
    EXPECT_EQ(run.format.face, "Serif");
    EXPECT_FALSE(run.format.italic);
    EXPECT_FALSE(m_editor->Edit().CanUndo());
    EXPECT_FALSE(m_editor->Edit().IsModified());
    EXPECT_EQ(RtfToPlainText(""), "");
}

// Text in the automatic colour stays in it after coloured text was shown: in the
// control, in what is typed next and in the RTF written back.
TEST_F(RichTextEditorTest, AutomaticColourStaysAutomaticAfterColouredText)
{
    RichTextFormat redFormat;
    redFormat.autoColour = false;
    redFormat.colour = 0xFF0000;
    const std::string red = RichTextToRtf(RichText::FromPlainText(wxT("red"), redFormat));
    const std::string plain = RichTextToRtf(RichText::FromPlainText(wxT("plain")));
    // The lambdas hold references to this test's locals, which is fine because they run inside the
    // loop below.
    struct Case {
        const char* what;
        std::function<void()> after; // run once the red text is in the editor
    };
    const Case cases[] = {
        {"reset after coloured text", [&] { m_editor->ResetFormat(RichTextEditor::DefaultFace()); }},
        {"load after coloured text", [&] { m_editor->SetRtf(plain); }},
        {"edit and save", [&] {
             m_editor->SetRtf(plain);
             m_editor->Edit().SetInsertionPointEnd();
             TypeIntoEdit("ly");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_editor->SetRtf(red);
        // Puts the caret behind red text, so that red is the format at hand when the case's own
        // step runs.
        m_editor->Edit().SetInsertionPointEnd();
        c.after();
        m_editor->Edit().SetInsertionPointEnd();
        // The typed mark shows which colour new text gets, which can differ from that of the text
        // already there.
        TypeIntoEdit("!");
        for (const RichTextParagraph& paragraph : Stored().paragraphs)
            for (const RichTextRun& run : paragraph.runs)
                EXPECT_TRUE(run.format.autoColour) << run.text << " in " << m_editor->GetRtf();
        // In RTF, \cf picks a text colour from the colour table, so automatic text must be written
        // without it.
        EXPECT_EQ(m_editor->GetRtf().find("\\cf"), std::string::npos) << m_editor->GetRtf();
        // The RTF can be right while the control still draws red, so the shown style is checked as
        // well. A style that sets no text colour passes.
        wxRichTextAttr shown;
        m_editor->Edit().GetStyle(0, shown);
        EXPECT_FALSE(shown.HasTextColour() && shown.GetTextColour() == *wxRED) << "shown red";
    }
}

TEST_F(RichTextEditorTest, ContextMenuOffersOnlyWhatCanActNow)
{
    RichTextCtrl& edit = m_editor->Edit();
    EXPECT_FALSE(edit.BuildContextMenu()->IsEnabled(wxID_SELECTALL)); // empty text
    TypeIntoEdit("abc");
    // Enabled states are those of the moment the menu is built, so it is built again after the
    // selection changes. Copy needs a selection, and Select All is off once everything is
    // selected.
    std::unique_ptr<wxMenu> menu = edit.BuildContextMenu();
    EXPECT_TRUE(menu->IsEnabled(wxID_SELECTALL));
    EXPECT_TRUE(menu->IsEnabled(wxID_UNDO));
    EXPECT_FALSE(menu->IsEnabled(wxID_COPY));
    edit.SelectAll();
    menu = edit.BuildContextMenu();
    EXPECT_FALSE(menu->IsEnabled(wxID_SELECTALL));
    EXPECT_TRUE(menu->IsEnabled(wxID_CUT));
    EXPECT_TRUE(menu->IsEnabled(wxID_DELETE));
}

TEST_F(RichTextEditorTest, NothingClippedAtDefaultAndSmallSizes)
{
    for (const wxSize size : {wxSize(420, 320), wxSize(300, 200)}) {
        m_frame->SetSize(size);
        m_frame->Layout();
        PumpFor(200ms);
        ExpectNothingClippedOrOverlapping(*m_editor, wxString::Format("%dx%d", size.x, size.y));
        // The file name holds only the width, so another size of the same width would use the same
        // name.
        SaveWindowPicture(*m_frame, wxString::Format("rich-text-editor-%d", size.x));
    }
}

} // namespace
