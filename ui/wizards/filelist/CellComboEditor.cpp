#include "ui/wizards/filelist/CellComboEditor.h"

#include <wx/app.h>

CellComboEditor::CellComboEditor(FileListView& list, const FileListView::CellEdit& edit)
    : wxComboBox(&list, wxID_ANY, wxString(), edit.rect.GetPosition(), wxDefaultSize, 0, nullptr,
                 wxCB_DROPDOWN | wxCB_READONLY | wxWANTS_CHARS),
      m_list(list),
      m_row(edit.row),
      m_column(edit.column)
{
    SetFont(list.GetFont());
    for (const wxString& choice : edit.choices)
        Append(choice);
    if (edit.startIndex >= 0 && edit.startIndex < static_cast<int>(GetCount()))
        SetSelection(edit.startIndex);
    // The rectangle leaves room below the cell for the list; the box itself takes the
    // cell's width and its own height.
    SetSize(edit.rect.width, -1);
    Bind(wxEVT_COMBOBOX, &CellComboEditor::OnPicked, this);
    Bind(wxEVT_CHAR_HOOK, &CellComboEditor::OnKey, this);
    Bind(wxEVT_KILL_FOCUS, &CellComboEditor::OnFocusLost, this);
    Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { m_dropped = true; });
    Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) {
        m_dropped = false;
        // Closing the list without a pick ends the edit as it was.
        CallAfter([this] { EndEdit(); });
    });
    SetFocus();
}

void CellComboEditor::OnPicked(wxCommandEvent&)
{
    m_picked = GetStringSelection();
    // A pick from the open list ends the edit; the arrow keys move through the
    // choices until Enter or leaving the editor takes the one shown.
    if (m_dropped)
        CallAfter([this] { EndEdit(); });
}

void CellComboEditor::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        m_cancelled = true;
        EndEdit();
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        EndEdit();
        break;
    default:
        event.Skip();
    }
}

void CellComboEditor::OnFocusLost(wxFocusEvent& event)
{
    event.Skip();
    if (!m_dropped)
        CallAfter([this] { EndEdit(); });
}

void CellComboEditor::EndEdit()
{
    if (m_ended)
        return;
    m_ended = true;
    Hide();
    m_list.SetFocus();
    m_list.EndCellEdit(m_row, m_column, m_cancelled ? wxString() : m_picked);
    wxTheApp->ScheduleForDestruction(this);
}

void OpenCellComboEditor(FileListView& list, const FileListView::CellEdit& edit)
{
    new CellComboEditor(list, edit);
}
