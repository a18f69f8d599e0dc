/*
 * Offers the three kinds as radio buttons and turns the checked one into its index. OK runs
 * Confirm() first, and the event is skipped on to the dialog's own handling only when that returns
 * true.
 */
#include "ui/panes/annotations/SubRecordKindDialog.h"

#include <wx/radiobut.h>

#include "model/overlays/AnnotationQueries.h"
#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

using namespace annotationids;

SubRecordKindDialog::SubRecordKindDialog(wxWindow* parent, int kind, int variant)
    : DialogBase(parent, wxID_ANY, LoadResourceString(kStrKindDialogTitle)), m_kind(kind)
{
    const int captions[] = {kStrKind0, kStrKind1, kStrKind2};
    for (int index = 0; index < 3; ++index) {
        wxString caption = LoadResourceString(captions[index]);
        // The remark only labels the kind; its button can still be checked.
        if (variant == 0 && !IsSubRecordKindAvailable(index))
            caption += wxT(" - ") + LoadResourceString(kStrKindUnavailable);
        // wxRB_GROUP on the first button starts the group that the next two join, so checking one
        // clears the others.
        m_buttons[index] = new wxRadioButton(this, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
                                             index == 0 ? wxRB_GROUP : 0);
        ContentSizer()->Add(m_buttons[index], 0, wxBOTTOM, 6);
    }
    SetChoice(kind);
    FinishLayout(wxOK | wxCANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        if (Confirm())
            event.Skip();
    }, wxID_OK);
}

void SubRecordKindDialog::SetChoice(int kind)
{
    for (int index = 0; index < 3; ++index)
        m_buttons[index]->SetValue(index == kind);
}

bool SubRecordKindDialog::Confirm()
{
    // Starting from -1 makes the loop stop at the first checked button: with the second one
    // checked it ends at 1, with none it stays at -1.
    m_kind = -1;
    for (int index = 0; index < 3 && m_kind < 0; ++index) {
        if (m_buttons[index]->GetValue())
            m_kind = index;
    }
    return true;
}
