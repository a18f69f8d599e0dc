/*
 * Builds one labelled text edit for each control id that has a property definition, and writes the
 * edits back to the shared value list in Leave. The list is held by reference, so it must outlive
 * the page and changes as soon as a page is left.
 */
#include "ui/dialogs/FolderOptionsPageBase.h"

#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/PropertyValueEdits.h"

FolderOptionsPageBase::FolderOptionsPageBase(wxWindow* parent, int templateId, PropertyValueList& values,
                                             const std::vector<int>& controlIds)
    : wxScrolledWindow(parent, templateId), m_values(values), m_grid(new wxFlexGridSizer(2, wxSize(8, 6)))
{
    m_grid->AddGrowableCol(1);
    for (const int id : controlIds) {
        const PropertyDefinition* definition = PropertyValueEdits::DefinitionOfControl(id);
        // An id without a definition gets no row and never enters m_texts, which is why Leave can
        // use the definition without a check.
        if (!definition)
            continue;
        auto* text = new wxTextCtrl(this, id, PropertyValueEdits::Shown(values, definition->key), wxDefaultPosition,
                                    wxSize(FromDIP(300), -1));
        text->SetMaxLength(PropertyValueEdits::kLongestText);
        m_grid->Add(new wxStaticText(this, wxID_ANY, LabelOf(id)), wxSizerFlags().CenterVertical());
        m_grid->Add(text, wxSizerFlags().Expand());
        m_texts.emplace_back(id, text);
    }
    auto* margin = new wxBoxSizer(wxVERTICAL);
    margin->Add(m_grid, wxSizerFlags(1).Expand().Border(wxALL, 10));
    SetSizer(margin);
    // A horizontal rate of 0 lets the page scroll only up and down.
    SetScrollRate(0, FromDIP(10));
}

wxString FolderOptionsPageBase::LabelOf(int controlId) const
{
    const PropertyDefinition* definition = PropertyValueEdits::DefinitionOfControl(controlId);
    // Property keys count from 1 and labels from 0: key 1 takes the first label, key 4 the one
    // three after it.
    return definition ? LoadResourceString(IDS_FOLDER_OPTIONS_LABEL_FIRST + definition->key - 1) : wxString();
}

void FolderOptionsPageBase::Leave()
{
    for (const auto& [id, text] : m_texts)
        PropertyValueEdits::Store(m_values, *PropertyValueEdits::DefinitionOfControl(id), text->GetValue());
}
