/*
 * Lays a text control over a list item in two steps: the constructor only stores its arguments,
 * and BeginEdit creates the window, so the left indent must be set before that call. Keys and
 * focus loss both lead to EndEdit, which passes the text to CommitText at most once. The object
 * must be allocated with new, because it disposes of itself.
 */
#include "ui/toolkit/controls/ListItemEditor.h"

#include <wx/app.h>

#include "ui/toolkit/core/PictureFit.h"

ListItemEditor::ListItemEditor(wxVListBox* list, EditableLabels* labels, bool selectAll)
    : m_list(list), m_labels(labels), m_selectAll(selectAll)
{
}

bool ListItemEditor::BeginEdit(int index)
{
    if (index < 0 || index >= m_labels->GetLabelCount()) {
        delete this; // never shown: no window to destroy
        return false;
    }
    m_index = index;
    const wxRect item = m_list->GetItemRect(static_cast<size_t>(index));
    const PixelRect area = ItemEditorRect({item.x, item.y, item.width, item.height}, m_leftIndent);
    Create(m_list, wxID_ANY, m_labels->GetItemLabel(index), wxPoint(area.x, area.y), wxSize(area.width, area.height),
           wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxBORDER_SIMPLE);
    SetFont(m_list->GetFont());
    Bind(wxEVT_KEY_DOWN, &ListItemEditor::OnKeyDown, this);
    Bind(wxEVT_KILL_FOCUS, &ListItemEditor::OnKillFocus, this);
    SetFocus();
    if (m_selectAll)
        SelectAll();
    return true;
}

void ListItemEditor::EndEdit(bool commit)
{
    if (m_ended)
        return;
    // Set before the commit and Hide, since either may move the focus and re-enter here through
    // OnKillFocus.
    m_ended = true;
    if (commit)
        CommitText(m_index, GetValue());
    Hide();
    // Deleted after the event that ended it has been handled.
    wxTheApp->ScheduleForDestruction(this);
}

void ListItemEditor::CommitText(int index, const wxString& text)
{
    m_labels->SetItemLabel(index, text);
    m_list->SetSelection(index);
}

void ListItemEditor::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        EndEdit(false);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_TAB:
        EndEdit(true);
        // The focus loss this causes finds the edit already ended, so the text is not committed
        // twice.
        m_list->SetFocus();
        break;
    default:
        event.Skip();
    }
}

void ListItemEditor::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    EndWithCommit();
}
