#pragma once
// A one-column list of rows edited in place, with optional check boxes. A fresh row
// opens in editing with a placeholder text; leaving it empty or unchanged takes it
// away again. Finishing an edit of the last row can append the next one, so that
// rows are typed one after another. Rows at or beyond the limit are tinted.
#include <vector>

#include <wx/listctrl.h>

#include "ui/panes/annotations/RowListOwner.h"

class EditableRowList : public wxListCtrl {
public:
    EditableRowList(wxWindow* parent, wxWindowID id, RowListOwner* owner);

    int maxRows = 100;
    wxString placeholderText;
    bool singleCheck = true;
    bool appendAfterLastEdit = false;

    void ShowCheckBoxes(bool show);
    // Fills the list with texts, checking the rows whose bit of marks is set.
    void ResetRows(const std::vector<wxString>& texts, uint32_t marks);
    std::vector<wxString> RowTexts() const;
    std::vector<bool> RowChecks() const;
    // True while the list holds only a fresh row with its placeholder text.
    bool HoldsOnlyPlaceholder() const;
    int SelectedRow() const;
    void SelectOnly(int index);

    // Appends an empty row (nothing at the limit); with edit it opens in editing.
    void AppendRow(bool edit);
    // Opens the selected row's editor, with the placeholder text all selected.
    void BeginEdit(bool withPlaceholder);
    void DeleteSelectedRow();
    // Swaps the selected row with its neighbour; false when there is none.
    bool MoveSelectedRow(int delta);
    // Tints the rows at or beyond maxRows.
    void RefreshRowColours();

private:
    void InsertEmptyRow(int index);
    void DeleteRowAt(int index);
    void OnBeginLabelEdit(wxListEvent& event);
    void OnEndLabelEdit(wxListEvent& event);
    void OnCheckChanged(wxListEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxListEvent& event);

    RowListOwner* m_owner;
    bool m_settingChecks = false;
    bool m_editModified = false;
    wxString m_editStartText;
};
