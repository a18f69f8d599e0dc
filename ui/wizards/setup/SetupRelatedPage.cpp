/*
 * Keeps the paths handed to Prepare and shows them in a one-column list. The source page calls
 * Prepare before the wizard moves here; OnSetActive then rebuilds the rows from the stored paths
 * each time the page is shown.
 */
#include "ui/wizards/setup/SetupRelatedPage.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"

SetupRelatedPage::SetupRelatedPage(SetupWizard* wizard) : SetupWizardPage(wizard, IDD_SETUP_RELATED)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_SETUP_PAGE_RELATED)), 0, wxBOTTOM, 4);
    m_list = new wxListCtrl(this, IDC_SETUP_RELATED_LIST, wxDefaultPosition, wxSize(360, 160),
                            wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL);
    m_list->AppendColumn(wxString());
    sizer->Add(m_list, 1, wxEXPAND);
    SetSizerAndFit(sizer);
}

void SetupRelatedPage::Prepare(const wxString& source, const wxString& companion, std::vector<wxString> relatedFiles)
{
    m_source = source;
    m_companion = companion;
    m_related = std::move(relatedFiles);
}

void SetupRelatedPage::OnSetActive()
{
    m_list->DeleteAllItems();
    std::vector<wxString> shown;
    for (const wxString* path : {&m_source, &m_companion})
        if (!path->empty())
            shown.push_back(*path);
    // The related files follow the source and companion in reverse order: a, b, c are shown as c,
    // b, a. RelatedFiles() still answers them in the order given.
    shown.insert(shown.end(), m_related.rbegin(), m_related.rend());
    for (const wxString& path : shown)
        m_list->InsertItem(m_list->GetItemCount(), path);
    // Autosizing measures the items, so it has to come after the rows are inserted.
    m_list->SetColumnWidth(0, wxLIST_AUTOSIZE);
}
