/*
 * Keeps the caption text, the timeline model's captions and the shared time selection in step.
 * LoadCaptions carries captions from the model into the text; RebuildCaptions and OnCaptionsEdited
 * carry edits back, matching segment and caption by index. Time flows in through the selection's
 * callbacks, which make the caption at that time current, and out of it when a caption is
 * inserted. Changes to captions, the display switch and the line limit mark the pane modified, and
 * the first two are also reported to the host. The pane listens to the time selection only while
 * shown. Model and host may both be null.
 */
#include "ui/editors/captions/CaptionPane.h"

#include <algorithm>
#include <cstdlib>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/time.h>
#include <wx/wrapsizer.h>

#include "model/overlays/CaptionRecord.h"
#include "model/timeline/RendererSurface.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/editors/captions/CaptionEditorWnd.h"
#include "ui/editors/core/CaptionPasteThrottle.h"
#include "ui/hosts/CaptionPaneHost.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kStrPaneTitle = 27032;
constexpr int kStrCharsRange = 1044;
constexpr int kStrTimeTaken = 1048;
constexpr int kStrLineTooWide = 1120;
constexpr int kStrInsert = 27890;
constexpr int kStrPaste = 27891;
constexpr int kStrDone = 27892;
constexpr int kStrCharsPerLine = 27893;
constexpr int kStrIntro = 27897;
constexpr int kStrSyncLabel = 1130;
constexpr int kStrPreviewCaptions = 1128;
constexpr int kStrShowCaptions = 1129;
constexpr int kStrPreviewOffTip = 1134;
constexpr int kStrPreviewOnTip = 1135;
constexpr int kStrShownTip = 1139;
constexpr int kStrLeftOutTip = 1140;
constexpr int kStrDefaultChars = 61264; // the smallest useful limit is two below it
constexpr int kHintOffset = 20;
constexpr int kHintMs = 4000;
constexpr int kIntroWidth = 220;

// Shared by every caption pane of the process, as the clipboard is.
CaptionPasteThrottle g_pasteThrottle;

int MinimumCharsPerLine()
{
    // A default text of "32" would give a minimum of 30.
    return wxAtoi(LoadResourceString(kStrDefaultChars)) - 2;
}

wxString JoinedLines(const CaptionRecord& caption)
{
    // A caption that has no separate lines is taken from its whole text. Lines "one" and "two"
    // become a single string with a line break between them and none at the end.
    if (caption.lines.empty())
        return caption.text;
    wxString text;
    for (size_t i = 0; i < caption.lines.size(); ++i)
        text += (i ? wxT("\n") : wxT("")) + caption.lines[i];
    return text;
}

} // namespace

