/*
 * Edits m_anchor, a copy of the caller's anchor, through four mode buttons and the fields that
 * belong to them. The constructor fills the controls from the copy before it binds the handlers.
 * After that, mode, mark and check box changes reach the copy at once, while typed time and text
 * wait behind dirty flags until Enter, a loss of focus or OK runs the validators. Which controls
 * are enabled is derived from the copy, so a handler changes the copy first and refreshes the
 * controls afterwards.
 */
#include "ui/editors/ObjectTimingDialog.h"

#include <algorithm>
#include <cstdint>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "model/TimeText.h"
#include "model/markers/TimelineMarker.h"
#include "model/markers/TimelineMarkers.h"
#include "resources/StringTable.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

namespace Control = ObjectTimingControl;

// A button's position here is the anchor mode it stands for, so the order must match the mode
// values of ObjectTimeAnchor and the order of the labels.
constexpr int kModeIds[4] = {Control::kModeContinue, Control::kModeTime, Control::kModeText, Control::kModeMark};

wxString TimeTextOf(int64_t time)
{
    wxString text;
    FormatTimeText(time, &text, 1);
    return text;
}

void SelectAllOf(wxTextCtrl& edit)
{
    // For wxTextCtrl a selection from -1 to -1 means the whole text.
    edit.SetSelection(-1, -1);
    edit.ShowPosition(edit.GetLastPosition());
}

} // namespace

ObjectTimingDialog::ObjectTimingDialog(wxWindow* parent, const ObjectTimeAnchor& anchor, const TimelineMarkers* markers)
    : DialogBase(parent, wxID_ANY, LoadResourceString(EditorString::kTimingTitle)), m_anchor(anchor), m_markers(markers)
{
    // Modes 0 to 3, the pause and new-window options, then the introduction.
    const wxArrayString labels = wxStringTokenize(LoadResourceString(EditorString::kTimingLabels), "\n", wxTOKEN_RET_EMPTY_ALL);
    // Blank lines are kept as tokens so that later labels keep their index; a string with too few
    // lines gives empty labels instead of a read past the end.
    const auto label = [&](size_t index) { return index < labels.size() ? labels[index] : wxString(); };
    wxBoxSizer* content = ContentSizer();
    content->Add(new wxStaticText(this, wxID_ANY, label(6)), 0, wxBOTTOM, 8);
    // Only the first button opens a group, which makes the four exclude one another.
    for (int mode = 0; mode < 4; ++mode)
        m_modes[mode] = new wxRadioButton(this, kModeIds[mode], label(mode), wxDefaultPosition, wxDefaultSize, mode == 0 ? wxRB_GROUP : 0);
    m_pause = new wxCheckBox(this, Control::kPause, label(4));
    m_newWindow = new wxCheckBox(this, Control::kNewWindow, label(5));
    m_time = new wxTextCtrl(this, Control::kTime, wxString(), wxDefaultPosition, wxSize(120, -1), wxTE_PROCESS_ENTER);
    m_text = new wxTextCtrl(this, Control::kText, wxString(), wxDefaultPosition, wxSize(260, -1), wxTE_PROCESS_ENTER);
    m_mark = new wxChoice(this, Control::kMark, wxDefaultPosition, wxSize(260, -1));

    auto* grid = new wxFlexGridSizer(2, 6, 10);
    grid->AddGrowableCol(1);
    grid->Add(m_modes[0], 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pause, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_modes[1], 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_time, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_modes[2], 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_text, 0, wxEXPAND);
    // Fills the first column so that the new-window box stands under the text field it belongs to.
    grid->AddSpacer(0);
    grid->Add(m_newWindow, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_modes[3], 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_mark, 0, wxEXPAND);
    content->Add(grid, 1, wxEXPAND);

    // Must run before the fields and the mode are set: when the anchor's mark is gone it can
    // change both the mode and the fixed time shown below.
    FillMarks();
    m_time->ChangeValue(TimeTextOf(m_anchor.fixedTime));
    m_text->ChangeValue(m_anchor.text);
    m_pause->SetValue(m_anchor.flagA != 0);
    m_newWindow->SetValue(m_anchor.flagB != 0);
    SetAnchorMode(m_anchor.mode);

    for (wxRadioButton* button : m_modes)
        button->Bind(wxEVT_RADIOBUTTON, &ObjectTimingDialog::OnModeButton, this);
    m_mark->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnMarkChosen(); });
    m_pause->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPauseToggled(); });
    m_newWindow->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_anchor.flagB = m_newWindow->GetValue() ? 1 : 0; });
    m_time->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_timeDirty = true; });
    m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_textDirty = true; });
    m_time->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ValidateTime(); });
    m_text->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ValidateText(); });
    m_time->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        ValidateTime();
        // The text control needs the focus event for its own handling, so it is passed on.
        event.Skip();
    });
    m_text->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        ValidateText();
        event.Skip();
    });
    Bind(wxEVT_BUTTON, &ObjectTimingDialog::OnOk, this, wxID_OK);
    FinishLayout(wxOK | wxCANCEL);
}

