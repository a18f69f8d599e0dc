/*
 * Puts three property pages in a notebook, all writing to the same value list, and fits the sheet
 * to the monitor. A page stores its values when the user turns away from it, and the page in view
 * stores them on OK, so between them every visited page is stored. Because the list changes while
 * the sheet is still open, RunFolderOptionsSheet keeps a copy and restores it unless the sheet
 * ends with OK.
 */
#include "ui/dialogs/FolderOptionsSheet.h"

#include <algorithm>

#include <wx/display.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/dialogs/FolderOptionsPage3081.h"
#include "ui/dialogs/FolderOptionsPageBase.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

// The information texts (with the producer's), and the folders.
const std::vector<int> kInformationControls = {3082, 3083, 3084, 3085, 3086, 3087, 3088,
                                               3089, 243,  3090, 3091, 3092, 3093, 3094};
const std::vector<int> kFolderControls = {3095, 3096, 3097, 3098, 3099};

} // namespace

FolderOptionsSheet::FolderOptionsSheet(wxWindow* parent, PropertyValueList& values)
    : DialogBase(parent, wxID_ANY, LoadResourceString(IDS_FOLDER_OPTIONS), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_pages = new wxNotebook(this, wxID_ANY);
    m_pages->AddPage(new FolderOptionsPageBase(m_pages, IDD_FOLDER_OPTIONS_INFORMATION, values, kInformationControls),
                     LoadResourceString(IDS_FOLDER_OPTIONS_PAGE_FIRST));
    m_pages->AddPage(new FolderOptionsPageBase(m_pages, IDD_FOLDER_OPTIONS_FOLDERS, values, kFolderControls),
                     LoadResourceString(IDS_FOLDER_OPTIONS_PAGE_FIRST + 1));
    m_pages->AddPage(new FolderOptionsPage3081(m_pages, values), LoadResourceString(IDS_FOLDER_OPTIONS_PAGE_FIRST + 2));
    ContentSizer()->Add(m_pages, wxSizerFlags(1).Expand());
    // Sized first to show every text; the pages scroll only once the screen is lower.
    for (size_t index = 0; index < m_pages->GetPageCount(); ++index)
        m_pages->GetPage(index)->SetMinSize(m_pages->GetPage(index)->GetSizer()->GetMinSize());
    FinishLayout(wxOK | wxCANCEL);
    FitToWorkArea(parent);
    // The changing event comes before the switch, so the current page is still the one being left.
    // The cast relies on every page added above being a FolderOptionsPageBase.
    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
        if (auto* page = static_cast<FolderOptionsPageBase*>(m_pages->GetCurrentPage()))
            page->Leave();
        event.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Confirm();
        EndModal(wxID_OK);
    }, wxID_OK);
}

void FolderOptionsSheet::FitToWorkArea(wxWindow* parent)
{
    // Every text shows where the screen has room; on a lower screen the sheet takes the
    // work area's height and its pages scroll. Lower than the first page's few rows it
    // does not go.
    const int display = wxDisplay::GetFromWindow(parent ? parent : this);
    // A window on no known display uses the first one.
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const wxSize full = GetSize();
    int pageHeight = 0;
    for (size_t index = 0; index < m_pages->GetPageCount(); ++index)
        pageHeight = std::max(pageHeight, m_pages->GetPage(index)->GetMinSize().y);
    // The part of the sheet around the pages stays whole and at most 160 scaled pixels of page are
    // kept. With a full height of 700, pages of 500 and no scaling, that is 700 - 500 + 160 = 360.
    const int lowest = full.y - pageHeight + std::min(pageHeight, FromDIP(160));
    SetMinSize(wxSize(full.x, lowest));
    // lowest cannot exceed full.y, as clamp requires. With limits 360 and 700, a work area 600
    // high gives 600, one of 1000 gives 700 and one of 300 gives 360.
    SetSize(std::min(full.x, work.width), std::clamp(work.height, lowest, full.y));
    CentreOnParent();
}

void FolderOptionsSheet::Confirm()
{
    // The other pages need no call here: each stored its values when the user turned away from it.
    static_cast<FolderOptionsPageBase*>(m_pages->GetCurrentPage())->Leave();
}

bool RunFolderOptionsSheet(wxWindow* parent, ProductionSettings* settings)
{
    if (!settings)
        return false;
    PropertyValueList& values = settings->output.format.valueList;
    // A full copy, taken before the sheet is built, since turning a page already writes to values.
    const PropertyValueList saved = values;
    FolderOptionsSheet sheet(parent, values);
    if (sheet.ShowModal() == wxID_OK)
        return true;
    values = saved;
    return false;
}
