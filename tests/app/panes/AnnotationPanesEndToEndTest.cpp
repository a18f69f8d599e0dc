// The annotation panes in the main window with real input: an annotation made from
// its list, a question of each kind typed into its editor and applied, rows checked
// and reordered, a cancelled edit that changes nothing, deletion, each change one
// undo step, and everything back after saving and opening the project again.
#include "model/TimeText.h"
#include "tests/app/panes/AnnotationPanesFixture.h"

namespace {

using namespace annotationids;

} // namespace

TEST_F(AnnotationPanesEndToEndTest, QuestionsOfEachKindAreTypedAppliedReorderedCancelledDeletedAndSaved)
{
    // An annotation with a question of choices: typed, one row checked, applied.
    const size_t before = HistorySize();
    ASSERT_TRUE(ConfirmDialog<AnnotationPropertiesDialog>([&] { ClickButton(&List(), kStrNewElement); }));
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
    ASSERT_TRUE(Element());
    EXPECT_EQ(HistorySize(), before + 1) << "the annotation is one step";
    SaveScreenshot("annotation-choice-editor.png");
    Click(&Editor(0).TextEdit());
    Type("Which colour");
    auto& choices = static_cast<MarkedRowsEditorPane&>(Editor(0));
    TypeRows(choices, choices.Rows(), {"red", "blue", "green"});
    ASSERT_EQ(choices.Rows().GetItemCount(), 3);
    Key(WXK_RETURN, wxMOD_CONTROL);
    EXPECT_TRUE(Editor(0).IsEditing()) << "no row is checked yet: refused";
    EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStrNoMark));
    wxRect blue;
    ASSERT_TRUE(choices.Rows().GetItemRect(1, blue));
    Click(&choices.Rows(), wxPoint(blue.x + 10, blue.y + blue.height / 2));
    ASSERT_EQ(choices.Rows().RowChecks(), (std::vector<bool>{false, true, false}));
    Editor(0).TextEdit().SetFocus();
    Key(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    ASSERT_EQ(Element()->subRecords.size(), 1u);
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
    Key(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    EXPECT_EQ(Element()->subRecords.size(), 2u) << "the fresh question cancelled never joined";

    List().SelectKey({Element()->GetId(), 1});
    m_nextKind = 2;
    ClickButton(&List(), kStrAddSubRecord);
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(2).IsShownOnScreen(); }));
    Click(&Editor(2).TextEdit());
    Type("Tell more");
    Click(Editor(2).FindWindow(wxID_OK));
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    ASSERT_EQ(Element()->subRecords.size(), 3u);
    EXPECT_EQ(Element()->subRecords[1].lines, std::vector<wxString>{wxT("yes")});
    EXPECT_EQ(Element()->subRecords[2].Text(), wxT("Tell more"));
    SaveScreenshot("annotation-list.png");

    // Reordered by the Up button, one step, undone.
    List().SelectKey({Element()->GetId(), 2});
    const size_t beforeMove = HistorySize();
    ClickButton(&List(), kStrUp);
    EXPECT_EQ(Element()->subRecords[1].Text(), wxT("Tell more"));
    EXPECT_EQ(HistorySize(), beforeMove + 1);
    UndoLastStep(*m_frame);
    EXPECT_EQ(Element()->subRecords[2].Text(), wxT("Tell more"));

    // An edit cancelled with Esc leaves the question exactly as it was, and no step.
    m_frame->OnTaskPanelA();
    const AnnotationSubRecord saved = Element()->subRecords[0];
    const size_t beforeCancel = HistorySize();
    List().SelectKey({Element()->GetId(), 0});
    List().EditSelected();
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
    Click(&Editor(0).TextEdit());
    Type(" now");
    choices.Rows().SelectOnly(2);
    choices.Rows().MoveSelectedRow(-1);
    Editor(0).TextEdit().SetFocus();
    Key(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    EXPECT_TRUE(Element()->subRecords[0] == saved);
    EXPECT_EQ(HistorySize(), beforeCancel);

    // Deleted with the Delete key: one step.
    List().SelectKey({Element()->GetId(), 1});
    List().List().SetFocus();
    Key(WXK_DELETE);
    ASSERT_EQ(Element()->subRecords.size(), 2u);
    EXPECT_EQ(HistorySize(), beforeCancel + 1);

    // Saved and opened again: every question comes back.
    const std::vector<AnnotationSubRecord> kept = Element()->subRecords;
    const wxString path = m_frame->GetProjectPath();
    ASSERT_TRUE(m_frame->SaveProject());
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
    Editor(0).Cancel();
}

