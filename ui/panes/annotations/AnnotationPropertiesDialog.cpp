/*
 * Adds a name field, and a hint for variant 1, above the shared options editor. The name typed
 * reaches m_name only through OnConfirmed, after the options were read without error, so until
 * then GetElementName gives the initial name.
 */
#include "ui/panes/annotations/AnnotationPropertiesDialog.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

using namespace annotationids;

AnnotationPropertiesDialog::AnnotationPropertiesDialog(wxWindow* parent, const AnnotationOptions& options,
                                                       const wxString& name, AnnotationOptionsSource& source)
    : AnnotationOptionsDialog(parent,
                              LoadResourceString(options.variant == 1 ? kStrPropertiesTitle1 : kStrPropertiesTitle0),
                              options, source),
      m_name(name), m_initialName(name)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_nameEdit = new wxTextCtrl(this, kIdElementNameEdit, name);
    row->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrNameLabel)), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(m_nameEdit, 1, wxEXPAND);
    ContentSizer()->Add(row, 0, wxEXPAND);
    if (options.variant == 1) {
        auto* hint = new wxStaticText(this, wxID_ANY, LoadResourceString(kStrPropertiesHint1));
        hint->Wrap(FromDIP(320));
        ContentSizer()->Add(hint, 0, wxTOP, 8);
    }
    // Must follow the name row and the hint, because it appends the options control and the
    // buttons below what is already in the sizer.
    FinishWithOptions();
    m_nameEdit->SetFocus();
    m_nameEdit->SelectAll();
}

bool AnnotationPropertiesDialog::IsChanged()
{
    // The options are read only when the name is unchanged; a new name already settles the answer.
    return m_nameEdit->GetValue() != m_initialName || Options().IsModified();
}

void AnnotationPropertiesDialog::OnConfirmed()
{
    m_name = m_nameEdit->GetValue();
}
