// The annotation panes in the main window with real input: an annotation made from
// its list, a question of each kind typed into its editor and applied, rows checked
// and reordered, a cancelled edit that changes nothing, deletion, each change one
// undo step, and everything back after saving and opening the project again.
#include <cstdlib>
#include <filesystem>

#include <wx/button.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "model/TimeSelectionModel.h"
#include "resources/StringTable.h"
#include "tests/app/TimelineFrameFixture.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/annotations/MarkedRowsEditorPane.h"
#include "ui/panes/annotations/SubRecordKindDialog.h"
#include "ui/panes/annotations/TextListEditorPane.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

namespace {

namespace fs = std::filesystem;
using namespace annotationids;

// Searches all descendants depth first and returns the first button whose caption matches, or
// null. Click turns that null into a test failure.
wxButton* FindButton(wxWindow* parent, int captionId)
{
    // The caption may carry an ampersand for its access key. It is removed here, and GetLabelText
    // leaves it out on the button's side, so both texts are plain.
    const wxString caption = wxStripMenuCodes(LoadResourceString(captionId));
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == caption)
            return button;
        if (wxButton* found = FindButton(child, captionId))
            return found;
    }
    return nullptr;
}

// Drives the main frame with simulated mouse and keyboard input. Each input helper runs the event
// loop for a while afterwards, so that the panes have reacted before the test looks at them.
// Slower changes, such as one pane giving way to another, are awaited with RunLoopUntil.
class AnnotationPanesEndToEndTest : public TimelineFrameTest {
protected:
    void SetUp() override
    {
        OpenGeneratedProject();
        m_frame->OnTaskPanelA();
        ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
        // Answers the question for a kind without a dialog. The member is read at the time of the
        // call, so a test sets m_nextKind before it adds a question; -1 stands for a cancelled
        // choice.
        List().SetKindChooser([this](int, int) { return m_nextKind; });
    }

    AnnotationListPane& List() const { return m_frame->GetAnnotationList(); }
    SubRecordEditorPane& Editor(int kind) const { return m_frame->GetSubRecordEditor(kind); }
    // Looked up on each call, so it also finds the element after the project was loaded again.
    AnnotationElement* Element() const { return Model().GetAnnotationElementAt(0); }
    // The tests compare differences of this value, so steps made by the setup do not matter.
    size_t HistorySize() const { return m_frame->GetDocument().GetHistoryPosition(); }

    // at is in client coordinates, and without it the middle of the window is hit. The ASSERT ends
    // only this helper, and the test goes on after it.
    void Click(wxWindow* window, wxPoint at = wxDefaultPosition)
    {
        ASSERT_TRUE(window);
        if (at == wxDefaultPosition)
            at = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
        m_simulator.MouseMove(window->ClientToScreen(at));
        // Lets the window receive the move before the button goes down.
        PumpFor(std::chrono::milliseconds(50));
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }
    void ClickButton(wxWindow* pane, int captionId) { Click(FindButton(pane, captionId)); }
    void Type(const char* text)
    {
        m_simulator.Text(text);
        PumpFor(std::chrono::milliseconds(100));
    }
    void Key(int key, int modifiers = 0)
    {
        m_simulator.Char(key, modifiers);
        PumpFor(std::chrono::milliseconds(200));
    }
    // Clicks the row list of editor and types each row, Enter after each; Esc drops
    // the fresh row that follows the last one.
    void TypeRows(SubRecordEditorPane& editor, EditableRowList& rows, std::initializer_list<const char*> texts)
    {
        Click(&rows, wxPoint(30, 8));
        // The click opens the row's edit control. Text typed before it exists would not reach the
        // row.
        ASSERT_TRUE(RunLoopUntil([&] { return rows.GetEditControl() != nullptr; }));
        for (const char* text : texts) {
            Type(text);
            Key(WXK_RETURN);
            // Enter stores the row and opens a fresh one, which must be there before the next text
            // is typed.
            ASSERT_TRUE(RunLoopUntil([&] { return rows.GetEditControl() != nullptr; }));
        }
        Key(WXK_ESCAPE);
        ASSERT_TRUE(RunLoopUntil([&] { return rows.GetEditControl() == nullptr; }));
        PumpFor(std::chrono::milliseconds(200));
        EXPECT_TRUE(editor.IsEditing()) << "Esc in the row editor ends only the row";
    }
    // The leading colons choose the global function; without them the member would find itself.
    void SaveScreenshot(const char* name) { ::SaveScreenshot(*m_frame, name); }

    int m_nextKind = 0;
    wxUIActionSimulator m_simulator;
};

} // namespace

