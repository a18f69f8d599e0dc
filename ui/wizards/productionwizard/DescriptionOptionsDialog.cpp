/*
 * Edits two switches and one list row of an OutputListSettings record in an OK/Cancel dialog. The
 * constructor copies the record into the controls, and TransferDataFromWindow copies them back.
 * Only a reference to the record is kept, so it must outlive the dialog.
 */
#include "ui/wizards/productionwizard/DescriptionOptionsDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/OutputListSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/ProductionWizardIds.h"

DescriptionOptionsDialog::DescriptionOptionsDialog(wxWindow* parent, OutputListSettings& options)
    : DialogBase(parent, wxID_ANY, LoadResourceString(WizardText::DescriptionCaption)), m_options(options)
{
    m_option1463 =
        new wxCheckBox(this, IDC_DESCRIPTION_OPTION1463, LoadResourceString(WizardText::DescriptionOption1463));
    m_option1464 =
        new wxCheckBox(this, IDC_DESCRIPTION_OPTION1464, LoadResourceString(WizardText::DescriptionOption1464));
    m_list = new wxChoice(this, IDC_DESCRIPTION_LIST);
    for (const int row : {WizardText::DescriptionRow0, WizardText::DescriptionRow1, WizardText::DescriptionRow2})
        m_list->Append(LoadResourceString(row));
    m_option1463->SetValue(options.descriptionOption1463 != 0);
    m_option1464->SetValue(options.descriptionOption1464 != 0);
    // An index without a row, such as -1 or 3 with these three rows, leaves the list unselected
    // instead of reaching SetSelection.
    if (options.infoCombo1462 >= 0 && options.infoCombo1462 < static_cast<int>(m_list->GetCount()))
        m_list->SetSelection(options.infoCombo1462);
    ContentSizer()->Add(m_option1463, 0, wxBOTTOM, 4);
    ContentSizer()->Add(m_option1464, 0, wxBOTTOM, 8);
    ContentSizer()->Add(LabelledRow(WizardText::DescriptionListLabel, m_list));
    FinishLayout(wxOK | wxCANCEL);
}

bool DescriptionOptionsDialog::TransferDataFromWindow()
{
    m_options.descriptionOption1463 = m_option1463->GetValue() ? 1 : 0;
    m_options.descriptionOption1464 = m_option1464->GetValue() ? 1 : 0;
    // With no row selected, GetSelection returns wxNOT_FOUND (-1). That value is stored as it is,
    // and the range check in the constructor turns it back into an unselected list.
    m_options.infoCombo1462 = m_list->GetSelection();
    return true;
}
