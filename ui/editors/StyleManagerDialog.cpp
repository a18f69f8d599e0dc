/*
 * Edits a list of picture styles: one row per entry not marked as removed, with name, margins, an
 * optional marker and a preview for the selected row. LoadRow copies an entry into working members
 * and shows them, edits change these, and CommitRow checks them and writes them back when the row
 * is left, a picture is added or OK is pressed. An empty m_pathText means that no entry is loaded
 * and there is nothing to commit. m_updating silences handlers while code fills controls, and
 * m_pendingRow silences the list handlers until a refused row is selected again.
 */
#include "ui/editors/StyleManagerDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "document/assets/StyleFiles.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"
#include "ui/editors/StyleMarginPreview.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/OverlayStyleRecords.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

namespace ManagerControl = StyleManagerControl;

// Lines of the dialog's label string, in order.
enum LabelLine { kPictureLine, kNameLine, kMarginsLine, kLeftLine, kRightLine, kTopLine, kBottomLine, kMarkerLine,
                 kXLine, kYLine, kSizeLine, kAddLine, kDeleteLine };

wxString Label(int line)
{
    // Empty lines are kept as tokens, so a blank label does not shift the ones after it. A string
    // with too few lines gives empty labels, not an access past the end.
    const wxArrayString lines = wxStringTokenize(LoadResourceString(EditorString::kStyleManagerLabels), wxT("\n"),
                                                 wxTOKEN_RET_EMPTY_ALL);
    return line < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line)] : wxString();
}

constexpr StyleField kFields[] = {StyleField::Left,   StyleField::Right,   StyleField::Top,
                                  StyleField::Bottom, StyleField::MarkerX, StyleField::MarkerY};

bool IsMarker(StyleField field)
{
    return field == StyleField::MarkerX || field == StyleField::MarkerY;
}

// Gathers a record's numbers by field, so that loops and the comparison in CommitRow can treat all
// six alike. CommitRow writes them back one by one, so a field added here needs a line there.
StyleNumbers NumbersOf(const OverlayObjectRecord& record)
{
    StyleNumbers numbers;
    numbers[StyleField::Left] = record.sliceLeft;
    numbers[StyleField::Right] = record.sliceRight;
    numbers[StyleField::Top] = record.sliceTop;
    numbers[StyleField::Bottom] = record.sliceBottom;
    numbers[StyleField::MarkerX] = record.markerX;
    numbers[StyleField::MarkerY] = record.markerY;
    return numbers;
}

} // namespace

StyleManagerDialog::StyleManagerDialog(wxWindow* parent, std::vector<StyleEditEntry>& entries,
                                       std::vector<wxString> keysInUse)
    : DialogBase(parent, wxID_ANY, LoadResourceString(EditorString::kStyleManagerTitle),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_entries(entries), m_keysInUse(std::move(keysInUse)), m_nameText(LoadResourceString(EditorString::kNewStyleName)),
      m_retryTimer(this, ManagerControl::kRetryTimer)
{
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListCtrl(this, ManagerControl::kList, wxDefaultPosition, FromDIP(wxSize(240, 260)), wxLC_REPORT);
    m_list->AppendColumn(LoadResourceString(EditorString::kStyleColumnName));
    m_list->AppendColumn(LoadResourceString(EditorString::kStyleColumnFile));
    left->Add(m_list, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_addButton = new wxButton(this, ManagerControl::kAddPicture, Label(kAddLine));
    m_deleteButton = new wxButton(this, ManagerControl::kDelete, Label(kDeleteLine));
    buttons->Add(m_addButton, 0, wxRIGHT, Margin / 2);
    buttons->Add(m_deleteButton);
    left->Add(buttons, 0, wxTOP, Margin / 2);
    columns->Add(left, 1, wxEXPAND | wxRIGHT, Margin);
    columns->Add(BuildFields(this), 0, wxEXPAND);
    ContentSizer()->Add(columns, 1, wxEXPAND);
    FinishLayout(wxOK | wxCANCEL);

    // Bound after BuildFields has made m_markerCheck and before SelectRow(0) below, whose
    // selection event is what loads the first entry.
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &StyleManagerDialog::OnRowDeselected, this);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &StyleManagerDialog::OnRowSelected, this);
    Bind(wxEVT_TIMER, &StyleManagerDialog::OnRetryTimer, this, ManagerControl::kRetryTimer);
    m_addButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddPicture(); });
    m_deleteButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelected(); });
    m_markerCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnMarkerOn(); });
    CloseOnOkWhen([this] { return ConfirmOk(); });

    FillList();
    if (m_list->GetItemCount() == 0) {
        EnableFields(false);
    } else {
        m_list->SetFocus();
        SelectRow(0);
    }
}