// The parts build on one another: each works with the element and the questions the parts before
// it left, and the step counts are relative to a value taken shortly before. A part that is moved
// or removed changes the indexes used further down.
TEST_F(AnnotationPanesEndToEndTest, QuestionsOfEachKindAreTypedAppliedReorderedCancelledDeletedAndSaved)
{
    // An annotation with a question of choices: typed, one row checked, applied.
    const size_t before = HistorySize();
    // m_nextKind is still 0, so the new annotation opens the editor for choices.
    ClickButton(&List(), kStrNewElement);
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
    ASSERT_TRUE(Element());
    EXPECT_EQ(HistorySize(), before + 1) << "the annotation is one step";
    SaveScreenshot("annotation-choice-editor.png");
    Click(&Editor(0).TextEdit());
    Type("Which colour");
    // The editor for kind 0 is a MarkedRowsEditorPane, which gives access to its rows. The
    // reference is used again in the cancelled edit below.
    auto& choices = static_cast<MarkedRowsEditorPane&>(Editor(0));
    TypeRows(choices, choices.Rows(), {"red", "blue", "green"});
    ASSERT_EQ(choices.Rows().GetItemCount(), 3);
    // Ctrl+Enter applies the question.
    Key(WXK_RETURN, wxMOD_CONTROL);
    EXPECT_TRUE(Editor(0).IsEditing()) << "no row is checked yet: refused";
    EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStrNoMark));
    wxRect blue;
    // Asked for after the rows exist, since the place to click is worked out from the second row's
    // rectangle.
    ASSERT_TRUE(choices.Rows().GetItemRect(1, blue));
    Click(&choices.Rows(), wxPoint(blue.x + 10, blue.y + blue.height / 2));
    ASSERT_EQ(choices.Rows().RowChecks(), (std::vector<bool>{false, true, false}));
    // The click was in the row list. Keys go to the focused window, so the focus returns to the
    // text first.
    Editor(0).TextEdit().SetFocus();
    Key(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    ASSERT_EQ(Element()->subRecords.size(), 1u);
    // Refers into the vector of questions, which may move its elements when it grows, so it is not
    // used after the next question is added.
    const AnnotationSubRecord& choice = Element()->subRecords[0];
    EXPECT_EQ(choice.Text(), wxT("Which colour"));
    ASSERT_EQ(choice.rows.size(), 3u);
    EXPECT_EQ(choice.rows[1].first, wxT("blue"));
    EXPECT_EQ(choice.marks, 2u);
    EXPECT_EQ(HistorySize(), before + 2) << "applying is one step";

    // A typed-answer question added to the element, then a text one by apply and next.
    List().SelectKey({Element()->GetId(), -1});
    m_nextKind = 1;
    ClickButton(&List(), kStrAddSubRecord);
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(1).IsShownOnScreen(); }));
    Click(&Editor(1).TextEdit());
    Type("Say yes");
    auto& answers = static_cast<TextListEditorPane&>(Editor(1));
    TypeRows(answers, answers.Rows(), {"yes"});
    SaveScreenshot("annotation-answer-editor.png");
    // Apply and next goes on with a fresh question of the same kind.
    const size_t asked = m_prompt.Questions().size();
    ClickButton(&Editor(1), kStrApplyNext);
    EXPECT_EQ(m_prompt.Questions().size(), asked);
    ASSERT_EQ(Element()->subRecords.size(), 2u);
    EXPECT_TRUE(Editor(1).IsEditing());
    EXPECT_TRUE(Editor(1).TextEdit().IsEmpty());
    // The fresh question is still empty, and Esc drops it without touching the one just applied.
    Key(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    EXPECT_EQ(Element()->subRecords.size(), 2u) << "the fresh question cancelled never joined";

    List().SelectKey({Element()->GetId(), 1});
    m_nextKind = 2;
    ClickButton(&List(), kStrAddSubRecord);
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(2).IsShownOnScreen(); }));
    Click(&Editor(2).TextEdit());
    Type("Tell more");
    // The third way to apply, after Ctrl+Enter and the button for apply and next.
    Click(Editor(2).FindWindow(wxID_OK));
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    ASSERT_EQ(Element()->subRecords.size(), 3u);
    EXPECT_EQ(Element()->subRecords[1].lines, std::vector<wxString>{wxT("yes")});
    EXPECT_EQ(Element()->subRecords[2].Text(), wxT("Tell more"));
    SaveScreenshot("annotation-list.png");

    // Reordered by the Up button, one step, undone.
    List().SelectKey({Element()->GetId(), 2});
    const size_t beforeMove = HistorySize();
    // Moves question 2 to place 1, so the answer question drops to place 2 until the step is
    // undone.
    ClickButton(&List(), kStrUp);
    EXPECT_EQ(Element()->subRecords[1].Text(), wxT("Tell more"));
    EXPECT_EQ(HistorySize(), beforeMove + 1);
    UndoLastStep(*m_frame);
    EXPECT_EQ(Element()->subRecords[2].Text(), wxT("Tell more"));

    // An edit cancelled with Esc leaves the question exactly as it was, and no step.
    m_frame->OnTaskPanelA();
    // A copy, so that the comparison after the edit is made against the old state.
    const AnnotationSubRecord saved = Element()->subRecords[0];
    const size_t beforeCancel = HistorySize();
    List().SelectKey({Element()->GetId(), 0});
    List().EditSelected();
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
    Click(&Editor(0).TextEdit());
    Type(" now");
    // Moves the last choice up by one, so that the cancelled edit covers the order of the rows as
    // well as the text.
    choices.Rows().SelectOnly(2);
    choices.Rows().MoveSelectedRow(-1);
    Editor(0).TextEdit().SetFocus();
    Key(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    // Compares the whole question, so a change to its rows would fail as well as one to its text.
    EXPECT_TRUE(Element()->subRecords[0] == saved);
    EXPECT_EQ(HistorySize(), beforeCancel);

    // Deleted with the Delete key: one step.
    List().SelectKey({Element()->GetId(), 1});
    // The Delete key goes to the focused window, so the list inside the pane needs the focus
    // first.
    List().List().SetFocus();
    Key(WXK_DELETE);
    ASSERT_EQ(Element()->subRecords.size(), 2u);
    EXPECT_EQ(HistorySize(), beforeCancel + 1);

    // Saved and opened again: every question comes back.
    const std::vector<AnnotationSubRecord> kept = Element()->subRecords;
    const wxString path = m_frame->GetProjectPath();
    ASSERT_TRUE(m_frame->SaveProject());
    // A new project in between shows that the questions come from the file and not from what was
    // still in memory.
    ASSERT_TRUE(m_frame->NewProject(true));
    ASSERT_TRUE(m_frame->LoadProject(path));
    ASSERT_TRUE(Element());
    ASSERT_EQ(Element()->subRecords.size(), kept.size());
    for (size_t index = 0; index < kept.size(); ++index)
        EXPECT_TRUE(Element()->subRecords[index] == kept[index]) << index;
    m_frame->OnTaskPanelA();
    EXPECT_EQ(List().Keys().size(), 3u) << "the element row and its two questions";
    m_frame->SetSize(640, 480);
    PumpFor(std::chrono::milliseconds(300));
    SaveScreenshot("annotation-list-small.png");
    List().SelectKey({Element()->GetId(), 0});
    List().EditSelected();
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
    SaveScreenshot("annotation-choice-editor-small.png");
    // Ends the open edit before the frame is taken down.
    Editor(0).Cancel();
}