CaptionPane::CaptionPane(wxWindow* parent) : PaneFormView(parent)
{
    GetHeader().SetTitle(kStrPaneTitle);
    SetKeepChildrenBelowHeader(false);
    auto* body = new wxPanel(this);
    // The buttons wrap onto a second row when the pane is narrow.
    auto* tools = new wxWrapSizer(wxHORIZONTAL);
    const int gap = FromDIP(6);
    tools->Add(new wxButton(body, IdInsert, LoadResourceString(kStrInsert)), 0, wxRIGHT | wxBOTTOM, gap);
    tools->Add(new wxButton(body, IdPaste, LoadResourceString(kStrPaste)), 0, wxRIGHT | wxBOTTOM, gap);
    m_sync = new wxButton(body, IdSync, LoadResourceString(kStrSyncLabel));
    tools->Add(m_sync, 0, wxRIGHT | wxBOTTOM, gap);
    tools->Add(new wxButton(body, IdDone, LoadResourceString(kStrDone)), 0, wxRIGHT | wxBOTTOM, 3 * gap);
    m_showCaptions = new wxToggleButton(body, IdShowCaptions, LoadResourceString(kStrShowCaptions));
    tools->Add(m_showCaptions, 0, wxRIGHT | wxBOTTOM, gap);
    m_previewCaptions = new wxToggleButton(body, IdPreviewCaptions, LoadResourceString(kStrPreviewCaptions));
    tools->Add(m_previewCaptions, 0, wxRIGHT | wxBOTTOM, 3 * gap);
    auto* limit = new wxBoxSizer(wxHORIZONTAL);
    m_charsLabel = new wxStaticText(body, IdCharsLabel, LoadResourceString(kStrCharsPerLine));
    limit->Add(m_charsLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_charsField = new wxTextCtrl(body, IdCharsPerLine, wxString::Format("%d", m_charsPerLine), wxDefaultPosition,
                                  wxSize(FromDIP(48), -1), wxTE_PROCESS_ENTER);
    limit->Add(m_charsField, 0, wxALIGN_CENTER_VERTICAL);
    tools->Add(limit, 0, wxBOTTOM, gap);

    m_editor = new CaptionEditorWnd(body);
    m_editor->SetListener(this);
    m_editor->Edit().SetLineBreaker([this](const wxString& text) { return CaptionLineStarts(text); });
    m_editor->SetCharsPerLine(m_charsPerLine);
    m_intro = new wxStaticText(body, wxID_ANY, LoadResourceString(kStrIntro));
    m_intro->Wrap(FromDIP(kIntroWidth));
    auto* work = new wxBoxSizer(wxHORIZONTAL);
    work->Add(m_editor, 0, wxEXPAND | wxRIGHT, 2 * gap);
    work->Add(m_intro, 1, wxTOP, gap);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(tools, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(work, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, gap);
    body->SetSizer(column);
    auto* pane = new wxBoxSizer(wxVERTICAL);
    pane->Add(&GetHeader(), 0, wxEXPAND);
    pane->Add(body, 1, wxEXPAND);
    SetSizer(pane);
    LayOutEditor();
    ShowSyncState();
    ShowSwitchStates();

    // Button events climb the window tree, so the pane receives them although the buttons are
    // children of body.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { InsertCaptionAtCurrentTime(); }, IdInsert);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPasteCaptions(); }, IdPaste);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleSync(); }, IdSync);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditingDone(); }, IdDone);
    Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { ToggleCaptionDisplay(); }, IdShowCaptions);
    Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { ToggleCaptionPreview(); }, IdPreviewCaptions);
    // Only typing marks the field dirty. ApplyCharsPerLine writes back with ChangeValue, which
    // sends no text event.
    m_charsField->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_charsDirty = true; });
    m_charsField->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ApplyCharsPerLine(); });
    m_charsField->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        // The native control needs its focus event as well, so it is passed on before the limit is
        // applied.
        event.Skip();
        ApplyCharsPerLine();
    });
    // The introduction gives way to the text when the pane is narrow.
    body->Bind(wxEVT_SIZE, [this, body](wxSizeEvent& event) {
        event.Skip();
        // The introduction needs its own 220 plus 24 for gaps, scaled, beside the editor.
        const bool room = body->GetClientSize().x >= m_editor->NeededWidth() + FromDIP(kIntroWidth + 24);
        if (m_intro->IsShown() != room) {
            m_intro->Show(room);
            // The layout waits until the size event is over, and runs only when the introduction
            // appears or disappears.
            CallAfter([body] { body->Layout(); });
        }
    });
    Bind(wxEVT_SHOW, &CaptionPane::OnShown, this);
    Bind(wxEVT_CHAR_HOOK, &CaptionPane::OnCharHook, this);
}

CaptionPane::~CaptionPane()
{
    // A window can be destroyed while still shown, without a hide event; the global selection must
    // not go on calling it.
    g_timeSelection.RemoveListener(this);
}

void CaptionPane::SetModel(TimelineModel* model)
{
    m_model = model;
    // A null model empties the text, since LoadCaptions then counts no captions.
    LoadCaptions();
    ShowSwitchStates();
}

void CaptionPane::ShowSwitchStates()
{
    const bool shown = m_model && m_model->IsCaptionDisplayOn();
    // The button has already flipped itself on a click, so its state is set from the model each
    // time. SetValue sends no event and cannot start another toggle.
    m_showCaptions->SetValue(shown);
    m_showCaptions->SetToolTip(LoadResourceString(shown ? kStrShownTip : kStrLeftOutTip));
    m_showCaptions->Enable(m_model != nullptr);
    const bool previewed = m_host && m_host->IsCaptionPreviewOn();
    m_previewCaptions->SetValue(previewed);
    m_previewCaptions->SetToolTip(LoadResourceString(previewed ? kStrPreviewOnTip : kStrPreviewOffTip));
    m_previewCaptions->Enable(m_host != nullptr);
}