int ObjectTimingDialog::MarkCount() const
{
    return m_markers ? m_markers->GetMarkerCount() : 0;
}

void ObjectTimingDialog::FillMarks()
{
    int selected = wxNOT_FOUND;
    for (int index = 0; index < MarkCount(); ++index) {
        const TimelineMarker* mark = m_markers->GetMarkerAt(index);
        if (!mark)
            continue;
        const wxString name = mark->name.empty() ? LoadResourceString(EditorString::kUnnamedMark) : mark->name;
        const int item = m_mark->Append(TimeTextOf(mark->GetTime()) + "  " + name);
        // The marker's id travels in the pointer-sized client data, because skipped null markers
        // can make a row differ from its marker index.
        m_mark->SetClientData(item, reinterpret_cast<void*>(static_cast<intptr_t>(mark->GetId())));
        if (mark->GetId() == m_anchor.markId)
            selected = item;
    }
    if (selected != wxNOT_FOUND) {
        m_mark->SetSelection(selected);
        return;
    }
    // The first mark is only displayed; the anchor keeps its old mark id until OnMarkChosen runs.
    if (m_mark->GetCount() > 0)
        m_mark->SetSelection(0);
    // The anchor's mark is gone: playing goes on from where the mark stood.
    if (m_anchor.mode == ObjectTimeAnchor::ModeMark) {
        m_anchor.mode = ObjectTimeAnchor::ModeFixedTime;
        m_anchor.fixedTime = m_anchor.markTime;
    }
}

// Checks the button and refreshes the enabled controls but leaves m_anchor.mode alone.
// UpdateEnables reads that field, so it has to be set beforehand. A mode outside 0 to 3 checks no
// button.
void ObjectTimingDialog::SetAnchorMode(int mode)
{
    if (mode >= 0 && mode < 4)
        m_modes[mode]->SetValue(true);
    UpdateEnables();
}

void ObjectTimingDialog::UpdateEnables()
{
    const int mode = m_anchor.mode;
    m_time->Enable(mode == ObjectTimeAnchor::ModeFixedTime);
    m_text->Enable(mode == ObjectTimeAnchor::ModeText);
    m_newWindow->Enable(mode == ObjectTimeAnchor::ModeText);
    m_mark->Enable(mode == ObjectTimeAnchor::ModeMark && MarkCount() > 0);
    m_modes[ObjectTimeAnchor::ModeMark]->Enable(MarkCount() > 0);
    // Going on playing depends on the pause, so this mode can be picked only while the pause is
    // set.
    m_modes[ObjectTimeAnchor::ModeContinue]->Enable(m_anchor.flagA != 0);
}

