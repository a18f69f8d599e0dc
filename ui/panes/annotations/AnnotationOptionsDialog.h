#pragma once
// The common part of the dialogs that edit annotation options: the options control
// under the dialog's own fields, OK refused with the message of a broken rule, and
// Cancel or closing asking before changes are dropped.
#include "ui/panes/annotations/AnnotationOptionsControl.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class AnnotationOptionsDialog : public DialogBase {
public:
    AnnotationOptionsControl& Options() { return *m_options; }
    const AnnotationOptionsControl& Options() const { return *m_options; }
    // OK: true when every field is right (else the rule broken is told).
    bool Confirm();
    // Cancel or close: true when nothing changed or the user lets the changes go.
    bool ConfirmDiscard();

protected:
    AnnotationOptionsDialog(wxWindow* parent, const wxString& title, const AnnotationOptions& options,
                            AnnotationOptionsSource& source);
    // Adds the options control under what the dialog added so far, and the buttons.
    void FinishWithOptions();
    virtual bool IsChanged() = 0;
    // Called once the options control read its fields without error.
    virtual void OnConfirmed() {}

private:
    AnnotationOptionsControl* m_options;
};