StyleManagerDialog::~StyleManagerDialog()
{
    // The hint window is shared and may still point at a number box of this dialog.
    HideHintWindow();
}

wxWindow* StyleManagerDialog::BuildFields(wxWindow* parent)
{
    auto* panel = new wxPanel(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxFlexGridSizer(2, Margin / 2, Margin / 2);
    top->AddGrowableCol(1);
    top->Add(new wxStaticText(panel, wxID_ANY, Label(kPictureLine)), 0, wxALIGN_CENTER_VERTICAL);
    m_path = new wxTextCtrl(panel, ManagerControl::kPicturePath, wxString(), wxDefaultPosition, FromDIP(wxSize(220, -1)),
                            wxTE_READONLY);
    top->Add(m_path, 1, wxEXPAND);
    top->Add(new wxStaticText(panel, wxID_ANY, Label(kNameLine)), 0, wxALIGN_CENTER_VERTICAL);
    m_name = new wxTextCtrl(panel, ManagerControl::kName);
    top->Add(m_name, 1, wxEXPAND);
    sizer->Add(top, 0, wxEXPAND | wxBOTTOM, Margin);

    auto* margins = new wxStaticBoxSizer(wxVERTICAL, panel, Label(kMarginsLine));
    auto* grid = new wxFlexGridSizer(4, Margin / 2, Margin / 2);
    AddNumber(margins->GetStaticBox(), grid, kLeftLine, ManagerControl::kMarginLeft, StyleField::Left);
    AddNumber(margins->GetStaticBox(), grid, kRightLine, ManagerControl::kMarginRight, StyleField::Right);
    AddNumber(margins->GetStaticBox(), grid, kTopLine, ManagerControl::kMarginTop, StyleField::Top);
    AddNumber(margins->GetStaticBox(), grid, kBottomLine, ManagerControl::kMarginBottom, StyleField::Bottom);
    margins->Add(grid, 0, wxALL, Margin / 2);
    sizer->Add(margins, 0, wxEXPAND | wxBOTTOM, Margin / 2);

    auto* marker = new wxBoxSizer(wxHORIZONTAL);
    m_markerCheck = new wxCheckBox(panel, ManagerControl::kMarkerOn, Label(kMarkerLine));
    marker->Add(m_markerCheck, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, Margin);
    auto* markerGrid = new wxFlexGridSizer(4, Margin / 2, Margin / 2);
    AddNumber(panel, markerGrid, kXLine, ManagerControl::kMarkerX, StyleField::MarkerX);
    AddNumber(panel, markerGrid, kYLine, ManagerControl::kMarkerY, StyleField::MarkerY);
    marker->Add(markerGrid);
    sizer->Add(marker, 0, wxBOTTOM, Margin / 2);

    m_size = new wxStaticText(panel, ManagerControl::kPictureWidth, wxString());
    sizer->Add(m_size, 0, wxBOTTOM, Margin / 2);
    m_preview = new StyleMarginPreview(panel, ManagerControl::kPreview, FromDIP(wxSize(260, 160)));
    // A dragged line writes its number as if typed, already checked.
    m_preview->SetDragHandler([this](StyleField field, int value) {
        const int index = static_cast<int>(field);
        m_numbers[field] = value;
        m_updating = true;
        m_edits[index]->ChangeValue(wxString::Format(wxT("%d"), value));
        m_updating = false;
        m_dirty[index] = false;
    });
    sizer->Add(m_preview, 1, wxEXPAND);
    panel->SetSizer(sizer);
    return panel;
}

wxTextCtrl* StyleManagerDialog::AddNumber(wxWindow* parent, wxSizer* grid, int labelLine, int id, StyleField field)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, Label(labelLine)), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(parent, id, wxT("0"), wxDefaultPosition, FromDIP(wxSize(64, -1)));
    grid->Add(edit);
    const int index = static_cast<int>(field);
    m_edits[index] = edit;
    // Only typing marks the number as unchecked; texts set under m_updating already agree with
    // m_numbers.
    edit->Bind(wxEVT_TEXT, [this, index](wxCommandEvent&) {
        if (!m_updating)
            m_dirty[index] = true;
    });
    edit->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& event) {
        // Skipped first, so that the native focus handling takes place whatever the check does.
        // The preview is redrawn only for a number that passed.
        event.Skip();
        if (ValidateField(field, false))
            ShowPreview();
    });
    return edit;
}