void CaptionPane::ToggleCaptionDisplay()
{
    if (m_model) {
        // The display switch belongs to the model and counts as a modification, unlike the preview
        // switch, which belongs to the host.
        m_model->SetCaptionDisplayOn(!m_model->IsCaptionDisplayOn());
        NotifyChanged();
    }
    ShowSwitchStates();
}

void CaptionPane::ToggleCaptionPreview()
{
    if (m_host)
        m_host->SetCaptionPreviewOn(!m_host->IsCaptionPreviewOn());
    ShowSwitchStates();
}

void CaptionPane::LayOutEditor()
{
    // The editor has no stretch in its row, so its minimum width is the width it gets.
    m_editor->SetMinSize(wxSize(m_editor->NeededWidth(), FromDIP(120)));
    Layout();
    // The body has a sizer of its own that must be run again for the new minimum.
    if (wxWindow* body = m_editor->GetParent())
        body->Layout();
}

void CaptionPane::OnShown(wxShowEvent& event)
{
    event.Skip();
    // Show events can repeat; m_listening makes sure the pane is registered once. The captions are
    // loaded again because selection changes went unheard while it was hidden.
    if (event.IsShown() && !m_listening) {
        g_timeSelection.AddListener(this);
        m_listening = true;
        LoadCaptions();
    } else if (!event.IsShown() && m_listening) {
        g_timeSelection.RemoveListener(this);
        m_listening = false;
    }
}

int64_t CaptionPane::CurrentTime()
{
    const int mode = g_timeSelection.GetMode();
    if (mode == TimeSelectionModel::ModePlaying || mode == TimeSelectionModel::ModePaused)
        return g_timeSelection.GetPosition();
    // With nothing playing or paused, the earlier end of the selection is the current time.
    int64_t first = 0, second = 0;
    g_timeSelection.GetOrderedSelection(&first, &second);
    return first;
}

int64_t CaptionPane::EndTime() const
{
    // The latest time any view knows (the timeline answers its length), or the model's.
    const int64_t known = g_timeSelection.QueryListeners();
    return m_model ? std::max({known, m_model->GetDuration(), m_model->GetMainVideoLength()}) : known;
}

void CaptionPane::ShowFailure(int stringId, unsigned style) const
{
    GetUserPrompt().Ask(LoadResourceString(stringId), style);
}

void CaptionPane::NotifyChanged()
{
    m_modified = true;
    if (m_host)
        m_host->OnCaptionsChanged();
}

void CaptionPane::LoadCaptions()
{
    CaptionEditCtrl& edit = m_editor->Edit();
    // ClearAll loses the caret, so it is saved here and put back below if the new text is long
    // enough to hold it.
    const long caret = edit.GetInsertionPoint();
    edit.ClearAll();
    const int count = m_model ? m_model->GetCaptionCount() : 0;
    for (int i = 0; i < count; ++i) {
        // The control is filled directly, not through m_editor, which would set the current
        // segment and repaint for every caption.
        if (const CaptionRecord* caption = m_model->GetCaptionAt(i))
            edit.AddSegmentSorted(JoinedLines(*caption), caption->time);
    }
    if (caret <= edit.GetLastPosition())
        edit.SetInsertionPoint(caret);
    // The lower bound of 0 covers a caret for which no segment is found.
    edit.SetCurrentSegment(std::max(0, edit.Segments().SegmentAtChar(edit.GetValue(), edit.GetCaretChar())));
    m_editor->RefreshAll();
}

void CaptionPane::RebuildCaptions()
{
    if (!m_model)
        return;
    const CaptionEditCtrl& edit = m_editor->Edit();
    // Replacing everything brings the model's indexes back in line with the segments, which the
    // in-place update in OnCaptionsEdited depends on.
    m_model->ClearCaptions();
    for (int i = 0; i < edit.GetSegmentCount(); ++i) {
        CaptionRecord caption;
        caption.time = edit.Segments().At(i).time;
        caption.text = edit.GetSegmentText(i);
        caption.lines = edit.GetSegmentLines(i);
        m_model->AddCaption(caption);
    }
}

