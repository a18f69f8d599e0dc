/*
 * Adds a batch view to the progress dialog: a counter, a bar over all files and a table of
 * results. Two paths update it. ShowProgress follows the running file and moves the bar, while
 * FillResultList takes a new finished count and rebuilds the table from the file list. Both rely
 * on m_finishedCount, from which the row states, the counter and the bar are worked out.
 */
#include "ui/toolkit/dialogs/ExportProgressDialog.h"

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "ui/toolkit/controls/ProgressBar.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

// Auto-sized columns get this share of their width again, so texts do not touch.
constexpr double ColumnWidening = 0.1;
constexpr int ResultListHeight = 160;

// Null when there is no application object or top window, when the top window is this dialog
// itself, or when it is not a wxTopLevelWindow. The constructor then leaves the other windows
// alone.
wxTopLevelWindow* ApplicationMainWindow(const wxWindow* self)
{
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (top == nullptr || top == self)
        return nullptr;
    return wxDynamicCast(top, wxTopLevelWindow);
}

} // namespace

ExportProgressDialog::ExportProgressDialog(ProgressOwner* owner, const ExportFileList* fileList, int finishedCount,
                                           wxWindow* parent)
    : ProgressDialog(owner, false, parent, IDD_EXPORT_PROGRESS),
      m_owner(owner),
      m_fileList(fileList),
      m_finishedCount(finishedCount)
{
    // OnInitDialog of the base reads this choice, so it has to be made before the dialog is shown.
    Tasks().SetCompactLayoutAllowed(false);

    m_fileCounter = new wxStaticText(this, IDC_EXPORT_FILE_COUNTER, wxString());
    m_allFilesBar = new ProgressBar(this, IDC_EXPORT_ALL_FILES_BAR);
    m_allFilesBar->SetRange(0.0, ProgressFullScale);
    m_resultList = new wxListCtrl(this, IDC_EXPORT_RESULT_LIST, wxDefaultPosition,
                                  wxSize(-1, FromDIP(ResultListHeight)),
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    wxBoxSizer* content = ContentSizer();
    content->Add(m_fileCounter, wxSizerFlags().Expand().Border(wxTOP, Margin).Border(wxBOTTOM, 4));
    content->Add(m_allFilesBar, wxSizerFlags().Expand().Border(wxBOTTOM, Margin));
    content->Add(m_resultList, wxSizerFlags(1).Expand());
    SetMinSize(wxSize(FromDIP(640), -1));
    // The base constructor has already run FinishLayout around its own controls, so the ones added
    // here need a second fit.
    Relayout();

    // The order matters: rows need columns to go into, and the widths are fitted to the texts of
    // the rows.
    InsertColumns();
    FillRows();
    SizeColumnsToContents();
    ShowAllFilesProgress(0.0);

    if (wxTopLevelWindow* mainWindow = ApplicationMainWindow(this)) {
        m_mainWindow = mainWindow;
        mainWindow->Iconize(true);
        mainWindow->Disable();
    }
}

ExportProgressDialog::~ExportProgressDialog()
{
    // The weak reference turns null if the main window was destroyed first, so nothing is called
    // on a dead window.
    if (m_mainWindow) {
        m_mainWindow->Enable();
        m_mainWindow->Iconize(false);
    }
}

void ExportProgressDialog::InsertColumns()
{
    for (int column = 0; column < ExportColumnCount; ++column)
        m_resultList->InsertColumn(column, ExportBatchProgress::ColumnHeading(column));
    const int width = m_resultList->GetClientSize().GetWidth();
    // A client width of 600 gives 100 here and 120 for each of the two time columns. Those two
    // keep their width, as SizeColumnsToContents leaves them out.
    m_resultList->SetColumnWidth(ExportColumnFile, width / 6);
    m_resultList->SetColumnWidth(ExportColumnStarted, width / 5);
    m_resultList->SetColumnWidth(ExportColumnEnded, width / 5);
    for (int column : {ExportColumnState, ExportColumnOutput, ExportColumnSource})
        m_resultList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

void ExportProgressDialog::FillRows()
{
    m_resultList->DeleteAllItems();
    // Without a file list the table stays empty.
    const int count = m_fileList ? m_fileList->GetFileCount() : 0;
    for (int index = 0; index < count; ++index) {
        const ExportFileInfo file = m_fileList->GetFileInfo(index);
        const ExportFileState state = ExportBatchProgress::StateOf(index, m_finishedCount, file.marked);
        const ExportResultRow row = ExportBatchProgress::RowTexts(file, state);
        const long item = m_resultList->InsertItem(index, row[ExportColumnFile]);
        for (int column = ExportColumnState; column < ExportColumnCount; ++column)
            m_resultList->SetItem(item, column, row[column]);
    }
}

void ExportProgressDialog::SizeColumnsToContents()
{
    // The extra width is a tenth of the width before fitting, not of the fitted one: a column 100
    // wide that fits at 150 ends at 160.
    for (int column : {ExportColumnFile, ExportColumnState, ExportColumnOutput, ExportColumnSource}) {
        const int before = m_resultList->GetColumnWidth(column);
        m_resultList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        const int fitted = m_resultList->GetColumnWidth(column);
        m_resultList->SetColumnWidth(column, fitted + static_cast<int>(before * ColumnWidening));
    }
}

void ExportProgressDialog::FillResultList(int finished)
{
    m_finishedCount = finished;
    FillRows();
    // Rows count from 0, so the finished count is also the index of the next file: with 3 of 5
    // done, row 3, the fourth, is selected. At 5 of 5 there is no such row and no selection is
    // made.
    const long next = finished;
    if (next >= 0 && next < m_resultList->GetItemCount()) {
        m_resultList->SetItemState(next, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_resultList->EnsureVisible(next);
    }
    // Each call adds the length of one file, the one at finished - 1. A count reported twice would
    // add that length twice, and a skipped count would leave a file out of the sum.
    if (finished > 0 && m_owner && m_fileList)
        m_owner->AddToAccumulatedLength(m_fileList->GetFileInfo(finished - 1).length);
    Tasks().SetSegmentIndex(-1);
    // Updates of the run are merged on their way here: show its latest state now.
    ShowAllFilesProgress(Tasks().CurrentDisplay().overallPercent);
}

void ExportProgressDialog::ShowProgress(const ProgressDisplay& display)
{
    ProgressDialog::ShowProgress(display);
    ShowAllFilesProgress(display.overallPercent);
}

void ExportProgressDialog::ShowAllFilesProgress(double overallPercent)
{
    const int files = m_fileList ? m_fileList->GetFileCount() : 0;
    m_allFilesBar->SetPos(ExportBatchProgress::AllFilesPercent(m_finishedCount, files, overallPercent));
    const wxString counter = ExportBatchProgress::FileCounterText(m_finishedCount, files);
    // Progress arrives far more often than the counter changes, so the label is set only for a new
    // text.
    if (m_fileCounter->GetLabel() != counter)
        m_fileCounter->SetLabel(counter);
}
