#pragma once
// The report of a file-list batch at its end: one block per file (when it ran, where
// its output went, or why it was not produced), and a button that opens the output
// folder.
#include <wx/dialog.h>

class wxButton;
class wxTextCtrl;

class BatchReportDialog : public wxDialog {
public:
    BatchReportDialog(wxWindow* parent, const wxString& report, const wxString& outputFolder);

    wxTextCtrl* ReportText() const { return m_report; }
    wxButton* OpenFolderButton() const { return m_openFolder; }

private:
    wxTextCtrl* m_report;
    wxButton* m_openFolder;
    wxString m_folder;
};