void CaptionPane::OnCaptionsEdited(bool merged)
{
    const CaptionEditCtrl& edit = m_editor->Edit();
    const int current = edit.GetCurrentSegment();
    if (!m_model)
        return;
    // With equal counts and no merge, an edit touches the current segment's caption alone, and its
    // text and lines are replaced while its time stays.
    if (merged || m_model->GetCaptionCount() != edit.GetSegmentCount())
        RebuildCaptions();
    else if (RendererSurface* renderer = m_model->GetRenderer()) {
        // The lock is shared with the renderer and covers just the rewriting of the caption; it is
        // released before NotifyChanged calls the host.
        std::lock_guard<std::mutex> lock(renderer->captionLock);
        if (CaptionRecord* caption = m_model->GetCaptionAt(current)) {
            caption->text = edit.GetSegmentText(current);
            caption->lines = edit.GetSegmentLines(current);
        }
    }
    NotifyChanged();
    // The preview's own position reports that follow must not move the current caption.
    m_ignorePositionChanges = true;
}

void CaptionPane::ShowTime(int64_t time)
{
    // While timing runs, the current segment is not moved from here; once paused, it follows the
    // time again.
    if (m_syncActive && !m_syncPaused)
        return;
    const int count = m_model ? m_model->GetCaptionCount() : 0;
    int shown = 0;
    // Finds the last caption that starts at or before the time, and relies on the model's time
    // order to stop early. With captions at 0, 5 and 9, time 7 gives index 1; a time before the
    // first caption gives 0.
    for (int i = 0; i < count && m_model->GetCaptionTime(i) <= time; ++i)
        shown = i;
    if (shown != m_editor->Edit().GetCurrentSegment())
        m_editor->SetCurrentSegment(shown);
}

bool CaptionPane::IsTimeFree(int64_t time) const
{
    const int count = m_model ? m_model->GetCaptionCount() : 0;
    for (int i = 0; i < count; ++i) {
        // A gap of exactly kMinimumSpacing is still free; anything closer on either side is taken.
        if (std::llabs(m_model->GetCaptionTime(i) - time) < kMinimumSpacing)
            return false;
    }
    return true;
}

void CaptionPane::InsertCaptionAtCurrentTime()
{
    // Playback stops first, so that the time read by InsertCaption is not running on.
    if (m_host)
        m_host->StopPlayback();
    InsertCaption(true);
}

void CaptionPane::OnInsertKey()
{
    // Called from within the text's own change; the insert runs once that is over, and
    // once however many changes ask for it meanwhile.
    if (m_insertPending)
        return;
    m_insertPending = true;
    CallAfter([this] {
        // Reset before the insert, so that a request made during it is queued and not lost.
        m_insertPending = false;
        InsertCaptionAtCurrentTime();
    });
}

void CaptionPane::InsertCaption(bool intoExisting)
{
    if (!m_model)
        return;
    const int64_t time = CurrentTime();
    CaptionEditCtrl& edit = m_editor->Edit();
    if (!IsTimeFree(time)) {
        ShowFailure(kStrTimeTaken, PromptOk);
        return;
    }
    if (intoExisting && edit.GetSegmentCount() > 0) {
        // Before the first caption there is no segment to split, so an empty one is added in
        // front. Otherwise the segment at the caret is split, which fails if the time does not fit
        // between that segment and the next.
        const int index = time < edit.Segments().At(0).time ? m_editor->AddSegmentSorted(wxString(), time)
                                                            : m_editor->InsertAtCaret(time);
        if (index < 0) {
            ShowFailure(kStrTimeTaken, PromptOk);
            return;
        }
        m_editor->SetCurrentSegment(index);
        // A split changes the text of an existing caption as well as adding one, so the whole list
        // is written again.
        RebuildCaptions();
    } else {
        const int index = m_editor->AddSegmentSorted(wxString(), time);
        CaptionRecord caption;
        caption.time = time;
        caption.text = edit.GetSegmentText(index);
        caption.lines = edit.GetSegmentLines(index);
        m_model->AddCaption(caption);
    }
    NotifyChanged();
    ShowTime(time);
    edit.SetFocus();
}

void CaptionPane::OnPasteCaptions()
{
    // A refused paste does nothing at all: playback goes on and the focus stays where it is.
    if (!g_pasteThrottle.Accept(static_cast<uint32_t>(wxGetLocalTimeMillis().GetValue())))
        return;
    if (m_host)
        m_host->StopPlayback();
    CaptionEditCtrl& edit = m_editor->Edit();
    edit.SetFocus();
    edit.PastePlainText();
    // Should the text still have no segment, one is made at the current time; with a count of 0,
    // InsertCaption adds it without a split.
    if (edit.GetSegmentCount() == 0)
        InsertCaption(true);
    m_editor->RefreshAll();
    ShowPasteHint();
}

