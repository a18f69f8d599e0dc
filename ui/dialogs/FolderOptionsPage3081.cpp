/*
 * Adds a language list and two radio groups to a page of property texts, all working on the one
 * value list that the base page edits. The base constructor builds its two text rows first; this
 * one then slips the language row in above them and appends the radio rows below. Stored strings
 * become selections on the way in, and Leave turns the selections back into stored strings once
 * the base has stored its texts.
 */
#include "ui/dialogs/FolderOptionsPage3081.h"

#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/PropertyValueEdits.h"

namespace {

// The stored values of the rating and the audience, by their radios.
const std::array<wxString, 2> kRatingValues = {wxT("General"), wxT("Restricted")};
// A value's index is also its radio's offset from the group's first control id and first label, so
// the three orders must agree.
const std::array<wxString, 3> kAudienceValues = {wxT("Everyone"), wxT("Adults"), wxT("Children")};

// A stored text that matches no value, an empty one included, gives 0, so one radio of a group is
// checked from the start: "Adults" gives 1, an unknown text gives 0.
template <size_t Count>
size_t IndexOfValue(const std::array<wxString, Count>& values, const wxString& stored)
{
    for (size_t index = 0; index < Count; ++index)
        if (values[index] == stored)
            return index;
    return 0;
}

} // namespace

FolderOptionsPage3081::FolderOptionsPage3081(wxWindow* parent, PropertyValueList& values)
    : FolderOptionsPageBase(parent, IDD_FOLDER_OPTIONS_CHOICES, values, {IDC_FOLDER_CATEGORY, IDC_FOLDER_NOTES})
{
    // The definition is used without a null check, so each id passed here must belong to a defined
    // property.
    const auto shown = [&](int controlId) {
        return PropertyValueEdits::Shown(values, PropertyValueEdits::DefinitionOfControl(controlId)->key);
    };
    m_language = new wxChoice(this, IDC_FOLDER_LANGUAGE);
    for (int index = 0; index < kLanguageCount; ++index)
        m_language->Append(LoadResourceString(IDS_LANGUAGE_FIRST + index));
    // A stored language that is not in the list falls back to the first entry, and Leave then
    // stores that entry.
    if (!m_language->SetStringSelection(shown(IDC_FOLDER_LANGUAGE)))
        m_language->SetSelection(0);
    // The grid fills its two columns row by row, so items 0 and 1 become the top row and push the
    // text rows down.
    Grid()->Insert(0, new wxStaticText(this, wxID_ANY, LabelOf(IDC_FOLDER_LANGUAGE)), wxSizerFlags().CenterVertical());
    Grid()->Insert(1, m_language, wxSizerFlags());

    const auto addRadios = [this](int controlId, int firstId, int firstLabel, auto& radios, size_t checked) {
        Grid()->Add(new wxStaticText(this, wxID_ANY, LabelOf(controlId)), wxSizerFlags().CenterVertical());
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (size_t index = 0; index < radios.size(); ++index) {
            // wxRB_GROUP on the first radio starts a new group; without it the audience radios
            // would join the rating's group, and checking one would clear the other.
            radios[index] = new wxRadioButton(this, firstId + static_cast<int>(index),
                                              LoadResourceString(firstLabel + static_cast<int>(index)),
                                              wxDefaultPosition, wxDefaultSize, index == 0 ? wxRB_GROUP : 0);
            row->Add(radios[index], wxSizerFlags().Border(wxRIGHT, 12));
        }
        radios[checked]->SetValue(true);
        Grid()->Add(row);
    };
    addRadios(IDC_FOLDER_RATING_GENERAL, IDC_FOLDER_RATING_GENERAL, IDS_RATING_FIRST, m_rating,
              IndexOfValue(kRatingValues, shown(IDC_FOLDER_RATING_GENERAL)));
    addRadios(IDC_FOLDER_AUDIENCE_EVERYONE, IDC_FOLDER_AUDIENCE_EVERYONE, IDS_AUDIENCE_FIRST, m_audience,
              IndexOfValue(kAudienceValues, shown(IDC_FOLDER_AUDIENCE_EVERYONE)));
}

void FolderOptionsPage3081::Leave()
{
    FolderOptionsPageBase::Leave();
    const auto store = [this](int controlId, const wxString& text) {
        PropertyValueEdits::Store(m_values, *PropertyValueEdits::DefinitionOfControl(controlId), text);
    };
    store(IDC_FOLDER_LANGUAGE, m_language->GetStringSelection());
    store(IDC_FOLDER_RATING_GENERAL, kRatingValues[m_rating[1]->GetValue() ? 1 : 0]);
    // Neither of the later radios checked means the first, so the index stays within
    // kAudienceValues.
    const size_t audience = m_audience[1]->GetValue() ? 1 : m_audience[2]->GetValue() ? 2 : 0;
    store(IDC_FOLDER_AUDIENCE_EVERYONE, kAudienceValues[audience]);
}