TEST_F(AnnotationPanesEndToEndTest, TheKindDialogGivesTheCheckedKindOrNoneAndAnAnnotationNeedsAClip)
{
    SubRecordKindDialog dialog(m_frame, 1, 0);
    ASSERT_TRUE(dialog.Confirm());
    EXPECT_EQ(dialog.GetKind(), 1);
    dialog.SetChoice(2);
    dialog.Confirm();
    EXPECT_EQ(dialog.GetKind(), 2);

    // Past the last clip there is nothing to hold an annotation: no step, no element.
    g_timeSelection.SetSelection(10 * Sec, 10 * Sec, 0);
    PumpFor(std::chrono::milliseconds(100));
    const size_t before = HistorySize();
    if (m_frame->GetAnnotationTime() >= 2 * Sec) {
        List().AddElement(0);
        EXPECT_EQ(Model().GetAnnotationElementCount(), 0);
        EXPECT_EQ(HistorySize(), before);
    }
    // A cancelled kind choice leaves no step either.
    m_nextKind = -1;
    g_timeSelection.SetSelection(0, 0, 0);
    ASSERT_TRUE(ConfirmDialog<AnnotationPropertiesDialog>([&] { List().AddElement(0); }));
    EXPECT_EQ(Model().GetAnnotationElementCount(), 0);
    EXPECT_EQ(HistorySize(), before);
}

// Text typed into the options' time that is no time leaves the stored time as it was:
// when the form is read again (a switch clicked) it shows that time, not 0.
TEST_F(AnnotationPanesEndToEndTest, AnUnreadableTimeLeavesTheStoredTimeOfTheOptions)
{
    ASSERT_TRUE(ConfirmDialog<AnnotationPropertiesDialog>([&] { List().AddElement(0); }));
    ASSERT_TRUE(Element());
    Element()->options.timeMode = 1; // continue at a time of its own
    Element()->options.time = Sec;
    wxString stored, shownAgain;
    FormatTimeText(Sec, &stored, 1);
    m_frame->OnTaskPanelA(); // back from the new annotation's editor to the list
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    List().SelectKey({Element()->GetId(), -1});
    m_prompt.QueueAnswer(AnswerOk); // should the cancel ask
    ASSERT_TRUE(RunModalSteps([&] { ClickButton(&List(), kStrEdit); },
                              {[&](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                   auto& time = *static_cast<wxTextCtrl*>(dialog.FindWindow(kIdTime));
                                   EXPECT_EQ(time.GetValue(), stored);
                                   ReplaceText(simulator, time, "soon");
                                   ClickOn(simulator, *dialog.FindWindow(kIdRowTextCheck));
                               },
                               [&](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                   shownAgain = static_cast<wxTextCtrl*>(dialog.FindWindow(kIdTime))->GetValue();
                                   ClickOn(simulator, *dialog.FindWindow(wxID_CANCEL));
                               }}));
    EXPECT_EQ(shownAgain, stored);
    EXPECT_EQ(Element()->options.time, Sec);
}

