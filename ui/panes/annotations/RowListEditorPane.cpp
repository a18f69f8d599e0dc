/*
 * Puts a row list and its command buttons into the body of the sub-record editor and keeps the
 * list ready for typing. The buttons act on the list alone; the list reports to this pane as its
 * RowListOwner, whose handlers do nothing here, so a derived pane can follow the changes or leave
 * them until the end. Whether a button is enabled is asked of the list again at each UI update.
 */
#include "ui/panes/annotations/RowListEditorPane.h"

#include <functional>

#include <wx/button.h>
#include <wx/sizer.h>

#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

using namespace annotationids;

RowListEditorPane::RowListEditorPane(wxWindow* parent, int titleId, int placeholderId, bool withMoves)
    : SubRecordEditorPane(parent, titleId)
{
    m_rows = new EditableRowList(Body(), kIdRowList, this);
    m_rows->SetMinSize(wxSize(100, 30));
    m_rows->placeholderText = LoadResourceString(placeholderId);
    m_rows->appendAfterLastEdit = true;
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(m_rows, 1, wxEXPAND | wxBOTTOM, 3);
    size_t position = 0;
    struct Command {
        int id, captionId;
        std::function<void()> run;
        std::function<bool()> enabled;
    };
    // The conditions read maxRows and the selection when they run, so a limit that a derived pane
    // sets later takes effect without touching the buttons.
    const std::vector<Command> commands = {
        {kCmdAddRow, kStrAdd, [this] { m_rows->AppendRow(true); },
         [this] { return m_rows->GetItemCount() < m_rows->maxRows; }},
        {kCmdDeleteRow, kStrDelete,
         [this] {
             // The click left the focus on the button. Giving it back to the list also leads
             // through OnFocusRows, which opens a new row if the last one was just deleted.
             m_rows->DeleteSelectedRow();
             m_rows->SetFocus();
         },
         [this] { return m_rows->SelectedRow() >= 0 && !m_rows->HoldsOnlyPlaceholder(); }},
        {kCmdRowUp, kStrUp, [this] { m_rows->MoveSelectedRow(-1); }, [this] { return m_rows->SelectedRow() > 0; }},
        {kCmdRowDown, kStrDown, [this] { m_rows->MoveSelectedRow(+1); },
         [this] {
             // The last row cannot move down: with 3 rows, row 2 fails 2 < 2.
             const int selected = m_rows->SelectedRow();
             return selected >= 0 && selected < m_rows->GetItemCount() - 1;
         }},
    };
    for (const Command& command : commands) {
        if (!withMoves && (command.id == kCmdRowUp || command.id == kCmdRowDown))
            continue;
        auto* button = new wxButton(Body(), command.id, LoadResourceString(command.captionId), wxDefaultPosition,
                                    wxDefaultSize, wxBU_EXACTFIT);
        // The base has already filled this sizer, so counting up from 0 puts these buttons in
        // front of its own. Without moves they take positions 0 and 1 and the spacer goes to 2.
        ButtonSizer()->Insert(position++, button, 0, wxRIGHT | wxTOP, 3);
        // The handlers hold their own copies of the functions, because the command table is gone
        // once the constructor returns.
        button->Bind(wxEVT_BUTTON, [run = command.run](wxCommandEvent&) { run(); });
        button->Bind(wxEVT_UPDATE_UI, [enabled = command.enabled](wxUpdateUIEvent& event) {
            event.Enable(enabled());
        });
    }
    // Room between the row buttons and the three of the pane.
    ButtonSizer()->Insert(position, 12, 0);
    ControlsSizer()->Add(row, 1, wxEXPAND | wxBOTTOM, 5);
    m_rows->Bind(wxEVT_SET_FOCUS, &RowListEditorPane::OnFocusRows, this);
}

void RowListEditorPane::WriteRows(const std::vector<wxString>& texts, uint32_t marks)
{
    m_rows->ResetRows(texts, marks);
    // An empty list has no row 0 to select, so -1 is passed instead.
    m_rows->SelectOnly(texts.empty() ? -1 : 0);
}

void RowListEditorPane::OnFocusRows(wxFocusEvent& event)
{
    event.Skip();
    // An empty list starts a row; an untouched placeholder row opens for typing.
    CallAfter([this] {
        // Asked when the deferred call runs, not when the focus arrived: by then the edit may have
        // ended, or a label may already be open for typing.
        if (!IsEditing() || m_rows->GetEditControl())
            return;
        if (m_rows->GetItemCount() == 0) {
            m_rows->AppendRow(true);
        } else if (m_rows->HoldsOnlyPlaceholder()) {
            m_rows->SelectOnly(0);
            m_rows->BeginEdit(true);
        }
    });
}
