#pragma once
// The progress dialog of a batch of files: the two bars of the running file's steps,
// a third bar over all files with a "file k of n" line, and a result list with one
// row per file (name, state, start, end, output, source). It never uses the compact
// layout. While it exists the application's main window is minimised and disabled.
#include <type_traits> // wx/weakref.h uses it without including it

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "ui/toolkit/dialogs/ProgressDialog.h"
#include "ui/toolkit/core/ExportBatchProgress.h"

class wxListCtrl;

class ExportProgressDialog : public ProgressDialog {
public:
    // fileList must outlive the dialog; finishedCount files are done already.
    ExportProgressDialog(ProgressOwner* owner, const ExportFileList* fileList, int finishedCount,
                         wxWindow* parent);
    ~ExportProgressDialog() override;

    // UI thread: the batch has finished `finished` files (the batch routine posts it
    // through the UiDispatcher). Refills the rows, selects the next file's row, adds
    // the last finished file's length to the owner's accumulated length.
    void FillResultList(int finished);

    int FinishedCount() const { return m_finishedCount; }
    wxListCtrl* ResultList() const { return m_resultList; }
    ProgressBar* AllFilesBar() const { return m_allFilesBar; }
    wxStaticText* FileCounterLabel() const { return m_fileCounter; }

protected:
    void ShowProgress(const ProgressDisplay& display) override;

private:
    void InsertColumns();
    void FillRows();
    void SizeColumnsToContents();
    void ShowAllFilesProgress(double overallPercent);

    ProgressOwner* const m_owner;
    const ExportFileList* const m_fileList;
    int m_finishedCount;
    wxListCtrl* m_resultList = nullptr;
    wxStaticText* m_fileCounter = nullptr;
    ProgressBar* m_allFilesBar = nullptr;
    wxWeakRef<wxTopLevelWindow> m_mainWindow; // minimised and disabled while the dialog exists
};
