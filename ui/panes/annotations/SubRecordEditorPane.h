#pragma once
// The common base of the three sub-record editor panes. It edits a copy of the
// sub-record: apply stores the copy as one undo step through the host, cancel drops
// it, so the sub-record stays exactly as it was. Ctrl+Enter applies, Esc cancels.
// The derived pane builds its own controls into Body() and moves them between the
// copy and its controls.
#include <optional>

#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "ui/panes/annotations/AnnotationOptionsSource.h"
#include "document/markup/MarkupDocument.h"
#include "ui/panes/annotations/SubRecordEditorHost.h"
#include "ui/toolkit/panels/PaneFormView.h"

class wxButton;
class wxBoxSizer;
class wxSizer;
class SubRecordPreviewView;

class SubRecordEditorPane : public PaneFormView, public AnnotationOptionsSource {
public:
    SubRecordEditorPane(wxWindow* parent, int titleId);

    void SetHost(SubRecordEditorHost* host) { m_host = host; }
    // Starts editing record (a copy) as selection names it.
    void SetContext(const EditorSelection& selection, const AnnotationSubRecord& record);
    virtual int GetKind() const = 0;
    bool IsEditing() const { return m_editing; }
    // The controls read into a scratch copy; with showErrors the broken rule is told
    // and its control focused. True when the sub-record may be applied.
    bool Validate(bool showErrors);
    void Apply();
    void ApplyAndNext();
    void Cancel();
    // Whether the sub-record follows its element's options or its own, and its own:
    // asked in the options dialog, kept in the copy being edited.
    void EditOptions();
    // Shows the sub-record as typed so far, once its rules are met, as the packaged
    // player shows it.
    void OpenFullPreview();
    annotationoptions::OptionsContext GetOptionsContext() override;
    // Ends the edit without storing (the window closes or the project changes).
    void StopEditing();
    // Checks the controls against what the preview shows and redraws it when the
    // description changed; the timer does this twice a second while editing.
    void CheckPreview();
    SubRecordPreviewView& Preview() { return *m_preview; }
    // How often the preview was rebuilt: only when its description changed.
    int PreviewBuildCount() const { return m_previewBuilds; }

    const AnnotationSubRecord& Working() const { return m_working; }
    wxTextCtrl& TextEdit() { return *m_textEdit; }

protected:
    wxWindow* Body() { return m_body; }
    // Where the derived pane adds its controls, between the text and the buttons.
    wxBoxSizer* ControlsSizer() { return m_controls; }
    // The row of buttons under it; the derived pane's go first.
    wxSizer* ButtonSizer() { return m_buttons; }
    const AnnotationElement* Element() const;
    AnnotationSubRecord& Current() { return m_working; }

    // Fills target from the controls; the last broken rule as a message id (with its
    // argument) and whether the row list is to blame.
    struct ReadResult {
        int messageId = 0;
        int argument = 0;
        bool onRows = false;
    };
    virtual std::optional<ReadResult> ReadControls(AnnotationSubRecord& target) = 0;
    // Fills the controls from the copy; PrepareControls first.
    virtual void WriteControls();
    virtual void PrepareControls() {}
    virtual wxWindow* RowControl() { return nullptr; }
    // The text and its rule, shared by every kind.
    std::optional<ReadResult> ReadText(AnnotationSubRecord& target);

private:
    void OnCharHook(wxKeyEvent& event);
    void LayoutBody();
    void RebuildPreview(const MarkupDocument& description);

    SubRecordEditorHost* m_host = nullptr;
    EditorSelection m_selection;
    AnnotationSubRecord m_working;
    bool m_editing = false;
    wxScrolledWindow* m_body;
    wxStaticText* m_elementName;
    wxStaticText* m_kindCaption;
    wxTextCtrl* m_textEdit;
    wxBoxSizer* m_controls;
    wxSizer* m_buttons;
    SubRecordPreviewView* m_preview;
    wxTimer m_previewTimer;
    wxString m_previewText; // the description the preview shows
    int m_previewBuilds = 0;
};