TEST_F(AnnotationPanesEndToEndTest, PropertiesOptionsAndRowDialogsEditWithOneStepEachAndAreSaved)
{
    // A new annotation named in its properties dialog; a cancelled dialog adds nothing.
    const size_t start = HistorySize();
    ASSERT_TRUE(RunModalSteps([&] { List().AddElement(0); },
                              {[](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                  ClickOn(simulator, *dialog.FindWindow(wxID_CANCEL));
                              }}));
    EXPECT_EQ(Model().GetAnnotationElementCount(), 0);
    EXPECT_EQ(HistorySize(), start);
    ASSERT_TRUE(ConfirmDialog<AnnotationPropertiesDialog>(
        [&] { List().AddElement(0); },
        [this](AnnotationPropertiesDialog& dialog, wxUIActionSimulator& simulator) {
            ReplaceText(simulator, dialog.NameEdit(), "Colours");
            dialog.SetSize(dialog.GetMinSize());
            ::SaveScreenshot(dialog, "annotation-properties-small.png");
            dialog.Fit();
            ::SaveScreenshot(dialog, "annotation-properties.png");
        }));
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
    ASSERT_TRUE(Element());
    EXPECT_EQ(Element()->title, wxT("Colours"));

    // The question's own options: a text for wrong choices, the element's left alone.
    auto& choices = static_cast<MarkedRowsEditorPane&>(Editor(0));
    Click(&Editor(0).TextEdit());
    Type("Which colour");
    TypeRows(choices, choices.Rows(), {"red", "blue"});
    // The live preview follows the edit, and is not rebuilt while nothing changes.
    const auto previewed = [&](const wxString& text, size_t rows) {
        const AnnotationElement* shown = Editor(0).Preview().Shown();
        return shown && shown->subRecords.size() == 1 && shown->subRecords[0].Text() == text &&
               shown->subRecords[0].rows.size() == rows;
    };
    ASSERT_TRUE(RunLoopUntil([&] { return previewed(wxT("Which colour"), 2); }));
    const int builds = Editor(0).PreviewBuildCount();
    PumpFor(std::chrono::milliseconds(1200));
    EXPECT_EQ(Editor(0).PreviewBuildCount(), builds);
    Click(&Editor(0).TextEdit());
    Key(WXK_END);
    Type("?");
    ASSERT_TRUE(RunLoopUntil([&] { return previewed(wxT("Which colour?"), 2); }));
    EXPECT_EQ(Editor(0).PreviewBuildCount(), builds + 1);
    Key(WXK_BACK);
    ASSERT_TRUE(RunLoopUntil([&] { return previewed(wxT("Which colour"), 2); }));
    SaveScreenshot("annotation-choice-preview.png");
    ASSERT_TRUE(ConfirmDialog<SubRecordOptionsDialog>(
        [&] { ClickButton(&Editor(0), kStrOptionsButton); },
        [](SubRecordOptionsDialog& dialog, wxUIActionSimulator& simulator) {
            ClickOn(simulator, dialog.OwnChoice());
            wxYield();
            ClickOn(simulator, *dialog.FindWindow(kIdRowTextCheck));
            wxYield();
            ReplaceText(simulator, *dialog.FindWindow(kIdUnmarkedText), "Try again");
            ::SaveScreenshot(dialog, "annotation-question-options.png");
        }));
    EXPECT_EQ(Editor(0).Working().usesElementOptions, 0);
    EXPECT_EQ(Editor(0).Working().options.unmarkedRowText, wxT("Try again"));
    EXPECT_EQ(Element()->options.unmarkedRowText, wxString());

    // Row 0 gets a text of its own in the row dialog.
    choices.Rows().SelectOnly(0);
    ASSERT_TRUE(ConfirmDialog<MarkedRowDialog>(
        [&] { ClickButton(&Editor(0), kStrRowPropertiesButton); },
        [](MarkedRowDialog& dialog, wxUIActionSimulator& simulator) {
            EXPECT_TRUE(dialog.DefaultChoice().GetValue());
            EXPECT_EQ(dialog.SecondText().GetValue(), wxT("Try again")) << "the default for an unmarked row";
            ClickOn(simulator, dialog.OwnChoice());
            wxYield();
            ReplaceText(simulator, dialog.SecondText(), "Red is warm");
            ::SaveScreenshot(dialog, "annotation-row.png");
        }));
    wxRect blue;
    ASSERT_TRUE(choices.Rows().GetItemRect(1, blue));
    Click(&choices.Rows(), wxPoint(blue.x + 10, blue.y + blue.height / 2));
    const size_t beforeApply = HistorySize();
    Editor(0).TextEdit().SetFocus();
    Key(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    ASSERT_EQ(Element()->subRecords.size(), 1u);
    EXPECT_EQ(HistorySize(), beforeApply + 1);
    EXPECT_EQ(Element()->subRecords[0].rows[0].second, wxT("Red is warm"));
    EXPECT_EQ(Element()->subRecords[0].options.unmarkedRowText, wxT("Try again"));

    // The element's properties: renamed in one step, undone; a cancel asked first.
    List().SelectKey({Element()->GetId(), -1});
    const size_t beforeRename = HistorySize();
    ASSERT_TRUE(ConfirmDialog<AnnotationPropertiesDialog>(
        [&] { ClickButton(&List(), kStrEdit); },
        [](AnnotationPropertiesDialog& dialog, wxUIActionSimulator& simulator) {
            ReplaceText(simulator, dialog.NameEdit(), "Colour quiz");
        }));
    EXPECT_EQ(Element()->title, wxT("Colour quiz"));
    EXPECT_EQ(HistorySize(), beforeRename + 1);
    UndoLastStep(*m_frame);
    EXPECT_EQ(Element()->title, wxT("Colours"));
    m_frame->OnTaskPanelA();
    List().SelectKey({Element()->GetId(), -1});
    const size_t asked = m_prompt.Questions().size();
    m_prompt.QueueAnswer(AnswerCancel);
    m_prompt.QueueAnswer(AnswerOk);
    const auto clickCancel = [](wxDialog& dialog, wxUIActionSimulator& simulator) {
        ClickOn(simulator, *dialog.FindWindow(wxID_CANCEL));
    };
    ASSERT_TRUE(RunModalSteps([&] { ClickButton(&List(), kStrEdit); },
                              {[](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                   ReplaceText(simulator, static_cast<AnnotationPropertiesDialog&>(dialog).NameEdit(),
                                               "Dropped");
                               },
                               clickCancel, clickCancel}));
    ASSERT_EQ(m_prompt.Questions().size(), asked + 2) << "the first cancel was taken back";
    EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStrAskDiscard));
    EXPECT_EQ(m_prompt.Questions().back().caption, LoadResourceString(kStrAskDiscardCaption));
    EXPECT_EQ(Element()->title, wxT("Colours"));
    EXPECT_EQ(HistorySize(), beforeRename);

    // Saved and opened again: the own options and the row's text come back.
    const AnnotationSubRecord kept = Element()->subRecords[0];
    const wxString path = m_frame->GetProjectPath();
    ASSERT_TRUE(m_frame->SaveProject());
    ASSERT_TRUE(m_frame->NewProject(true));
    ASSERT_TRUE(m_frame->LoadProject(path));
    ASSERT_TRUE(Element());
    EXPECT_EQ(Element()->title, wxT("Colours"));
    ASSERT_EQ(Element()->subRecords.size(), 1u);
    EXPECT_TRUE(Element()->subRecords[0] == kept);
}