int StyleManagerDialog::SelectedRow() const
{
    return static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

int StyleManagerDialog::EntryOfRow(int row) const
{
    // Rows and entries do not share indices, since removed entries have no row; the item data
    // holds the entry index. A row outside the list gives -1.
    return row >= 0 && row < m_list->GetItemCount() ? static_cast<int>(m_list->GetItemData(row)) : -1;
}

void StyleManagerDialog::SelectRow(int row)
{
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(row);
}

void StyleManagerDialog::FillList()
{
    // Clearing the list can send deselection events, which must not commit the fields into some
    // entry while rows are being replaced.
    m_updating = true;
    m_list->DeleteAllItems();
    for (size_t index = 0; index < m_entries.size(); ++index) {
        const OverlayObjectRecord& record = m_entries[index].record;
        // With entry 1 of 0, 1 and 2 removed, row 1 carries entry index 2.
        if (record.removeFlag)
            continue;
        const long row = m_list->InsertItem(m_list->GetItemCount(), record.displayName);
        m_list->SetItem(row, 1, GetFileNameOfPath(record.key));
        m_list->SetItemData(row, static_cast<long>(index));
    }
    for (int column = 0; column < 2; ++column)
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    m_updating = false;
}

void StyleManagerDialog::ShowFields()
{
    m_updating = true;
    m_path->ChangeValue(m_pathText);
    m_name->ChangeValue(m_nameText);
    for (StyleField field : kFields)
        m_edits[static_cast<int>(field)]->ChangeValue(wxString::Format(wxT("%d"), m_numbers[field]));
    const wxSize picture = m_image.IsOk() ? m_image.GetSize() : wxSize();
    m_size->SetLabel(wxString::Format(Label(kSizeLine), picture.x, picture.y));
    m_updating = false;
}

void StyleManagerDialog::EnableFields(bool on)
{
    // The texts are written whether enabling or disabling, so after ClearFields the disabled boxes
    // show the blank state.
    ShowFields();
    for (wxWindow* window : {static_cast<wxWindow*>(m_name), static_cast<wxWindow*>(m_size),
                             static_cast<wxWindow*>(m_deleteButton), static_cast<wxWindow*>(m_markerCheck)})
        window->Enable(on);
    for (StyleField field : kFields)
        m_edits[static_cast<int>(field)]->Enable(on && (!IsMarker(field) || m_markerOn));
    m_markerCheck->SetValue(on && m_markerOn);
}

void StyleManagerDialog::ShowPreview()
{
    m_preview->SetPicture(m_image, m_numbers, m_markerOn);
}

bool StyleManagerDialog::LoadPicture(const wxString& path)
{
    const wxLogNull quiet; // a picture that cannot be read is reported by the caller
    // Emptied before the attempt, so a failed load leaves no picture rather than that of the
    // previous row.
    m_image = wxImage();
    return FileExists(path) && m_image.LoadFile(path) && m_image.IsOk();
}

void StyleManagerDialog::LoadRow(int row)
{
    const int index = EntryOfRow(row);
    if (index < 0)
        return;
    const StyleEditEntry& entry = m_entries[static_cast<size_t>(index)];
    m_pathText = entry.imagePath;
    m_keyText = entry.record.key;
    m_nameText = entry.record.displayName;
    m_markerOn = entry.record.markerOn != 0;
    m_numbers = NumbersOf(entry.record);
    std::fill(std::begin(m_dirty), std::end(m_dirty), false);
    // The result is not used: after a failure m_image is empty, the size reads 0 by 0 and
    // ValidateField passes every number.
    LoadPicture(OverlayStyleRecords::ResolveStylePath(m_pathText));
    ShowPreview();
    EnableFields(true);
}

// Checks one typed number and stores it in m_numbers when it fits. True also for a number not
// typed since the last check, and when no picture is loaded, as there is no size to check against.
// A silent call shows nothing and leaves the box and its dirty flag alone, so a later loud call
// still reports the problem; even so, it stores an accepted number.
bool StyleManagerDialog::ValidateField(StyleField field, bool silent)
{
    const int index = static_cast<int>(field);
    if (!m_dirty[index] || !m_image.IsOk())
        return true;
    wxTextCtrl& edit = *m_edits[index];
    if (!silent) {
        // Cleared before the outcome is known: each loud path below ends with the box agreeing
        // with m_numbers, so nothing is left to check.
        m_dirty[index] = false;
        if (field == StyleField::Left || field == StyleField::Top)
            HideHintWindow();
    }
    long value = 0;
    if (!wxString(edit.GetValue()).Trim(true).Trim(false).ToLong(&value)) {
        // An empty or unreadable number brings the old one back.
        if (!silent)
            edit.ChangeValue(wxString::Format(wxT("%d"), m_numbers[field]));
        return true;
    }
    // Clamped so that the cast to int cannot wrap a huge number into a small one; every negative
    // is checked as -1.
    const StyleFieldCheck check = CheckStyleField(field, static_cast<int>(std::clamp(value, -1L, 1L << 30)), m_numbers,
                                                  m_image.GetWidth(), m_image.GetHeight());
    if (check.ok) {
        m_numbers[field] = static_cast<int>(value);
        return true;
    }
    if (!silent) {
        ShowHintAtControl(edit, check.formatArg < 0 ? LoadResourceString(check.stringId)
                                             : FormatResourceString(check.stringId, check.formatArg));
        // The correction goes into both m_numbers and the box, so a second attempt passes without
        // retyping. The false result still stops the current action.
        m_numbers[field] = check.corrected;
        m_updating = true;
        edit.ChangeValue(wxString::Format(wxT("%d"), check.corrected));
        m_updating = false;
    }
    return false;
}

// Checks path, name and numbers in that order. Loud calls report a path or name problem, the path
// before the name, but the numbers are checked silently here; CommitRow has shown their hints
// beforehand.
bool StyleManagerDialog::Validate(bool silent)
{
    wxString rejected;
    const int pathProblem = CheckStylePicturePath(m_path->GetValue(), &rejected);
    const int nameProblem = CheckStyleName(m_name->GetValue());
    if (pathProblem || nameProblem) {
        if (!silent && pathProblem == EditorString::kPicturePathRefused)
            GetUserPrompt().Ask(LoadResourceString(pathProblem) + rejected, PromptOk | PromptIconWarning);
        else if (!silent)
            AskUser(PromptOk | PromptIconWarning, pathProblem ? pathProblem : nameProblem);
        if (!silent && !pathProblem)
            m_name->SetFocus();
        return false;
    }
    return std::all_of(std::begin(kFields), std::end(kFields), [this](StyleField field) {
        return (IsMarker(field) && !m_markerCheck->GetValue()) || ValidateField(field, true);
    });
}

// Moves the working members into the entry at index, or returns false with the record untouched.
// Nothing is written until every check has passed, so an entry is never left half changed.
bool StyleManagerDialog::CommitRow(int index)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return false;
    m_nameText = m_name->GetValue();
    m_markerOn = m_markerCheck->GetValue();
    // Numbers first and loudly: the first bad one gets its hint and correction, and the commit
    // stops there. Once through, no number is left to fail, so Validate below can refuse only the
    // path or the name.
    for (StyleField field : kFields)
        if ((!IsMarker(field) || m_markerOn) && !ValidateField(field, false))
            return false;
    if (!Validate(false))
        return false;
    StyleEditEntry& entry = m_entries[static_cast<size_t>(index)];
    OverlayObjectRecord& record = entry.record;
    const StyleNumbers stored = NumbersOf(record);
    if (record.key != m_pathText || record.displayName != m_nameText || (record.markerOn != 0) != m_markerOn ||
        !std::equal(std::begin(stored.values), std::end(stored.values), std::begin(m_numbers.values)))
        entry.modified = true;
    record.key = m_keyText;
    record.displayName = m_nameText;
    record.markerOn = m_markerOn ? 1 : 0;
    record.sliceLeft = m_numbers[StyleField::Left];
    record.sliceRight = m_numbers[StyleField::Right];
    record.sliceTop = m_numbers[StyleField::Top];
    record.sliceBottom = m_numbers[StyleField::Bottom];
    // Written even with the marker off, so its last place is there when it is switched on again.
    record.markerX = m_numbers[StyleField::MarkerX];
    record.markerY = m_numbers[StyleField::MarkerY];
    return true;
}

