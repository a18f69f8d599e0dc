#pragma once
// The report list of the file-list wizard: one row per file, column 0 the file's
// name, column 1 a value picked from a list of choices in a cell editor. A click in
// column 1 opens the editor over the cell (the wizard supplies the editor through
// SetCellEditorOpener); a click elsewhere selects the row. When the editor ends it
// calls EndCellEdit, which tells the list's parent (wxEVT_LIST_END_LABEL_EDIT, with
// the column) and then writes a non-empty text into the cell.
#include <functional>
#include <vector>

#include <wx/listctrl.h>

class FileListView : public wxListCtrl {
public:
    // Where and with what a cell editor opens.
    struct CellEdit {
        long row = -1;
        int column = -1;
        wxRect rect; // in the list's client coordinates, with room for the drop-down
        std::vector<wxString> choices;
        int startIndex = 0;
    };
    using CellEditorOpener = std::function<void(FileListView& list, const CellEdit& edit)>;

    // The column whose cells are picked from the choices.
    static constexpr int ChoiceColumn = 1;

    FileListView(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);

    void SetChoices(std::vector<wxString> choices) { m_choices = std::move(choices); }
    const std::vector<wxString>& Choices() const { return m_choices; }
    void SetCellEditorOpener(CellEditorOpener opener) { m_opener = std::move(opener); }

    // The row under point (client coordinates) among the visible rows, and the
    // column whose span holds it (both edges included); -1 when none.
    long HitTestCell(const wxPoint& point, int& column) const;
    // Scrolls the cell into view and opens the editor over it; false when the
    // column does not exist, is too narrow to edit, or no editor is supplied.
    bool EditCell(long row, int column, const std::vector<wxString>& choices, int startIndex);
    // A click at point (client coordinates), after the list's own handling.
    void OnCellClick(const wxPoint& point);
    // The cell editor ended; an empty text means it was cancelled.
    void EndCellEdit(long row, int column, const wxString& text);

    // Where the editor of a cell would lie; false when the cell cannot be edited.
    bool CellEditRect(long row, int column, int choiceCount, wxRect& rect) const;

    // The position of text among the choices; 0 when it is none of them.
    int ChoiceIndexOf(const wxString& text) const;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnScroll(wxScrollWinEvent& event);

    std::vector<wxString> m_choices;
    CellEditorOpener m_opener;
    bool m_clickPending = false; // a click waits for the list's own handling
};
