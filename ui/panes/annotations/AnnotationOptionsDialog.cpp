/*
 * Wraps the options control in a dialog and guards both ways out: OK goes through Confirm, Cancel
 * through ConfirmDiscard. The constructor creates the control but does not place it; a derived
 * class adds its own fields first and then calls FinishWithOptions.
 */
#include "ui/panes/annotations/AnnotationOptionsDialog.h"

#include "resources/AskUser.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

using namespace annotationids;

AnnotationOptionsDialog::AnnotationOptionsDialog(wxWindow* parent, const wxString& title,
                                                 const AnnotationOptions& options, AnnotationOptionsSource& source)
    : DialogBase(parent, wxID_ANY, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_options(new AnnotationOptionsControl(this, options, source))
{
}

void AnnotationOptionsDialog::FinishWithOptions()
{
    ContentSizer()->Add(m_options, 1, wxEXPAND | wxTOP, 8);
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
    // The event is not skipped, so a refused discard leaves the dialog open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (ConfirmDiscard())
            EndModal(wxID_CANCEL);
    }, wxID_CANCEL); // closing the window presses Cancel too
}

bool AnnotationOptionsDialog::Confirm()
{
    wxString error;
    if (!m_options->Read(&error)) {
        GetUserPrompt().Ask(error, PromptOk | PromptIconWarning);
        return false;
    }
    // Reached only after a successful Read, so a derived class can take over its own fields here.
    OnConfirmed();
    return true;
}

bool AnnotationOptionsDialog::ConfirmDiscard()
{
    // With nothing changed the question is not asked at all.
    return !IsChanged() ||
           AskUserWithCaption(PromptOkCancel | PromptIconQuestion, kStrAskDiscardCaption, kStrAskDiscard) == AnswerOk;
}
