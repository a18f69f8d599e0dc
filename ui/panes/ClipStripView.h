#pragma once
// The storyboard: the project's main video as one row of clip cells in timeline order,
// each with its thumbnail and name, and a smaller transition cell between each clip and
// the next showing the transition placed there. The user selects cells with the mouse
// or the arrow keys, deletes with Delete, reorders clips by dragging them, drops files,
// library media and gallery transitions on it (ClipStripView_Drop.cpp) and changes a
// transition's type or length from its menu (ClipStripView_Menu.cpp). Every change is
// made in the model at once, as one undo step its owner keeps only when the project
// changed (ClipStripView_Edits.cpp). Drawn by hand, double-buffered
// (ClipStripView_Paint.cpp); only the cells in view are painted, so a long project
// scrolls as fast as a short one.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <wx/window.h>

#include "model/timeline/ModelHandle.h"
#include "platform/media/probe/MediaKind.h"
#include "ui/panes/StripRecords.h"
#include "ui/panes/core/StripLayout.h"

class ClipStripOwner;
class MediaInfoWorker;
class StripDropTarget;
class ThumbnailWorker;
class TimelineModel;
class wxScrollBar;
struct MediaInfoRequest;

class ClipStripView : public wxWindow {
public:
    explicit ClipStripView(wxWindow* parent);
    ~ClipStripView() override;

    void SetOwner(ClipStripOwner* owner) { m_owner = owner; }

    // ----- Content -----
    // Rebuilds the cells from the model's main video and transitions.
    void LoadFromModel(TimelineModel* model);
    // Forgets every cell and selects nothing.
    void Clear();
    // Appends the files as clips, one undo step, and selects the first new one.
    void AddFiles(const std::vector<wxString>& paths);
    // Lays a transition of the type into transition cell gapIndex (replacing the one
    // there) as one undo step, and selects the cell.
    bool SetGapTransition(int gapIndex, const wxString& typeName);
    int GetClipCount() const { return static_cast<int>(m_items.size()); }
    const StripItemRecord* GetItem(int index) const;
    const StripGapRecord* GetGap(int index) const;
    TimelineModel* GetModel() const { return m_model.GetModel(); }

    // ----- Selection and view -----
    StripPosition GetSelection() const { return m_selection; }
    // Selects position and brings it into view; the owner hears of a clip or a placed
    // transition.
    void SetSelection(StripPosition position);
    StripPosition GetHover() const { return m_hover; }
    StripPosition GetDropMarker() const { return m_dropMarker; }
    StripLayout GetLayout() const;
    int GetScrollPosition() const { return m_scroll; }
    void ScrollTo(int position);
    // The Delete key: the selected clip with its transitions, or the selected transition.
    bool DeleteSelection();
    // The transition menu's edits of the transition in cell gapIndex: its length as the
    // owner asks for it, and its type by row of the transition table.
    bool ChangeTransitionLength(int gapIndex);
    bool ChangeTransitionType(int gapIndex, int typeIndex);
    // Whether every clip cell in view has its thumbnail.
    bool AreShownPicturesReady() const;

    // ----- Drops (ClipStripView_Drop.cpp); points in client coordinates -----
    enum class DragKind { Files, LibraryItems, Transition, OwnClip, Other };
    // Shows where a drag of kind would land; false when the strip does not take it there.
    bool DragOver(DragKind kind, wxPoint point);
    void DragLeave();
    bool DropFiles(const std::vector<wxString>& paths, wxPoint point);
    // Files of the media library: a file that has gone ends the drop after telling the user.
    bool DropLibraryItems(const std::vector<wxString>& paths, wxPoint point);
    bool DropTransition(const wxString& typeName, wxPoint point);
    // The strip's own clip, named by its path, dropped at point: the selected clip moves there.
    bool DropOwnClip(const wxString& path, wxPoint point);
    bool IsDraggingOwnClip() const { return m_draggingOwnItem; }
    StripDropTarget& GetStripDropTarget() const { return *m_dropTarget; }

private:
    // ----- Geometry and state -----
    int TextHeight() const;
    void UpdateScrollSizes();
    EdgeRect CellRect(const StripLayout& layout, StripPosition position) const;
    void RefreshCell(StripPosition position);
    void EnsureVisible(StripPosition position);
    void SetHover(StripPosition position);
    void SetDropMarker(StripPosition position);
    std::optional<StripPosition> HitAndClamp(wxPoint point) const;
    int ClipIdAt(int index) const;
    // The model id of the transition in cell gapIndex; -1 when none lies there.
    int TransitionIdAt(int gapIndex) const;
    void NotifySelection();