void CaptionPane::OnEditingDone()
{
    // Timing ends before the host hears of the closing.
    StopSync();
    if (m_host)
        m_host->OnCaptionPaneClosed();
}

bool CaptionPane::ApplyCharsPerLine()
{
    // Nothing typed counts as success, which lets Ctrl+Enter close the pane. It also makes the
    // loss of focus after Enter harmless, since the flag is cleared by the first call.
    if (!m_charsDirty)
        return true;
    m_charsDirty = false;
    HintWindow& hint = GetHintWindow();
    hint.HideHint();
    const wxPoint field = m_charsField->GetScreenPosition();
    // The hint is placed before the value is checked, because a refused value and a limit too wide
    // for the video both use it.
    hint.SetPosition(field.x, field.y);
    hint.SetOffset(kHintOffset, kHintOffset);
    long value = 0;
    const int low = MinimumCharsPerLine();
    // With a minimum of 30, both "abc" and 29 are refused: the range is shown, the old limit
    // returns to the field and the caller gets false.
    if (!m_charsField->GetValue().ToLong(&value) || value < low || value > kMaxCharsPerLine) {
        hint.ShowText(m_charsField, wxString(),
                      wxString::Format(LoadResourceString(kStrCharsRange), low, kMaxCharsPerLine), kHintMs);
        m_charsField->ChangeValue(wxString::Format("%d", m_charsPerLine));
        return false;
    }
    // Typing the same number again neither marks the pane modified nor lays it out anew.
    if (value != m_charsPerLine) {
        m_modified = true;
        m_charsPerLine = static_cast<int>(value);
        m_editor->SetCharsPerLine(m_charsPerLine);
        LayOutEditor();
        // The limit stays; the user is told that its lines are wider than the video.
        if (!LineFitsVideo(m_charsPerLine))
            hint.Show(m_charsField, kStrLineTooWide, kHintMs);
    }
    // Writes the number back in plain form, so that "040" becomes 40.
    m_charsField->ChangeValue(wxString::Format("%d", m_charsPerLine));
    return true;
}

void CaptionPane::OnContextMenu(int segment, int screenX, int screenY, bool)
{
    // Timing blocks the menu even while paused, as m_syncActive alone is tested.
    if (!m_host || m_syncActive)
        return;
    m_host->ShowCaptionMenu(segment, wxPoint(screenX, screenY), segment >= 0);
    LoadCaptions(); // the menu may have deleted or joined captions
}

void CaptionPane::OnSelectionChanged(int64_t start, int64_t, int)
{
    if (!(m_syncActive && !m_syncPaused))
        ShowTime(start);
}

void CaptionPane::OnPositionChanged(int64_t position)
{
    if (!m_ignorePositionChanges)
        ShowTime(position);
}

void CaptionPane::OnModeChanged(int mode)
{
    // A stop ends timing that is running; paused timing outlives it.
    if (mode == TimeSelectionModel::ModeStopped && m_syncActive && !m_syncPaused)
        StopSync();
    // Playing on after a pause leaves position reports ignored if an edit had turned them off;
    // playback begun from another mode lets them move the current caption again.
    if (mode == TimeSelectionModel::ModePlaying && g_timeSelection.GetPreviousMode() != TimeSelectionModel::ModePaused)
        m_ignorePositionChanges = false;
}

void CaptionPane::OnCharHook(wxKeyEvent& event)
{
    const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    if (enter && event.ControlDown() && !event.ShiftDown()) {
        // A refused limit keeps the pane open so that its hint can be read. An open drop-down list
        // also prevents the closing, though the field's value has been applied by then.
        if (ApplyCharsPerLine() && !IsFocusedComboDropped())
            OnEditingDone();
        return;
    }
    // Without Skip the key goes no further, so Escape does nothing in this pane.
    if (event.GetKeyCode() == WXK_ESCAPE)
        return;
    // A character hook sees keys before the focused control does; the rest, Ctrl+Shift+Enter among
    // them, must be passed on to be typed or handled there.
    event.Skip();
}
