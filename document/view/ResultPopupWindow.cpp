/*
 * Builds and tracks the popup that shows a production's result. Create turns the content path and
 * the file names into one path list, fills the list box in the same order and, for a page, adds a
 * web view above it. Double click and the button both end in OpenSelected, which maps the selected
 * row back to its path. ResultPopupOwner keeps the shown popup in a file-level pointer that the
 * destructor clears.
 */
#include "document/view/ResultPopupWindow.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#if FW_HAVE_WEBVIEW
#include <wx/webview.h>
#endif

#include "document/output/FileNameText.h"
#include "document/output/OutputFileNames.h"
#include "document/output/ResultLauncher.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/LocalPageView.h"

namespace {

enum : int {
    kStrResultTitle = 61526,
    kStrOpenButton = 61527,
};

constexpr int kDefaultWidth = 480;
constexpr int kDefaultHeight = 320;
// Around the player the page keeps its margins and a heading above it.
constexpr int kPageMarginWidth = 40;
constexpr int kPageMarginHeight = 80;
constexpr int kListHeight = 96;

ResultPopupWindow* g_resultPopup = nullptr;

} // namespace

ResultPopupWindow::ResultPopupWindow() = default;

ResultPopupWindow::~ResultPopupWindow()
{
    // Destroy deletes a frame later, when Reset may already have stored its successor, so only a
    // popup that is still current clears the pointer.
    if (g_resultPopup == this)
        g_resultPopup = nullptr;
}

bool ResultPopupWindow::Create(int width, int height, const wxString& content, const std::vector<wxString>& files)
{
    // Each dimension falls back alone: 640 x 0 gives 640 x 320.
    const wxSize size(width > 0 ? width : kDefaultWidth, height > 0 ? height : kDefaultHeight);
    if (!wxFrame::Create(nullptr, wxID_ANY, LoadResourceString(kStrResultTitle), wxDefaultPosition, size,
                         wxDEFAULT_FRAME_STYLE | wxFRAME_TOOL_WINDOW))
        return false;
    if (GetFileExtension(content).Lower() == OutputNames::kPageExtension)
        m_pageView = CreateLocalPageView(this, [content] { return content; });
    wxString folder;
    SplitFolderAndName(content, &folder, nullptr);
    m_files.push_back(content);
    for (const wxString& file : files) {
        // Names without a folder lie beside the content.
        const wxString path = GetFileNameOfPath(file) == file ? folder + file : file;
        // The content already has row 0; a second mention of it is dropped.
        if (path != content)
            m_files.push_back(path);
    }

    m_list = new wxListBox(this, wxID_ANY);
    for (const wxString& path : m_files)
        m_list->Append(GetFileNameOfPath(path));
    m_list->SetSelection(0);
    m_open = new wxButton(this, wxID_OPEN, LoadResourceString(kStrOpenButton));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
#if FW_HAVE_WEBVIEW
    if (m_pageView) {
        // A 640 x 480 player gives the view at least 680 x 560, scaled for the display's DPI.
        m_pageView->SetMinSize(FromDIP(wxSize(size.x + kPageMarginWidth, size.y + kPageMarginHeight)));
        sizer->Add(m_pageView, 1, wxEXPAND);
        m_list->SetMinSize(wxSize(-1, FromDIP(kListHeight)));
    }
#endif
    sizer->Add(m_list, m_pageView ? 0 : 1, wxEXPAND | wxALL, 8);
    sizer->Add(m_open, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    if (m_pageView) {
        // Grows the frame to fit the view's minimum size and keeps the user from shrinking it
        // below that.
        sizer->SetSizeHints(this);
        LoadLocalPage(*m_pageView, content);
    }
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OpenSelected(); });
    m_open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenSelected(); });
    Show();
    return true;
}

void ResultPopupWindow::SetPopupIcon(const wxIcon& icon) { SetIcon(icon); }

void ResultPopupWindow::OpenSelected()
{
    const int index = m_list->GetSelection();
    // Without a selection the index is wxNOT_FOUND (-1), and nothing opens.
    if (index >= 0 && static_cast<size_t>(index) < m_files.size())
        GetResultLauncher().OpenFile(m_files[static_cast<size_t>(index)]);
}

void ResultPopupOwner::Reset(ResultPopupWindow* popup)
{
    // Passing the popup already stored leaves it open.
    if (g_resultPopup && g_resultPopup != popup)
        g_resultPopup->Destroy();
    g_resultPopup = popup;
}

ResultPopupWindow* ResultPopupOwner::Current() { return g_resultPopup; }
