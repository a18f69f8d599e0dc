#pragma once
// The view of a project's timeline in the main window's timeline bar: the 25-pixel
// time ruler, the optional 15-pixel mark strip under it and the multi-track timeline
// control filling the rest, all on the control's time scale. The single place
// through which the main window drives the timeline editor: it forwards track and
// layout operations to the control, carries out the edits that touch several streams
// (transitions, markers), keeps the time selection in step, sends the main window's
// commands for the arrow, Home and End keys, and takes media and transitions dropped
// on it (TimelinePane_Media.cpp). What it does not handle goes to its
// TimelinePaneListener.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/panel.h>

#include "model/timeline/ModelHandle.h"
#include "platform/media/probe/MediaKind.h"
#include "ui/hosts/TimelineDock.h"
#include "ui/timeline/TimelineEditListener.h"
#include "ui/timeline/TimelineHostListener.h"
#include "ui/timeline/TrackEventSink.h"
#include "ui/timeline/core/editing/MediaDropRules.h"
#include "ui/timeline/core/TimelineKeyCommands.h"
#include "ui/timeline/core/tracks/TrackListener.h"

class MarkupDocument;
class MediaDropTarget;
class OverlayObject;
class ProjectDocument;
class TimeRulerWnd;
class TimelineControl;
class TimelineModel;
class TimelinePaneListener;
class TimelineStripWnd;