void StyleManagerDialog::OnRowDeselected(wxListEvent& event)
{
    const int row = static_cast<int>(event.GetIndex());
    // Ignored while a refused row waits to be selected again: the fields still belong to that row
    // and would be written into another entry.
    if (m_updating || m_pendingRow >= 0 || EntryOfRow(row) < 0)
        return;
    if (CommitRow(EntryOfRow(row))) {
        m_list->SetItem(row, 0, m_entries[static_cast<size_t>(EntryOfRow(row))].record.displayName);
        for (int column = 0; column < 2; ++column)
            m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        return;
    }
    // The list is still changing its selection during this event, so going back to the refused row
    // is left to the timer.
    m_pendingRow = row;
    m_retryTimer.StartOnce(kRetryMs);
}

void StyleManagerDialog::OnRowSelected(wxListEvent& event)
{
    // Loading overwrites the fields, so it is skipped while they hold something that does not
    // pass. The check is silent because the deselection handler is the one to report. With an
    // empty m_pathText there is nothing to lose.
    if (m_updating || m_pendingRow >= 0 || (!m_pathText.empty() && !Validate(true)))
        return;
    LoadRow(static_cast<int>(event.GetIndex()));
}

void StyleManagerDialog::OnRetryTimer(wxTimerEvent&)
{
    const int row = m_pendingRow;
    for (int other = SelectedRow(); other >= 0; other = static_cast<int>(m_list->GetNextItem(
                                                    other, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)))
        if (other != row)
            m_list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
    SelectRow(row);
    // Reset only after the selection calls above, whose events would otherwise commit or reload
    // the fields. The row is not loaded again, so the user's entries and the corrected number
    // stay.
    m_pendingRow = -1;
    m_retryTimer.Stop();
}

