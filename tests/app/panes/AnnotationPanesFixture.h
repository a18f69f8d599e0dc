#pragma once
// The main window on a generated project with its annotation list shown, and the
// steps a user takes in the annotation panes with the real mouse and keys.
#include <cstdlib>
#include <filesystem>
#include <map>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "model/TimeSelectionModel.h"
#include "resources/StringTable.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/dialogs/QuestionPreviewWindow.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/annotations/AnnotationPropertiesDialog.h"
#include "ui/panes/annotations/MarkedRowDialog.h"
#include "ui/panes/annotations/SubRecordOptionsDialog.h"
#include "ui/panes/annotations/SubRecordPreviewView.h"
#include "ui/panes/annotations/MarkedRowsEditorPane.h"
#include "ui/panes/annotations/SubRecordKindDialog.h"
#include "ui/panes/annotations/TextListEditorPane.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

class AnnotationPanesEndToEndTest : public TimelineFrameTest {
protected:
    static wxButton* FindButton(wxWindow* parent, int captionId)
    {
        const wxString caption = wxStripMenuCodes(LoadResourceString(captionId));
        for (wxWindow* child : parent->GetChildren()) {
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == caption)
                return button;
            if (wxButton* found = FindButton(child, captionId))
                return found;
        }
        return nullptr;
    }

    void SetUp() override
    {
        OpenGeneratedProject(false, m_videoSize);
        m_frame->OnTaskPanelA();
        ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
        List().SetKindChooser([this](int, int) { return m_nextKind; });
    }

    AnnotationListPane& List() const { return m_frame->GetAnnotationList(); }
    SubRecordEditorPane& Editor(int kind) const { return m_frame->GetSubRecordEditor(kind); }
    AnnotationElement* Element() const { return Model().GetAnnotationElementAt(0); }
    size_t HistorySize() const { return m_frame->GetDocument().GetHistoryPosition(); }

    void Click(wxWindow* window, wxPoint at = wxDefaultPosition)
    {
        ASSERT_TRUE(window);
        if (at == wxDefaultPosition)
            at = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
        m_simulator.MouseMove(window->ClientToScreen(at));
        PumpFor(std::chrono::milliseconds(50));
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }
    void ClickButton(wxWindow* pane, int captionId) { Click(FindButton(pane, captionId)); }
    // Clicks row of a row list where its check mark toggles.
    void ClickRow(EditableRowList& rows, int row)
    {
        wxRect rect;
        ASSERT_TRUE(rows.GetItemRect(row, rect));
        Click(&rows, wxPoint(rect.x + 10, rect.y + rect.height / 2));
    }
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
        ASSERT_TRUE(RunLoopUntil([&] { return rows.GetEditControl() != nullptr; }));
        for (const char* text : texts) {
            Type(text);
            Key(WXK_RETURN);
            ASSERT_TRUE(RunLoopUntil([&] { return rows.GetEditControl() != nullptr; }));
        }
        Key(WXK_ESCAPE);
        ASSERT_TRUE(RunLoopUntil([&] { return rows.GetEditControl() == nullptr; }));
        PumpFor(std::chrono::milliseconds(200));
        EXPECT_TRUE(editor.IsEditing()) << "Esc in the row editor ends only the row";
    }
    void SaveScreenshot(const char* name) { ::SaveScreenshot(*m_frame, name); }
    // Runs action, which opens the dialog of type Dialog, and confirms it with a real
    // click on OK after change has typed into it.
    template <typename Dialog>
    bool ConfirmDialog(const std::function<void()>& action,
                       const std::function<void(Dialog&, wxUIActionSimulator&)>& change = {})
    {
        std::vector<ModalStep> steps;
        if (change)
            steps.push_back([change](wxDialog& dialog, wxUIActionSimulator& simulator) {
                if (auto* typed = dynamic_cast<Dialog*>(&dialog))
                    change(*typed, simulator);
            });
        steps.push_back([](wxDialog& dialog, wxUIActionSimulator& simulator) {
            if (dynamic_cast<Dialog*>(&dialog))
                ClickOn(simulator, *dialog.FindWindow(wxID_OK));
        });
        return RunModalSteps(action, steps);
    }

    // The texts of the page the preview shows, by name. The page's rules let no script
    // of its own run, nor one the view is asked to run: a script of this test, added to
    // the view as the user's own, posts them as "name=value" lines once a page loaded.
    std::map<wxString, wxString> ShownPage()
    {
        QuestionPreviewWindow* window = m_frame->GetQuestionPreview();
        if (!window || !window->WebView())
            return {};
        if (!m_probing) {
            m_probing = true;
            window->WebView()->AddScriptMessageHandler("probe");
            window->WebView()->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED,
                                    [this](wxWebViewEvent& event) { m_probed = event.GetString(); });
            window->WebView()->AddUserScript(kProbe, wxWEBVIEW_INJECT_AT_DOCUMENT_END);
            m_probed.clear();
            // Loaded anew, not reloaded: a reload before the first page stood would load nothing.
            window->WebView()->LoadURL(wxFileName::FileNameToURL(window->PagePath()));
        }
        // The web view's first page starts its helper processes, slowly on a busy machine:
        // several rounds of waiting. Each preview here shows another question, so a report
        // of the page shown last is a late one from its loads, not the new page.
        const auto newPage = [&] { return !m_probed.empty() && m_probed != m_lastShown; };
        for (int round = 0; round < 6 && !newPage(); ++round)
            RunLoopUntil(newPage);
        m_lastShown = m_probed;
        std::map<wxString, wxString> texts;
        for (const wxString& line : wxSplit(m_probed, '\n', '\0'))
            texts[line.BeforeFirst('=')] = line.AfterFirst('=');
        m_probed.clear();
        return texts;
    }
    static constexpr const char* kProbe =
        "(function () {\n"
        "  function texts(selector) {\n"
        "    return Array.from(document.querySelectorAll(selector), e => e.textContent).join('|');\n"
        "  }\n"
        "  var right = document.querySelector('input[data-right]');\n"
        "  window.webkit.messageHandlers.probe.postMessage([\n"
        "    'title=' + document.title, 'heading=' + texts('h1'), 'question=' + texts('.question-text'),\n"
        "    'choices=' + texts('.choice'),\n"
        "    'accepted=' + texts('.accepted li'), 'inputs=' + document.querySelectorAll('input').length,\n"
        "    'right=' + (right ? right.value : ''), 'scripts=' + document.scripts.length,\n"
        "    'questions=' + document.querySelectorAll('.question').length].join('\\n'));\n"
        "})();\n";
    // Adds a question of kind after row index of the element from the list; its editor opens.
    void AddQuestionFromList(int elementId, int index, int kind)
    {
        List().SelectKey({elementId, index});
        m_nextKind = kind;
        ClickButton(&List(), annotationids::kStrAddSubRecord);
        ASSERT_TRUE(RunLoopUntil([&] { return Editor(kind).IsShownOnScreen(); }));
    }
    // Applies the question of the editor of kind with its OK button; the list comes back.
    void ClickOkInEditor(int kind)
    {
        Click(Editor(kind).FindWindow(wxID_OK));
        ASSERT_TRUE(RunLoopUntil([&] { return List().IsShownOnScreen(); }));
    }
    // Closes the preview, as the user would to go on in the window under it.
    void ClosePreview()
    {
        m_frame->GetQuestionPreview()->Close();
        PumpFor(std::chrono::milliseconds(200));
    }

    FrameSize m_videoSize{64, 48}; // of the project's clips
    int m_nextKind = 0;
    wxUIActionSimulator m_simulator;
    bool m_probing = false;
    wxString m_probed;
    wxString m_lastShown;
};
