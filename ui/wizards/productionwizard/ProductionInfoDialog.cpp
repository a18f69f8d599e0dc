/*
 * Edits the production's texts, duration format and listing choice in the output list settings.
 * One table ties each text control to its label and its settings member, and the constructor, Text
 * and TransferDataFromWindow all walk it by the same index as m_texts. The constructor copies the
 * settings into the controls; only TransferDataFromWindow writes them back, so until it runs the
 * record is unchanged.
 */
#include "ui/wizards/productionwizard/ProductionInfoDialog.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// The member pointer lets one loop fill the fields and another store them. Rows and m_texts share
// an index, so the table and the array must keep the same length.
struct InfoField {
    int control;
    int label;
    wxString OutputListSettings::*field;
};
// In the order the dialog shows them; the duration last.
const std::array<InfoField, 7> kFields = {{
    {IDC_INFO_TEXT1, WizardText::InfoText1, &OutputListSettings::infoText1},
    {IDC_INFO_TEXT2, WizardText::InfoText2, &OutputListSettings::infoText2},
    {IDC_INFO_TEXT3, WizardText::InfoText3, &OutputListSettings::infoText3},
    {IDC_INFO_TEXT4, WizardText::InfoText4, &OutputListSettings::infoText4},
    {IDC_INFO_TEXT5, WizardText::InfoText5, &OutputListSettings::infoText5},
    {IDC_INFO_TEXT6, WizardText::InfoText6, &OutputListSettings::infoText6},
    {IDC_INFO_DURATION, WizardText::InfoDuration, &OutputListSettings::durationText},
}};
// The position in these two arrays is the value stored in dialog1989LastFlag, so reordering them
// changes the meaning of saved settings.
constexpr int kListingControls[] = {IDC_INFO_LISTING0, IDC_INFO_LISTING1, IDC_INFO_LISTING2};
constexpr int kListingTexts[] = {WizardText::InfoListing0, WizardText::InfoListing1, WizardText::InfoListing2};

} // namespace

ProductionInfoDialog::ProductionInfoDialog(wxWindow* parent, ProductionSettings& settings)
    : DialogBase(parent, wxID_ANY, LoadResourceString(WizardText::InfoCaption)), m_settings(settings)
{
    const OutputListSettings& list = settings.outputList;
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->AddGrowableCol(1);
    for (size_t i = 0; i < kFields.size(); ++i) {
        m_texts[i] = new wxTextCtrl(this, kFields[i].control, list.*kFields[i].field, wxDefaultPosition,
                                    FromDIP(wxSize(300, -1)));
        AddGridRow(grid, kFields[i].label, m_texts[i], true);
    }
    // Relies on the duration being the table's last row; it is shown but cannot be edited.
    m_texts.back()->Disable();
    m_durationMode = new wxChoice(this, IDC_INFO_DURATION_MODE);
    m_durationMode->Append(LoadResourceString(WizardText::InfoDurationMode0));
    m_durationMode->Append(LoadResourceString(WizardText::InfoDurationMode1));
    // A stored mode other than 0 or 1 leaves the choice without a selection.
    if (list.durationTextMode >= 0 && list.durationTextMode < 2)
        m_durationMode->SetSelection(list.durationTextMode);
    AddGridRow(grid, WizardText::InfoDurationModeLabel, m_durationMode);
    ContentSizer()->Add(grid, 0, wxEXPAND | wxBOTTOM, 10);
    for (size_t i = 0; i < m_listing.size(); ++i) {
        m_listing[i] = new wxRadioButton(this, kListingControls[i], LoadResourceString(kListingTexts[i]),
                                         wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        ContentSizer()->Add(m_listing[i], 0, wxBOTTOM, 4);
    }
    // No value of the three leaves every button clear (GTK checks the first otherwise).
    for (size_t i = 0; i < m_listing.size(); ++i)
        m_listing[i]->SetValue(static_cast<int>(i) == list.dialog1989LastFlag);
    FinishLayout(wxOK | wxCANCEL);
}

// Returns null for an id that is not in the table.
wxTextCtrl* ProductionInfoDialog::Text(int controlId) const
{
    for (size_t i = 0; i < kFields.size(); ++i)
        if (kFields[i].control == controlId)
            return m_texts[i];
    return nullptr;
}

bool ProductionInfoDialog::TransferDataFromWindow()
{
    OutputListSettings& list = m_settings.outputList;
    // With nothing selected this stores wxNOT_FOUND, that is -1, which the constructor again shows
    // as no selection.
    list.durationTextMode = m_durationMode->GetSelection();
    // Every text but the first (whose one character is replaced) and the duration.
    for (size_t i = 1; i + 1 < kFields.size(); ++i)
        list.*kFields[i].field = m_texts[i]->GetValue();
    wxString first = m_texts[0]->GetValue();
    // Replaces each occurrence, so "A|B|C" is stored as "A/B/C".
    first.Replace(wxString(kReplacedCharacter), wxString(kReplacement));
    list.infoText1 = first;
    // When no button is set the stored value stays as it was, even one outside 0 to 2.
    for (size_t i = 0; i < m_listing.size(); ++i)
        if (m_listing[i]->GetValue()) {
            list.dialog1989LastFlag = static_cast<int>(i);
            break;
        }
    return true;
}
