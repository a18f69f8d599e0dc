/*
 * Lays out a read-only report box above a row with the folder button on the left and OK on the
 * right. The constructor does all the work; afterwards only the folder button's handler runs.
 */
#include "ui/wizards/filelist/BatchReportDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "resources/StringTable.h"
#include "ui/wizards/goals/DestinationPage.h"

namespace {
constexpr int kStrReportTitle = 28773, kStrOpenOutputFolder = 28544;
constexpr int IDC_REPORT_TEXT = 309, IDC_REPORT_OPEN_FOLDER = 1964;
constexpr int kReportWidth = 560, kReportHeight = 320;
} // namespace

BatchReportDialog::BatchReportDialog(wxWindow* parent, const wxString& report, const wxString& outputFolder)
    : wxDialog(parent, wxID_ANY, LoadResourceString(kStrReportTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_folder(outputFolder)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_report = new wxTextCtrl(this, IDC_REPORT_TEXT, report, wxDefaultPosition,
                              FromDIP(wxSize(kReportWidth, kReportHeight)),
                              wxTE_MULTILINE | wxTE_READONLY);
    top->Add(m_report, wxSizerFlags(1).Expand().Border(wxALL, 10));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_openFolder = new wxButton(this, IDC_REPORT_OPEN_FOLDER, LoadResourceString(kStrOpenOutputFolder));
    // An empty folder leaves nothing to open, so the button is disabled.
    m_openFolder->Enable(!m_folder.empty());
    row->Add(m_openFolder);
    row->AddStretchSpacer();
    row->Add(new wxButton(this, wxID_OK));
    top->Add(row, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(top);
    // Must follow the fit, so that the fitted size becomes the smallest one the user can drag to.
    SetMinSize(GetSize());
    CentreOnParent();
    // Reads the member copy, since the constructor's argument may be gone by the time of the
    // click.
    m_openFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenFolderOfOutput(m_folder + "/"); });
}
