#pragma once
// The name and options of an annotation element.
#include "ui/panes/annotations/AnnotationOptionsDialog.h"

class wxTextCtrl;

class AnnotationPropertiesDialog : public AnnotationOptionsDialog {
public:
    AnnotationPropertiesDialog(wxWindow* parent, const AnnotationOptions& options, const wxString& name,
                               AnnotationOptionsSource& source);

    // After OK: the name typed.
    const wxString& GetElementName() const { return m_name; }
    wxTextCtrl& NameEdit() { return *m_nameEdit; }

private:
    bool IsChanged() override;
    void OnConfirmed() override;

    wxTextCtrl* m_nameEdit;
    wxString m_name;
    const wxString m_initialName;
};