void ObjectTimingDialog::OnModeButton(wxCommandEvent& event)
{
    // The place of the id in kModeIds is the mode: the third id gives mode 2.
    const int mode = static_cast<int>(std::find(std::begin(kModeIds), std::end(kModeIds), event.GetId()) - std::begin(kModeIds));
    m_anchor.mode = mode;
    // Takes over the mark already displayed, since the list sends no event unless the user picks a
    // row in it.
    if (mode == ObjectTimeAnchor::ModeMark && m_mark->GetSelection() != wxNOT_FOUND)
        OnMarkChosen();
    SetAnchorMode(mode);
}

void ObjectTimingDialog::OnMarkChosen()
{
    const int item = m_mark->GetSelection();
    if (item == wxNOT_FOUND || !m_markers)
        return;
    m_anchor.markId = static_cast<int>(reinterpret_cast<intptr_t>(m_mark->GetClientData(item)));
    // The time is kept beside the id so that FillMarks has a position to fall back on if the mark
    // no longer exists when the dialog is opened again.
    if (const TimelineMarker* mark = m_markers->FindMarker(m_anchor.markId))
        m_anchor.markTime = mark->GetTime();
}

// The player can only go on playing after a pause: the pause stays while that mode is chosen.
void ObjectTimingDialog::OnPauseToggled()
{
    if (m_modes[ObjectTimeAnchor::ModeContinue]->GetValue() && !m_pause->GetValue()) {
        ShowHintAtControl(*m_pause, LoadResourceString(EditorString::kContinueNeedsPause));
        // SetValue sends no check box event, so this does not lead back here.
        m_pause->SetValue(true);
        return;
    }
    m_anchor.flagA = m_pause->GetValue() ? 1 : 0;
    UpdateEnables();
}

bool ObjectTimingDialog::ValidateTime()
{
    if (!m_timeDirty)
        return true;
    // Cleared before the check, so one typed text is judged once; after a hint the previous time
    // is back in the field and the next call returns true unless the user types again.
    m_timeDirty = false;
    int64_t time = 0;
    const bool readable = ParseTimeText(m_time->GetValue(), &time);
    if (readable && !m_markers)
        return false;
    bool valid = true;
    if (!readable) {
        ShowHintAtControl(*m_time, LoadResourceString(EditorString::kTimeUnreadable));
        // Both ends are accepted: in a project of 10 seconds, 0 and 10 seconds pass.
        valid = false;
    } else if (const int64_t length = m_markers->GetDuration(); time < 0 || time > length) {
        ShowHintAtControl(*m_time, FormatResourceString(EditorString::kTimeOutOfRange, TimeTextOf(0), TimeTextOf(length)));
        valid = false;
    } else {
        m_anchor.fixedTime = time;
    }
    // Also runs for an accepted time, which is rewritten in the form TimeTextOf gives. ChangeValue
    // raises no wxEVT_TEXT, so the dirty flag stays clear.
    m_time->ChangeValue(TimeTextOf(m_anchor.fixedTime));
    SelectAllOf(*m_time);
    return valid;
}

bool ObjectTimingDialog::ValidateText()
{
    if (!m_textDirty)
        return true;
    m_textDirty = false;
    // Only emptiness is refused; other text is taken as typed, without a check that it is an
    // address.
    if (m_text->GetValue().empty()) {
        ShowHintAtControl(*m_text, LoadResourceString(EditorString::kTimingTextEmpty));
        m_text->ChangeValue(m_anchor.text);
        SelectAllOf(*m_text);
        return false;
    }
    m_anchor.text = m_text->GetValue();
    return true;
}

// OK leaves only with both fields valid; a refused field takes the focus.
void ObjectTimingDialog::OnOk(wxCommandEvent& event)
{
    // Both fields are checked whichever mode is chosen, because the dirty flags do not depend on
    // the mode.
    if (!ValidateTime()) {
        m_time->SetFocus();
        return;
    }
    if (!ValidateText()) {
        m_text->SetFocus();
        return;
    }
    // Passing the event on lets the default handling of the OK button close the dialog; the
    // returns above leave it open.
    event.Skip();
}
