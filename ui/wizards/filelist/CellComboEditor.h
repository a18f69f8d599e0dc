#pragma once
// The drop-down list that edits one cell of a FileListView. It opens at the cell's
// own choice and ends once: a choice picked from the list, or moved to with the arrow
// keys, is written into the cell; Escape, or leaving the editor without a choice,
// keeps the cell as it was. The editor
// owns itself and goes with its window.
#include <wx/combobox.h>

#include "ui/wizards/filelist/FileListView.h"

class CellComboEditor : public wxComboBox {
public:
    CellComboEditor(FileListView& list, const FileListView::CellEdit& edit);

    // Ends the edit (once) with what was picked, or with nothing when cancelled.
    void EndEdit();
    bool HasEnded() const { return m_ended; }

private:
    void OnPicked(wxCommandEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocusLost(wxFocusEvent& event);

    FileListView& m_list;
    const long m_row;
    const int m_column;
    wxString m_picked; // empty until the user picks a choice
    bool m_cancelled = false;
    bool m_dropped = false; // the list is open: the focus is in its popup, not gone
    bool m_ended = false;
};

// Opens a CellComboEditor over the cell; what a FileListView's opener does.
void OpenCellComboEditor(FileListView& list, const FileListView::CellEdit& edit);