TEST_F(AnnotationPanesEndToEndTest, TheKindDialogGivesTheCheckedKindOrNoneAndAnAnnotationNeedsAClip)
{
    SubRecordKindDialog dialog(m_frame, 1, 0);
    // Confirm is called directly, so the dialog is not shown and needs no input.
    ASSERT_TRUE(dialog.Confirm());
    EXPECT_EQ(dialog.GetKind(), 1);
    dialog.SetChoice(2);
    dialog.Confirm();
    EXPECT_EQ(dialog.GetKind(), 2);

    // Past the last clip there is nothing to hold an annotation: no step, no element.
    g_timeSelection.SetSelection(10 * Sec, 10 * Sec, 0);
    PumpFor(std::chrono::milliseconds(100));
    const size_t before = HistorySize();
    // The checks count only if the selection really took the annotation time to 2 s or later.
    if (m_frame->GetAnnotationTime() >= 2 * Sec) {
        List().AddElement(0);
        EXPECT_EQ(Model().GetAnnotationElementCount(), 0);
        EXPECT_EQ(HistorySize(), before);
    }
    // A cancelled kind choice leaves no step either.
    m_nextKind = -1;
    // Back to the start of the timeline, so that the missing element is owed to the cancelled kind
    // and not to the time.
    g_timeSelection.SetSelection(0, 0, 0);
    List().AddElement(0);
    EXPECT_EQ(Model().GetAnnotationElementCount(), 0);
    EXPECT_EQ(HistorySize(), before);
}