    // ----- Input -----
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(bool gained);
    void Disarm();
    void ShowClipTip(int index, wxPoint point);

    // ----- Painting (ClipStripView_Paint.cpp) -----
    void OnPaint(wxPaintEvent& event);
    void CreateColours();
    void DrawCellFrame(wxDC& dc, const EdgeRect& rect, int state) const;
    void DrawFocusFrame(wxDC& dc, const EdgeRect& rect) const;
    void DrawClip(wxDC& dc, const StripLayout& layout, int index) const;
    void DrawClipName(wxDC& dc, const StripLayout& layout, int index) const;
    void DrawGap(wxDC& dc, const StripLayout& layout, int index) const;
    void DrawDropMarker(wxDC& dc, const StripLayout& layout) const;
    int CellState(StripPosition position) const;

    // ----- Edits (ClipStripView_Edits.cpp) -----
    void InsertClipRecord(int index, const wxString& path, int32_t timeMs, const wxString& title);
    bool RemoveClipRecord(int index);
    // Adds the file as a clip at index, in the strip and the model; false (the strip
    // unchanged) when the model refuses it.
    bool AddFileAt(int index, const wxString& path);
    bool AddClipToModel(const wxString& path, int index, MediaKind kind);
    bool AddAudioAt(int index, const wxString& path);
    // Start of clip index (the end of the last clip past it), in milliseconds.
    int64_t GetTimeAtIndex(int index) const;
    bool ApplyGapTransition(int gapIndex, const wxString& typeName);
    bool DeleteGapTransition(int gapIndex);
    bool DeleteClip(int index);
    bool MoveClip(int from, int to);
    void Reflow();
    // Runs edit as one undo step named label, kept when it answers true.
    bool RunStep(const wxString& label, const std::function<bool()>& edit);
    // The picture file of a transition type (where its picture request looks).
    static wxString TransitionPicturePath(const wxString& typeName);
    // Asks once for the thumbnail of a cell coming into view: a long project makes only
    // the pictures that are looked at, and scrolling never waits for a flood of them.
    void RequestThumbnail(StripItemRecord& record);
    void RequestGapPicture(const StripGapRecord& record);
    void OnThumbnail(std::unique_ptr<MediaInfoRequest> result);
    void OnGapPicture(std::unique_ptr<MediaInfoRequest> result);

    // ----- Menus (ClipStripView_Menu.cpp) -----
    void OnContextMenu(wxContextMenuEvent& event);
    void ShowTransitionMenu(int gapIndex, wxPoint screenPoint);

    // ----- Dragging (ClipStripView_Drop.cpp) -----
    void StartDrag();
    bool DropMedia(const std::vector<wxString>& paths, wxPoint point);
    void FinishDrop(int dropIndex, bool audioAdded, int64_t mainVideoEndBefore);

    std::vector<StripItemRecord> m_items;
    std::vector<std::optional<StripGapRecord>> m_gaps; // slot i: after clip i
    ModelHandle m_model;
    ClipStripOwner* m_owner = nullptr;
    wxScrollBar* m_scrollBar;
    StripDropTarget* m_dropTarget; // owned by the window once set
    std::unique_ptr<ThumbnailWorker> m_thumbnailWorker;
    std::unique_ptr<MediaInfoWorker> m_transitionImageWorker;

    int m_scroll = 0;
    StripPosition m_selection{0, StripCell::None};
    StripPosition m_hover;
    StripPosition m_dropMarker;
    bool m_mouseDownArmed = false;
    wxPoint m_mouseDown;
    wxPoint m_lastTipPoint{-1, -1};
    bool m_dropping = false;
    bool m_draggingOwnItem = false;
    bool m_deleting = false;

    wxColour m_hoverColour, m_cellColour, m_focusSelColour, m_selColour, m_selTextColour, m_windowColour,
        m_bandColour, m_emptyGapColour;
};
