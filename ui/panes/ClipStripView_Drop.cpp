// Drags over and drops on the storyboard strip, and the strip's own clip drag. A drag
// shows where it would land: between clips for media and the strip's own clip (a
// clip dragged onto its own place shows nothing), in a transition cell for a
// transition. What a drop of files does is decided once its file names have arrived:
// media become clips at the drop position and sound files go onto the audio track at
// that time, recordings go onto the timeline, and anything else to the window.
#include <algorithm>

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include "model/media/DropFileList.h"
#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/timeline/TrackHandle.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipStripOwner.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/core/DockIds.h"
#include "ui/panes/core/StripDropPlan.h"

bool ClipStripView::DragOver(DragKind kind, wxPoint point)
{
    const StripLayout layout = GetLayout();
    const int count = GetClipCount();
    if (kind == DragKind::Transition) {
        const int gap = layout.TransitionDropIndex(point.x, count);
        SetDropMarker(gap < 0 ? StripPosition{} : StripPosition{gap, StripCell::Transition});
        return gap >= 0;
    }
    // The strip's clip format is read only from the strip's own drag.
    if (kind == DragKind::Other || (kind == DragKind::OwnClip && !m_draggingOwnItem)) {
        SetDropMarker({});
        return false;
    }
    const int index = layout.ClipDropIndex(point.x, count);
    const bool ownPlace = m_mouseDownArmed && m_selection.kind == StripCell::Clip && GetItem(m_selection.index) &&
                          (index == m_selection.index || index == m_selection.index + 1);
    SetDropMarker(ownPlace ? StripPosition{} : StripPosition{index, StripCell::Clip});
    return !ownPlace;
}

void ClipStripView::DragLeave()
{
    SetDropMarker({});
}

bool ClipStripView::DropTransition(const wxString& typeName, wxPoint point)
{
    if (m_dropping)
        return false;
    const int gap = GetLayout().TransitionDropIndex(point.x, GetClipCount());
    SetDropMarker({});
    if (gap < 0)
        return false;
    m_dropping = true;
    const bool laid = SetGapTransition(gap, typeName);
    m_dropping = false;
    return laid;
}

bool ClipStripView::DropOwnClip(const wxString& path, wxPoint point)
{
    SetDropMarker({});
    const StripItemRecord* selected = m_selection.kind == StripCell::Clip ? GetItem(m_selection.index) : nullptr;
    if (!m_draggingOwnItem || m_dropping || !selected || selected->path != path)
        return false;
    m_dropping = true;
    const bool moved = MoveClip(m_selection.index, GetLayout().ClipDropIndex(point.x, GetClipCount()));
    m_dropping = false;
    return moved;
}

bool ClipStripView::DropFiles(const std::vector<wxString>& paths, wxPoint point)
{
    return DropMedia(paths, point);
}

bool ClipStripView::DropLibraryItems(const std::vector<wxString>& paths, wxPoint point)
{
    // A file that has gone ends the drop; the files before it are taken.
    const auto missing = std::find_if(paths.begin(), paths.end(), [](const wxString& path) {
        return ParseRecordingNumber(path) < 0 && !wxFileExists(path);
    });
    const bool taken = DropMedia({paths.begin(), missing}, point);
    if (missing == paths.end())
        return taken;
    AskUser(PromptOk | PromptIconWarning, dockids::kStrFileMissing);
    return false;
}

bool ClipStripView::DropMedia(const std::vector<wxString>& paths, wxPoint point)
{
    SetDropMarker({});
    if (paths.empty())
        return false;
    std::vector<MediaKind> kinds;
    for (const wxString& path : paths)
        kinds.push_back(GetMediaFileKind(path));
    const StripDropAction action = PlanStripDrop(kinds);
    if (m_dropping || action != StripDropAction::TakeHere)
        return m_owner && m_owner->OnForeignDrop(paths, action == StripDropAction::ShowTimeline);
    TimelineModel* model = m_model.GetModel();
    if (!model)
        return false;
    m_dropping = true;
    const int64_t mainVideoEndBefore = TrackHandle(model, StreamMainVideo).GetDuration();
    const int dropIndex = GetLayout().ClipDropIndex(point.x, GetClipCount());
    const bool soundOnly = std::all_of(kinds.begin(), kinds.end(), [](MediaKind kind) { return kind == MediaKind::Audio; });
    wxString label = LoadResourceString(soundOnly ? dockids::kStrAddSoundUndo : dockids::kStrAddMediaUndo);
    if (paths.size() == 1 && !soundOnly)
        label = FormatResourceString(dockids::kStrAddFileUndo, paths.front().AfterLast('/'));
    bool audioAdded = false;
    const bool changed = RunStep(label, [&] {
        int placed = 0;
        for (size_t index = 0; index < paths.size(); ++index) {
            if (kinds[index] == MediaKind::Audio)
                audioAdded = AddAudioAt(dropIndex, paths[index]) || audioAdded;
            else if (AddFileAt(dropIndex + placed, paths[index]))
                ++placed;
        }
        if (placed == 0 && !audioAdded)
            return false;
        Reflow();
        return true;
    });
    if (changed)
        FinishDrop(dropIndex, audioAdded, mainVideoEndBefore);
    m_dropping = false;
    return changed;
}

void ClipStripView::FinishDrop(int dropIndex, bool audioAdded, int64_t mainVideoEndBefore)
{
    SetSelection({std::max(0, std::min(dropIndex, GetClipCount() - 1)), StripCell::Clip});
    UpdateScrollSizes();
    Refresh(false);
    SetFocus();
    if (!m_owner)
        return;
    if (audioAdded)
        m_owner->OnAudioAdded(GetTimeAtIndex(dropIndex));
    m_owner->OnStripChanged();
    if (mainVideoEndBefore == 0 && TrackHandle(m_model.GetModel(), StreamMainVideo).GetDuration() > 0)
        m_owner->OnStripMainVideoFilled();
}

void ClipStripView::StartDrag()
{
    const StripItemRecord* clip = GetItem(m_selection.index);
    if (!clip)
        return;
    DropFileList list;
    list.Add(clip->path);
    list.BuildDropFiles();
    wxCustomDataObject data(wxDataFormat(dockids::kStripClipFormat));
    data.SetData(static_cast<size_t>(list.GetBlockSize()), list.GetBuffer());
    // The drag runs its own loop with its own pointer grab; the press stays armed for
    // the own-place test until it ends.
    if (HasCapture())
        ReleaseMouse();
    wxDropSource source(data, this);
    m_draggingOwnItem = true;
    source.DoDragDrop(wxDrag_CopyOnly);
    m_draggingOwnItem = false;
    m_mouseDownArmed = false;
    SetDropMarker({});
}