void StyleManagerDialog::OnMarkerOn()
{
    m_markerOn = m_markerCheck->GetValue();
    m_edits[static_cast<int>(StyleField::MarkerX)]->Enable(m_markerOn);
    m_edits[static_cast<int>(StyleField::MarkerY)]->Enable(m_markerOn);
    ShowPreview();
}

void StyleManagerDialog::AddPicture()
{
    const int selected = SelectedRow();
    // The fields are about to be reused for the new entry, so the selected row is stored first; if
    // it is refused, nothing is added.
    if (!m_pathText.empty() && selected >= 0 && !CommitRow(EntryOfRow(selected)))
        return;
    FileChoice choice;
    choice.title = LoadResourceString(EditorString::kChoosePictureTitle);
    choice.filter = LoadResourceString(EditorString::kPictureFilter);
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return;
    wxString rejected;
    if (const int problem = CheckStylePicturePath(*chosen, &rejected)) {
        GetUserPrompt().Ask(LoadResourceString(problem) + rejected, PromptOk | PromptIconWarning);
        return;
    }
    if (!LoadPicture(*chosen)) {
        AskUser(PromptOk | PromptIconWarning, EditorString::kPictureUnreadable);
        return;
    }
    const StyleTarget target = NewStyleTarget(UserStyleFolder(), *chosen, m_entries);
    m_entries.push_back(NewStyleEntry(*chosen, target, LoadResourceString(EditorString::kNewStyleName)));
    FillList();
    m_list->SetFocus();
    // The fields still show the previous entry, but m_image is already the new picture. With the
    // path empty, the selection event does not validate one against the other.
    m_pathText.clear();
    SelectRow(m_list->GetItemCount() - 1);
    LoadRow(m_list->GetItemCount() - 1);
}

