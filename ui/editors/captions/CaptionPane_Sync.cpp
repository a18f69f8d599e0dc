// Timing the captions while the video plays: start (from an empty caption list or from
// the caption at the caret), marks made by pressing on words, pause and resume, stop.
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/editors/captions/CaptionEditorWnd.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/editors/captions/CaptionSyncStartDialog.h"
#include "ui/hosts/CaptionPaneHost.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kStrNoText = 1068;
constexpr int kStrSyncHint = 1083;
constexpr int kStrSyncIdle = 1130;
constexpr int kStrSyncRunning = 1131;
constexpr int kStrTooLate = 2028;
constexpr int kSyncHintMs = 6000;

} // namespace

// Idle starts, running pauses, and paused resumes. StartSync may refuse or be cancelled; the flags
// then still read idle, so the scroll to the last caption is skipped.
void CaptionPane::ToggleSync()
{
    if (!m_syncActive)
        StartSync();
    else if (!m_syncPaused) {
        m_syncPaused = true;
        if (m_host)
            m_host->PausePlayback();
        // Read after the pause request, so that a later resume picks up where playback was halted.
        m_resumeTime = g_timeSelection.GetPosition();
        m_editor->Edit().SetEditable(true);
    } else {
        const CaptionEditCtrl& edit = m_editor->Edit();
        // The text is editable during a pause, so the last caption may by now start later than the
        // pause point, and playback resumes from the later of the two. Paused at 5 s with the last
        // caption at 6 s, it resumes at 6 s.
        int64_t time = m_resumeTime;
        if (edit.GetSegmentCount() > 0)
            time = std::max(time, edit.Segments().At(edit.GetSegmentCount() - 1).time);
        m_syncPaused = false;
        m_editor->Edit().SetEditable(false);
        if (m_host)
            m_host->PlayFrom(time);
    }
    if (m_syncActive)
        m_editor->Edit().ScrollToSegment(m_editor->Edit().GetSegmentCount() - 1);
    ShowSyncState();
}

void CaptionPane::StartSync()
{
    CaptionEditCtrl& edit = m_editor->Edit();
    if (edit.GetValue().IsEmpty()) {
        ShowFailure(kStrNoText, PromptOk | PromptIconWarning);
        return;
    }
    if (m_host)
        m_host->StopPlayback();
    // Without a model, or with at most one caption, no question is asked and timing restarts at
    // zero.
    bool restart = true;
    if (m_model && m_model->GetCaptionCount() > 1) {
        CaptionSyncStartDialog dialog(this);
        if (dialog.ShowModal() != wxID_OK)
            return;
        restart = dialog.RestartChosen();
    }
    const int current = std::max(0, edit.GetCurrentSegment());
    int64_t time = 0;
    edit.GetSegmentTime(current, &time);
    // Continuing needs room for one more caption before the end. With the end at 100,000,000 (10
    // s), a caption at 99,700,000 plus 333,333 gives 100,033,333 and is refused.
    if (!restart && time + kMinimumSpacing > EndTime()) {
        ShowFailure(kStrTooLate, PromptOk);
        return;
    }
    m_syncActive = true;
    m_syncPaused = false;
    // The captions from the chosen one on go; their text stays with the new last one.
    const int firstChar = restart ? 0 : edit.GetSegmentCharIndex(current);
    // A restart leaves a single caption at time zero that holds the whole text; the marks then
    // split it word by word.
    m_resumeTime = restart ? 0 : time;
    m_editor->CutTailAndAppend(firstChar, m_resumeTime, true);
    m_editor->SetCurrentSegment(edit.GetSegmentCount() - 1);
    OnCaptionsEdited(true);
    edit.SetEditable(false);
    if (m_host)
        m_host->PlayFrom(m_resumeTime);
    if (g_hintsEnabled) {
        HintWindow& hint = GetHintWindow();
        hint.SetOffset(20, 20);
        hint.Show(&edit, kStrSyncHint, kSyncHintMs);
    }
}

void CaptionPane::StopSync()
{
    if (m_syncActive) {
        // ShowTime does nothing while timing runs, so the flags are cleared before it is called.
        m_syncActive = m_syncPaused = false;
        int64_t start = 0, end = 0;
        g_timeSelection.GetSelection(&start, &end);
        ShowTime(end);
        OnCaptionsEdited(true);
    }
    // Done even when no timing was active, so the editor is editable after every call.
    m_editor->Edit().SetEditable(true);
    ShowSyncState();
}

void CaptionPane::ShowSyncState()
{
    const bool running = m_syncActive && !m_syncPaused;
    m_sync->SetLabel(LoadResourceString(running ? kStrSyncRunning : kStrSyncIdle));
    // The line length stays locked through a pause too, until timing ends.
    m_charsLabel->Enable(!m_syncActive);
    m_charsField->Enable(!m_syncActive);
    m_editor->RefreshAll();
    Layout();
}

void CaptionPane::OnSyncClick(int, int charIndex)
{
    if (m_syncActive && !m_syncPaused)
        MarkSyncPoint(charIndex);
}

// Works on the last caption, which holds all the text not yet timed. If it starts at character 12
// of 40, a press at 12 moves its start to now, a press at 20 splits it there, and a press at 5 or
// 40 rings the bell, as does a split at a time already taken.
void CaptionPane::MarkSyncPoint(int charIndex)
{
    CaptionEditCtrl& edit = m_editor->Edit();
    const int last = edit.GetSegmentCount() - 1;
    const int64_t now = g_timeSelection.GetPosition();
    const int lastStart = edit.GetSegmentCharIndex(last);
    const int length = static_cast<int>(edit.GetValue().length());
    if (charIndex == lastStart) {
        m_editor->SetSegmentTime(last, now);
        OnCaptionsEdited(true);
    } else if (IsTimeFree(now) && lastStart < charIndex && charIndex < length) {
        const int index = m_editor->CutTailAndAppend(charIndex, now, false);
        OnCaptionsEdited(true);
        edit.ScrollToSegment(index);
        // The last word has its caption: nothing is left to time.
        if (edit.GetSegmentText(index).find_first_of(wxT(" \n")) == wxString::npos)
            StopSync();
    } else
        wxBell();
}