// Preview shows a question of each kind as the packaged player shows it: from its
// editor as typed so far, and from the list. The page holds the question's text and
// rows, and markup typed into them shows as text, never as markup.
TEST_F(AnnotationPanesEndToEndTest, PreviewShowsEachKindOfQuestionAsThePlayerShowsIt)
{
    ASSERT_TRUE(ConfirmDialog<AnnotationPropertiesDialog>([&] { ClickButton(&List(), kStrNewElement); }));
    ASSERT_TRUE(RunLoopUntil([&] { return Editor(0).IsShownOnScreen(); }));
    const int id = Element()->GetId();
    Click(&Editor(0).TextEdit());
    Type("Pick <script>document.title='x'</script> & more");
    auto& choices = static_cast<MarkedRowsEditorPane&>(Editor(0));
    TypeRows(choices, choices.Rows(), {"red & <b>blue</b>", "green"});
    wxRect green;
    ASSERT_TRUE(choices.Rows().GetItemRect(1, green));
    Click(&choices.Rows(), wxPoint(green.x + 10, green.y + green.height / 2));
    const size_t before = HistorySize();
    ClickButton(&Editor(0), kStrPreview);
    QuestionPreviewWindow* window = m_frame->GetQuestionPreview();
    ASSERT_TRUE(window) << "the preview window opens";
    EXPECT_TRUE(window->PagePath().StartsWith(m_frame->GetAnnotationPreviewFolder()));
    EXPECT_TRUE(Editor(0).IsEditing()) << "a preview applies nothing";
    EXPECT_EQ(HistorySize(), before);
    EXPECT_TRUE(Element()->subRecords.empty());
    if (!window->WebView())
        GTEST_SKIP() << "built without a web view: the window names the page";
    std::map<wxString, wxString> page = ShownPage();
    EXPECT_EQ(page["question"], wxT("Pick <script>document.title='x'</script> & more"));
    EXPECT_EQ(page["choices"], wxT("red & <b>blue</b>|green"));
    EXPECT_EQ(page["right"], wxT("1"));
    EXPECT_EQ(page["scripts"], wxT("0"));
    EXPECT_EQ(page["title"], Element()->title) << "the typed script never ran";
    EXPECT_NE(window->WebView()->GetPageSource().find("&lt;script&gt;"), wxString::npos);
    ::SaveScreenshot(*window, "question-preview-choices.png");
    window->SetSize(window->GetMinSize());
    ::SaveScreenshot(*window, "question-preview-small.png");
    window->SetSize(wxSize(560, 420));
    ClosePreview();
    ClickOkInEditor(0);

    // A typed answer, previewed from its editor: the field and the accepted answers.
    AddQuestionFromList(id, 0, 1);
    Click(&Editor(1).TextEdit());
    Type("Say yes & go");
    auto& answers = static_cast<TextListEditorPane&>(Editor(1));
    TypeRows(answers, answers.Rows(), {"yes", "<i>oui</i>"});
    ClickButton(&Editor(1), kStrPreview);
    EXPECT_EQ(m_frame->GetQuestionPreview(), window) << "the same window shows the next preview";
    EXPECT_TRUE(window->IsShown());
    page = ShownPage();
    EXPECT_EQ(page["question"], wxT("Say yes & go"));
    EXPECT_EQ(page["accepted"], wxT("yes|<i>oui</i>"));
    EXPECT_EQ(page["inputs"], wxT("1"));
    ::SaveScreenshot(*window, "question-preview-answer.png");
    ClosePreview();
    ClickOkInEditor(1);

    // An open text, refused while empty, then previewed from the list once applied.
    AddQuestionFromList(id, 1, 2);
    ClickButton(&Editor(2), kStrPreview);
    EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStrNoText));
    EXPECT_FALSE(window->IsShown());
    Click(&Editor(2).TextEdit());
    Type("Tell more & why");
    ClickOkInEditor(2);
    ASSERT_EQ(Element()->subRecords.size(), 3u);
    List().SelectKey({id, 2});
    ClickButton(&List(), kStrPreview);
    page = ShownPage();
    EXPECT_EQ(page["question"], wxT("Tell more & why"));
    EXPECT_EQ(page["inputs"], wxT("0"));
    ClosePreview();

    // On the element's row the element shows alone.
    List().SelectKey({id, -1});
    ClickButton(&List(), kStrPreview);
    page = ShownPage();
    EXPECT_EQ(page["heading"], Element()->title);
    EXPECT_EQ(page["questions"], wxT("0"));
    ClosePreview();
    EXPECT_FALSE(window->IsShown()) << "closed, it waits for the next preview";
}