void StyleManagerDialog::ClearFields()
{
    m_pathText.clear();
    m_keyText.clear();
    m_definitionText.clear();
    m_nameText = LoadResourceString(EditorString::kNewStyleName);
    m_numbers = StyleNumbers();
    m_markerOn = false;
    m_image = wxImage();
}

void StyleManagerDialog::DeleteSelected()
{
    int lastDeleted = -1;
    // Goes through the selection from the top and stops at the first style in use; those above it
    // stay deleted.
    for (int row = SelectedRow(); row >= 0;
         row = static_cast<int>(m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))) {
        StyleEditEntry& entry = m_entries[static_cast<size_t>(EntryOfRow(row))];
        const bool used = std::any_of(m_keysInUse.begin(), m_keysInUse.end(), [&entry](const wxString& key) {
            return OverlayStyleRecords::KeysMatch(key, entry.record.key);
        });
        if (used) {
            AskUser(PromptOk | PromptIconWarning, EditorString::kStyleInUse);
            break;
        }
        // Flagged, not erased, so the entry indices in the item data stay valid for the rest of
        // the loop.
        entry.record.removeFlag = 1;
        entry.modified = true;
        lastDeleted = row;
    }
    if (lastDeleted < 0)
        return;
    FillList();
    // Clearing comes before SelectRow, so the selection event does not check the deleted entry's
    // fields.
    ClearFields();
    if (m_list->GetItemCount() == 0) {
        EnableFields(false);
        ShowPreview();
        return;
    }
    // Selects the row that moved up into the gap, or the last one: deleting row 4 of rows 0 to 4
    // leaves four, and min(4, 3) gives row 3.
    const int row = std::min(lastDeleted, m_list->GetItemCount() - 1);
    SelectRow(row);
    LoadRow(row);
}

bool StyleManagerDialog::ConfirmOk()
{
    const int selected = SelectedRow();
    // Other rows were stored when they lost the selection, so the selected one is all that is
    // left; false keeps the dialog open.
    if (!m_pathText.empty() && selected >= 0 && !CommitRow(EntryOfRow(selected)))
        return false;
    m_image = wxImage();
    return true;
}
