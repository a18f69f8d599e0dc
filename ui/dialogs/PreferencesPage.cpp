/*
 * Gives the preferences pages their common frame: a column inside a margin, to which derived pages
 * add their controls, and helpers for labelled rows and grey notes.
 */
#include "ui/dialogs/PreferencesPage.h"

#include <wx/settings.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"

namespace {

// Notes wrap at this width.
constexpr int kKeptNoteWidth = 420;

} // namespace

PreferencesPage::PreferencesPage(wxWindow* parent, int templateId, int titleId)
    : wxPanel(parent, templateId), m_title(LoadResourceString(titleId)), m_column(new wxBoxSizer(wxVERTICAL))
{
    auto* margin = new wxBoxSizer(wxVERTICAL);
    margin->Add(m_column, wxSizerFlags(1).Expand().Border(wxALL, 10));
    SetSizer(margin);
}

// Returns the row so that a page can put more behind the control, such as a value text after a
// slider. A proportion of 0 keeps the control's width; 1 gives it the spare room.
wxBoxSizer* PreferencesPage::AddLabelled(int labelId, wxWindow* control, int proportion)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)),
             wxSizerFlags().CenterVertical().Border(wxRIGHT, Gap));
    row->Add(control, wxSizerFlags(proportion).CenterVertical());
    m_column->Add(row, wxSizerFlags().Expand().Border(wxBOTTOM, Gap));
    return row;
}

wxStaticText* PreferencesPage::AddKeptNote(wxSizer* sizer, wxWindow* parent, int noteId, int textId,
                                           std::initializer_list<wxWindow*> controls)
{
    const wxString text = LoadResourceString(textId);
    for (wxWindow* control : controls)
        control->SetToolTip(text);
    auto* note = new wxStaticText(parent, noteId, text);
    note->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    // Wrap puts line breaks into the label, so it must follow the text; the tooltips keep the
    // unbroken string.
    note->Wrap(FromDIP(kKeptNoteWidth));
    sizer->Add(note, wxSizerFlags().Border(wxBOTTOM, Gap));
    return note;
}
