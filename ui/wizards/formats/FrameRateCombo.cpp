/*
 * Builds, fills and reads an editable frame-rate list in which row 0 stands for the project's own
 * rate and is exchanged with callers as 0. Callers must pass the same rows for creating and
 * showing, since rows are matched by position.
 */
#include "ui/wizards/formats/FrameRateCombo.h"

#include <wx/combobox.h>

#include "resources/StringTable.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/ProductionWizardIds.h"

wxComboBox* CreateFrameRateCombo(wxWindow* parent, std::span<const int> rows)
{
    auto* field = new wxComboBox(parent, IDC_FRAME_RATE, wxString(), wxDefaultPosition, parent->FromDIP(wxSize(190, -1)));
    field->Append(LoadResourceString(WizardText::ProjectRate));
    for (size_t row = 1; row < rows.size(); ++row)
        field->Append(wxString::Format("%d", rows[row]));
    return field;
}

void ShowFrameRate(wxComboBox* field, std::span<const int> rows, uint32_t rate, bool rowsOnly)
{
    if (rate == 0 || rowsOnly)
        field->SetSelection(RowOfRate(rows, static_cast<int>(rate)));
    else
        field->ChangeValue(wxString::Format("%u", rate));
}

uint32_t ReadFrameRateField(wxComboBox* field, uint32_t maximum)
{
    const wxString text = field->GetValue();
    // Both tests are needed: the selection alone would not tell whether the text was edited after
    // row 0 was picked.
    if (field->GetSelection() == 0 && text == field->GetString(0))
        return 0;
    const FrameRateEntry entry = ReadFrameRateText(text, maximum);
    if (entry.shown)
        field->ChangeValue(*entry.shown);
    return entry.rate;
}

void RewriteFrameRateField(wxComboBox* field, uint32_t rate)
{
    const wxString text = field->GetValue();
    // The project-rate text already says what 0 means, so it is not rewritten.
    if (rate == 0 && text == field->GetString(0))
        return;
    field->ChangeValue(FrameRateTextAfterCommit(text, rate));
}