class TimelinePane : public wxPanel,
                     public TimelineDock,
                     public TrackListener,
                     public TimelineEditListener,
                     public TimelineHostListener,
                     public TrackEventSink {
public:
    static constexpr int kRulerHeight = 25;
    static constexpr int kStripHeight = 15;
    static constexpr int kHeaderWidth = 95;
    static constexpr int kNoTrack = MediaDrop::kNoTrack;
    static constexpr int kTrackCount = 10;
    static constexpr int kGroupCount = 8;

    explicit TimelinePane(wxWindow* parent);
    ~TimelinePane() override;

    void SetListener(TimelinePaneListener* listener) { m_listener = listener; }
    TimelineControl& GetControl() const { return *m_control; }
    TimeRulerWnd& GetRuler() const { return *m_ruler; }
    TimelineStripWnd& GetStrip() const { return *m_strip; }
    TimelineModel* GetModel() const { return m_model.GetModel(); }

    // ----- Project -----
    void SetModel(TimelineModel* model);
    // Rebinds and refills every view from the model.
    void Reload(TimelineModel* model);

    // ----- Tracks and layout -----
    void ShowTrack(int id, bool show);
    void ToggleTrack(int id);
    bool IsTrackVisible(int id) const;
    bool IsMainPairLinked() const;
    bool IsSecondPairLinked() const;
    // pair 0: main video and audio, 1: the second pair; any other pair is ignored.
    void SetPairLinked(int pair, bool linked);
    bool HasAllTracks() const;
    void RefreshControl();
    void ZoomIn();
    void ZoomOut();
    void ZoomToRange(int64_t start, int64_t end);
    void SetVisibleSpan(int64_t span);
    void ScrollToSelection();
    bool IsStripVisible() const { return m_stripVisible; }
    void SetStripVisible(bool visible);
    // Strip hidden; main video and audio shown, every other track hidden.
    void ResetLayout();
    MarkupDocument SaveLayout() const;
    void LoadLayout(const MarkupDocument& document);
    // The ruler's play position when it shows one, else the selection start.
    int64_t GetReferenceTime() const;

    // ----- Object lanes -----
    void ActivateObjectLanes();
    // The objects in the lane that holds objectRef; 0 when no lane holds it.
    int CountObjectsInLaneOf(int objectRef) const;
    bool PlaceObjectInLane(int objectRef, int laneIndex);
    // A copy of object on the main-video clip at time (limited to the main video's
    // end), lasting as long as object does (a few seconds when it has no length) but
    // not past its clip, in the first free lane. The new object's id; -1 when no clip
    // takes it.
    int PlaceOverlayObjectAt(const OverlayObject& object, int64_t time);
    void RebuildObjectLanes();
    // Takes the object off its lane without telling anyone; the model keeps it.
    bool RemoveObjectFromLanes(int objectRef);
    // The index of the lane under point (pane client coordinates, the header column
    // counting), -1 over none or while the lanes are hidden.
    int HitTestObjectLane(wxPoint point) const;

    // ----- Selection -----
    // Tab and Shift+Tab: the selection moves to the next or previous element, over the
    // strip and the tracks in their order, round from the last to the first.
    bool FocusNextElement();
    bool FocusPreviousElement();
    // The selection becomes the end of the stream's item under time (the length of
    // the main video, or time itself, without one); the listener hears of it.
    void MoveSelectionToItemEnd(int64_t time, int stream);
    void SelectClipAt(int64_t time);
    // The selection becomes the time under screen (a point in screen coordinates).
    void SeekToPoint(wxPoint screen);
    void SelectAll();

    // ----- Edits -----
    // Lays the named transition in at the current point: inside a transition it only
    // changes its type and length; inside a clip the clip is split there first.
    // False when nothing was laid.
    bool InsertTransition(const wxString& name);
    void ApplyTransitionType(int transitionId, const wxString& name);
    // Inserts length of empty time into stream at time (a negative length removes
    // time); within a frame of an item's edge the gap goes in at that edge instead of
    // splitting the item. False without an item under time.
    bool InsertGap(int64_t time, int64_t length, int stream, bool reflow);
    // Holds the main-video frame at time for length, moving later clips by length; at
    // or after the end of the main video the last frame is held. Within a frame of a
    // clip's edge the still goes in at that edge. False without a clip under time.
    bool InsertFreezeFrame(int64_t time, int64_t length, bool reflow);
    // A marker at time, named name when not empty; false when the model refuses it.
    bool AddMarker(int64_t time, const wxString& name, bool undoA, bool undoB);

    // ----- Media insertion and drops (TimelinePane_Media.cpp) -----
    // The answer to a drag of paths over point (pane client coordinates): whether a
    // copy may drop there; highlights the receiving tracks and moves the selection to
    // the drop time.
    bool DragOverFiles(const std::vector<wxString>& paths, wxPoint point);
    // The same for a drag known only by what it carries.
    bool DragOver(const DragContents& contents, wxPoint point);
    // The same for a drag whose files are named only at the drop: allowed where a file
    // of some kind may go; the drop judges the files.
    bool DragOverUnknownFiles(wxPoint point);
    // What paths carry, each file by its kind (a capture bundle counts as convertible).
    static DragContents ClassifyFiles(const std::vector<wxString>& paths);
    void DragLeave();
    // Capture bundles among paths are converted first, each result in its place; then
    // the files, by their kinds, must suit what lies under point, else the user is told
    // and nothing goes in.
    bool DropFiles(const std::vector<wxString>& paths, wxPoint point);
    // The transition drag bytes dropped at point: the transition goes to the clip
    // junction nearest the point.
    bool DropTransition(std::span<const uint8_t> bytes, wxPoint point);
    // Files dragged from the media library: a file that has gone ends the whole drop
    // (after telling the user); otherwise as DropFiles.
    bool DropLibraryItems(const std::vector<wxString>& paths, wxPoint point);
    // Inserts path at *time on trackId (kNoTrack: by kind); the new main or second
    // video item's id goes to *newItemId. True when an item was made. A file of the
    // checked media kind that cannot be played goes in only when the user says so.
    bool InsertMediaFile(const wxString& path, int64_t* time, int trackId, int* newItemId, bool withUndo);
    // ----- Placing files at a time (TimelinePane_Placement.cpp) -----
    // The main video takes the file at the edge of the clip under time and never after
    // its end, with its sound on the main audio (asking first when that holds sound
    // there); the second video after its clip under time, with its sound on the second
    // audio; the sound tracks take it at time. One undo step.
    bool PlaceFile(const wxString& path, int64_t time, int mode) override;
    // Missing files are reported and skipped; a selection inside a clip moves to the
    // clip's end before each file.
    int64_t InsertMediaFiles(const std::vector<wxString>& files, int trackId, bool withAudio) override;
    // What lies under point: a track id of MediaDrop, kOverLane or kOverNothing.
    int HitTest(wxPoint point) const;
    int GetHighlightedTrack() const { return m_highlightedTrack; }
    MediaDropTarget& GetMediaDropTarget() const { return *m_dropTarget; }

    // ----- TimelineDock -----
    void SetAllTracksActive(bool active) override;
    void SetTrackActive(int track, bool active) override;
    void SetTrackVisible(int track, bool visible) override { ShowTrack(track, visible); }
    void SetToolMode(bool on) override { m_toolMode = on; }
    void MarkTracksChanged() override {}
    void SetEditAllowed(bool allowed) override { m_editAllowed = allowed; }
    int GetSelectedItemId() const override;
    bool IsGroupOpen(int group) const override;
    void SetGroupOpen(int group, bool open);
    // Selects the element of a main-video item, as a click on it does.
    void SelectItem(int itemId);
    void SetDocument(ProjectDocument* document) override;
    int64_t GetVisibleSpan() const override;
    int64_t GetScrollPosition() const override;
    void SaveLayout(MarkupDocument* out) const override;
    void Redraw() override;
    // The captions changed: their marks on the captions row are made again.
    void RebuildStream11Elements();
    void ApplyBulkEdit(int which, int state) override { SetPairLinked(which, state != 0); }
    void AdaptBarToHeightChange(int) override {}
    void AddObjectLane() override;
    bool RemoveEmptyObjectLanes(bool apply) override;
    bool GetToolMode() const { return m_toolMode; }
    bool IsEditAllowed() const { return m_editAllowed; }
    bool IsTrackActive(int track) const;
    ProjectDocument* GetDocument() const { return m_document; }

    // ----- From the ruler and the strip (TrackListener) -----
    void OnElementMoving(TrackPaneBase* track, TrackElement* element) override;
    void OnElementRemoved(TrackPaneBase* track, TrackElement* element) override;
    void OnSelectionChanged(TrackPaneBase* track, TrackElement* element) override;
    void OnEditCommitted() override;
    // A ruler drag snaps to what the user's snapping switches choose.
    int64_t SnapTime(int64_t time, int* markIndex) override;
    // The strip's lists of the control's audio clips.
    void CollectSnapTimes(std::vector<int64_t>* times) override;
    void CollectSecondSnapTimes(std::vector<int64_t>* times) override;
    // time moved to the nearest time of the strip's lists that flags (SnapListFlags)
    // select; *markIndex the mark's index when a mark won, else -1.
    int64_t SnapToStripTime(int64_t time, int flags, int* markIndex);

    // ----- From the control (TimelineEditListener) -----
    void FillEditStreams(std::vector<int>* streams) override;
    void OnItemAdded(const ItemHandle& item) override;
    void OnItemRemoved(const ItemHandle& item) override;
    // The header linked or unlinked a pair: the model's sound follows its video as shown.
    void OnMainPairLinked(bool) override { ShareLinksWithModel(); }
    void OnSecondPairLinked(bool) override { ShareLinksWithModel(); }
    // An object left its lane through an edit: it leaves the model too.
    void OnObjectRemoved(int objectId) override;
    // A lane's object picked up, and moving with the pointer: the listener may move it
    // onto the clip under the pointer, which its element then follows.
    void OnLaneObjectGrabbed(int objectId) override;
    void OnLanePointer(int reference, int64_t time, int64_t pointerTime, int mode) override;

    // ----- From the control (TimelineHostListener) -----
    void OnHorizontalScroll(int oldPosition, int newPosition) override;
    void OnCtrlWheelUp() override { ZoomIn(); }
    void OnCtrlWheelDown() override { ZoomOut(); }
    void MoveFocus(bool backward) override;
    void TakeUndoSnapshot(const wxString& description) override;
    void OnEditFinished() override;
    void OnModelChanged() override;
    int64_t GetPictureDuration() override;
    int64_t GetRegisteredPictureDuration() override;

    // ----- TrackEventSink (ruler, strip) and the control's forwarded clicks -----
    bool OnTrackMouseButton(int trackKind, int itemId, int extra, bool isLeft, bool isDoubleClick,
                            bool isDown) override;
    void OnTrackContextMenu(int trackKind, int itemId, int extra, int screenX, int screenY) override;

    // After a clip went onto the second video, or a project with one opened: asks how the
    // two videos are combined, unless the project keeps its answer or the user chose
    // not to be asked again, and tells the listener.
    void ChooseSecondVideoLayout();

private:
    void LayoutChildren();
    // Gives the model the header's pair links: while a pair shows linked, the model moves
    // and removes the sound items with the clips they belong to.
    void ShareLinksWithModel();
    void FillStripFromModel();
    // Says so when path, of kind, is no medium the editor can read; false then.
    static bool TellWhenNotMedia(const wxString& path, MediaKind kind);
    // Tells the user that the files cannot go where they were dropped, and why (a
    // string id, 0 for no reason beyond that).
    static void TellDropRefused(const std::vector<wxString>& paths, int reasonId);
    // Handles a key of the pane; false lets it go on.
    bool HandleKey(const wxKeyEvent& event);
    void SendCommand(int command);
    // The streams that follow an edit of the main video: those of the open header
    // groups, as the pairs are linked.
    std::vector<int> OpenLinkedStreams() const;
    void ReSyncAndReflow();
    // The same, the selection staying the point the last insertion left.
    void ReSyncKeepingPoint();
    int64_t CurrentPoint() const;
    void SetHighlight(const std::array<int, 2>& tracks);
    MediaDrop::Conditions DropConditions() const;
    // Highlights and moves the selection for target over point; whether it is allowed.
    bool ShowDragTarget(const MediaDrop::Target& target, wxPoint point);
    int64_t DropTime(wxPoint point, int snapTrack) const;
    // Whether every track media may be dropped on exists.
    bool HasDropTracks() const;
    // The track id an audio file goes to when no track was named.
    int DefaultAudioTrack() const;
    // The sound of path on the audio track trackId, following linkedItemId (-1: none);
    // *time becomes the new item's start.
    bool InsertAudioItem(const wxString& path, int64_t* time, int trackId, int linkedItemId);
    // After a video went onto a video track as videoItemId: its sound onto the paired
    // audio track, following it, asking questionId first when that track is occupied.
    void InsertPairedAudio(const wxString& path, int64_t time, int videoItemId, int audioTrack, int questionId);
    bool PlaceDroppedPaths(const std::vector<wxString>& paths, int over);
    // A dropped picture made an object by the listener, as one undo step.
    bool AddPictureObject(const wxString& path, int64_t time);
    // After path of kind went onto trackId: tells the user, while the listener lets it,
    // that only the sound of a video was taken.
    void ShowMediaNotice(const wxString& path, MediaKind kind, int trackId);
    // The stream whose item under the selection start a new file of kind goes after.
    int ItemStreamForInsert(MediaKind kind) const;
    // The strip, then the control's tracks from top to bottom.
    std::vector<TrackPaneBase*> FocusOrder() const;

    // ----- Recordings, object files, the second video (TimelinePane_Recordings.cpp) -----
    // A recording file's parts at *time (limited to the main video's end): its screen
    // video with its sound, its separate sound, its second video, markers and captions.
    // *newItemId gets the main video item. False when the file cannot be read or
    // nothing of it went in.
    bool InsertRecording(const wxString& path, int64_t* time, int* newItemId);
    // The object an object file describes, on the main-video clip at time (limited to
    // the main video's end), in the first free lane.
    bool InsertObjectFile(const wxString& path, int64_t time);
    // Whether a recording's captions go in: asked while the listener's settings say so
    // (the answer and the check box are kept there), else their kept answer; no
    // captions without settings.
    bool ShouldAddCaptions();

    TimelineControl* m_control;
    TimeRulerWnd* m_ruler;
    TimelineStripWnd* m_strip;
    MediaDropTarget* m_dropTarget; // owned by the window once set
    ModelHandle m_model;
    ProjectDocument* m_document = nullptr;
    TimelinePaneListener* m_listener = nullptr;
    bool m_stripVisible = true;
    int m_highlightedTrack = kNoTrack;
    bool m_toolMode = true;
    bool m_editAllowed = true;
};
