#pragma once
// The multi-track timeline window: a track container holding the ten fixed tracks
// and the object lanes, with the track header panel in a strip at its left edge. It
// binds each track to one stream of the project's model, keeps the play position in
// view while it moves, shows a hint over an empty timeline, and saves and restores
// which tracks and header groups are shown. It answers its tracks' notifications
// (TimelineControl_Events.cpp) and reports edits to its owner's TimelineEditListener.
#include "model/timeline/ModelHandle.h"
#include "model/TimeSelectionListener.h"
#include "model/timeline/TrackHandle.h"
#include "ui/timeline/ObjectLaneSet.h"
#include "ui/timeline/TimelineEditListener.h"
#include "ui/timeline/TrackContainerWnd.h"
#include "ui/timeline/TrackEventSink.h"
#include "ui/timeline/core/headers/HeaderPairRows.h"
#include "ui/timeline/core/layout/SelectionScrollGate.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/headers/TrackHeaderListener.h"

#include <map>
#include <memory>
#include <vector>

#include <wx/font.h>

class AudioTrackWnd;
class ClipTrackWnd;
class MainAudioTrackWnd;
class MainVideoTrackWnd;
class MarkupDocument;
class SecondAudioTrackWnd;
class SecondVideoTrackWnd;
class Stream0StripTrackWnd;
class Stream11TrackWnd;
class Stream3TrackWnd;
class TimelineModel;
class TrackHeaderPanel;
class TrackHeaderWnd;
class VideoTrackWnd;
class wxImage;
struct TimelineLayout;

class TimelineControl : public TrackContainerWnd,
                        public TrackEventSink,
                        public TrackHeaderListener,
                        public TimeSelectionListener {
public:
    // The strip at the left edge that shows the track headers.
    static constexpr int kHeaderWidth = 95;

    explicit TimelineControl(wxWindow* parent);
    ~TimelineControl() override;

    void SetEditListener(TimelineEditListener* listener) { m_editListener = listener; }
    TimelineEditListener* GetEditListener() const { return m_editListener; }

    // ----- Project -----
    // Binds every fixed track to its stream; the lanes are left as they are.
    void SetProject(TimelineModel* model);
    // Binds as SetProject and fills every track and the lanes from the model.
    void ReloadProject(TimelineModel* model);
    const ModelHandle& GetModel() const { return m_model; }

    // ----- Tracks by id -----
    // Null for an id that names no track; id 4 names the first object lane.
    TrackWnd* FindTrack(int id) const;
    bool IsTrackVisible(int id) const;
    void ToggleTrackVisible(int id);
    void ShowTrack(int id, bool show);
    void SetTrackActive(int id, bool active, bool highlight);
    void SetTrackHighlight(int id, bool highlight);
    void ActivateTrack(int id);
    // Screen coordinates; empty for an id that names no track.
    wxRect GetTrackRect(int id) const;
    // The item of the first selected element in track order, or -1.
    int GetSelectedItemId() const;
    TrackHeaderPanel& GetHeaderPanel() const;
    // The object lane windows, topmost first.
    const std::vector<ObjectLaneTrackWnd*>& GetObjectLanes() const { return m_lanes->GetLanes(); }
    ObjectLaneSet& GetObjectLaneSet() { return *m_lanes; }

    // ----- Object lanes (TimelineControl_Lanes.cpp) -----
    void AddObjectLane();
    void CreateLanes(bool visible);
    void RemoveAllLanes();
    bool RemoveEmptyLanes(bool apply);
    // All lanes made again from the model's objects.
    void RecreateObjectLanes();
    // An index past the lanes throws std::out_of_range; a negative one picks a free lane.
    bool PlaceObjectInLane(int objectRef, int laneIndex);
    // With notify the editing listener hears that the object was removed.
    bool RemoveObject(int objectRef, bool notify);
    void RebuildObjectLanes();
    void RefreshLaneElements();
    void ActivateObjectLanes();
    int CountObjectsInLaneOf(int objectRef) const;
    void PurgeStaleObjectElements();
    wxRect GetLaneRect(int index) const;
    int LaneIndexOf(const TrackPaneBase* lane) const;
    // The Delete key on a lane's selected object: asks, then removes it as one undo
    // step; only a beep while deleting is off or the lane is inactive. False when no
    // lane has a selected object.
    bool DeleteSelectedLaneObject();
    // The overlay object selected on a lane; -1 when none is.
    int GetSelectedLaneObject() const;

    // ----- Zoom and scrolling -----
    void ZoomIn(int64_t centre);
    void ZoomOut(int64_t centre);
    void ZoomStep(int64_t centre);
    void ZoomToRange(int64_t start, int64_t end);
    void ResetZoom();
    void CenterOnTime(int64_t time);
    // Scrolls so that time shows, a fifteenth of the width in from the edge it was
    // beyond; with force always from the left.
    void EnsureTimeVisible(int64_t time, bool force);
    void InvalidateAllTracks();
    bool IsFollowingPosition() const { return m_followPosition; }

    // ----- Layout -----
    MarkupDocument SaveLayout() const;
    void LoadLayout(const MarkupDocument& document);
    void SetDeleteEnabled(bool enabled) { m_deleteEnabled = enabled; }

    // ----- Element services (TimelineControl_Elements.cpp) -----
    // Asks every video clip for its pictures again (second-video recordings excepted).
    void RefreshVideoClips();
    // Transitions show their type's name.
    void RefreshTransitionCaptions();
    // Main-video recordings show their display name and pictures again.
    void RefreshFlaggedClipCaptions();
    // The transition at the item's start ends with the item; the tracks re-read their times.
    void UpdateTransitionsOfItem(const ItemHandle& item);
    void ForwardPositionTime(int64_t time);
    void RemovePositionElementA();
    void RemovePositionElementB();

    // ----- TrackEventSink -----
    bool OnTrackMouseButton(int trackKind, int itemId, int extra, bool isLeft, bool isDoubleClick,
                            bool isDown) override;
    void OnTrackContextMenu(int trackKind, int itemId, int extra, int screenX, int screenY) override;

    // ----- TrackHeaderListener -----
    bool CanToggleGroup(int group, int value, const TrackRect& rowRect) override;
    void OnTrackEnabled(TrackPaneBase* track) override;
    void OnTrackDisabled(TrackPaneBase* track) override;
    void LinkMainPair(bool notify) override;
    void UnlinkMainPair(bool notify, bool mainAudioGroupOpen) override;
    void LinkSecondPair(bool notify) override;
    void UnlinkSecondPair(bool notify, bool secondAudioGroupOpen) override;
    // Shared with TrackListener: the host takes an undo snapshot, then hears the end.
    void BeginEdit(const wxString& description) override;
    void EndEdit() override;

    // ----- TimeSelectionListener -----
    void OnSelectionChanged(int64_t start, int64_t end, int flags) override;
    void OnPositionChanged(int64_t position) override;
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int mode) override;

    // ----- TrackListener (TimelineControl_Events.cpp) -----
    void OnSelectionChanged(TrackPaneBase* track, TrackElement* element) override;
    void OnContentEndChanged(TrackPaneBase* track, int64_t end) override;
    void OnElementCreated(TrackElement* element, int streamType) override;
    void OnElementMoving(TrackPaneBase* track, TrackElement* element) override;
    void OnElementDropped(TrackPaneBase* track, TrackElement* element) override;
    void OnElementRemoved(TrackPaneBase* track, TrackElement* element) override;
    bool FindDropTarget(TrackPaneBase* source, TrackPaneBase** target, TrackElement* element, int screenX,
                        int screenY) override;
    int64_t SnapTime(int64_t time, int* value) override;
    int GetItemReference(int itemId) override;
    bool IsFirstClipCategoryLocked(const TrackElement& element) override;
    bool IsSecondClipCategoryLocked(const TrackElement& element) override;
    void ReSync(int linkAudio) override;
    void GetThumbnailSize(int* width, int* height) override;
    void CollectSnapTimes(std::vector<int64_t>* times) override;
    void CollectSecondSnapTimes(std::vector<int64_t>* times) override;
    void OnLanePointer(int reference, int64_t time, int64_t pointerTime, int mode) override;
    int GetObjectLaneValue(const TrackPaneBase* pane) override;
    void OnElementAction(int action, TrackElement* element, int value) override;
    void OnTrackEdited() override;
    void OnEditCommitted() override;
    void OnObjectRemoved(int objectId) override;
    void OnLaneObjectGrabbed(int objectId) override;
    void OnViewChanged() override;
    void RecalcLayout() override;

    // ----- Operations by stream (TimelineControl_Operations.cpp) -----
    // An insertion answers false, and leaves every track as it was, when the model
    // refuses it; otherwise the new clip is shown and selected.
    // A picture on the main video, as long as the host says pictures of its kind last.
    bool InsertMainVideoMedia(const wxString& path, int64_t time, const wxImage* image, int firstRate, int* newItemId,
                              bool reflow);
    // How long a picture laid on a video track lasts, as the host says.
    int64_t PictureLength(const wxString& path);
    // A video file, or the part of it range names, on the main video.
    bool InsertStream0Video(const wxString& path, int64_t time, const wxImage* image, int probeOption,
                            int* newItemId, const TrackHandle::VideoClipRange& range = {}, bool reflow = true);
    // A picture or a video on the second video; false for a file that becomes an object.
    bool InsertSecondVideoMedia(const wxString& path, int64_t time, const wxImage* image, int probeOption,
                                int* newItemId, bool reflow);
    // A transition of type and length at the main-video item, replacing one there;
    // streams are the streams that move with it.
    bool InsertTransition(int itemId, int type, const std::vector<int>& streams, int64_t length, bool reflow);
    // A sound file on the audio track trackId (1, 2, 6 or 9), following linkedItemId
    // (or nothing, -1); time becomes the new item's start, outEnd its element's end. The
    // audio of a linked pair follows its video and is not selected.
    bool InsertItem(const wxString& path, int64_t* time, int probeOption, int64_t* outEnd, int trackId,
                    int linkedItemId);
    // Opens length of time at time on the tracks of the listed streams; whether any did.
    bool InsertItems(int64_t time, int64_t length, const std::vector<int>& streams, bool reflow);
    // Splits the listed streams' tracks at time; whether any split.
    bool SplitAt(int64_t time, const std::vector<int>& streams, int flags, bool notify);
    // Each removes the item's clip, and so the item, inside an undo step named for it;
    // false without a clip for the item, while the track is already removing one, or
    // when the clip may not be deleted.
    bool DeleteMainVideoItem(int itemId);
    bool DeleteSecondVideoItem(int itemId);
    // The audio track when onAudioTrack, else the extra audio track.
    bool DeleteAudioItem(int itemId, bool onAudioTrack);
    // Audio streams only (1, 2, 7, 12).
    bool DeleteItemOfStream(int itemId, int stream);
    // Removes the clip without an undo step; the audio tracks read their times again.
    void RemoveMainVideoElement(int itemId);
    void SetMainVideoTitleStrip(bool show, int itemId);
    // The time at x on the stream's track, drawn to an element edge near it; 0 for a
    // stream without a clip track.
    int64_t SnapToStream(int stream, int x) const;
    // The track of a media stream reads its clips' times from the model again.
    void RefreshStreamTimes(int stream);
    void AddListEntryElement(int entryId);
    // The zoom row's mark for the zoom region keyframeId.
    void AddAnnotationElement(int keyframeId);
    void AddCaptionElement(int index);
    void UpdateCaption(int index);
    void RebuildStream11Elements();
    bool IsMainPairLinked() const;
    bool IsSecondPairLinked() const;
    bool IsGroupOpen(int group) const;
    void OpenAllHeaderGroups();
    // Puts the linked main audio row after rows added to its group since.
    void RelinkMainAudioRow();

private:
    // The clip track of a media stream (0, 1, 2, 6, 7, 12), else null.
    ClipTrackWnd* ClipTrackOfStream(int stream) const;
    // Shows the new item's clip on the main video and on the tracks that mirror it.
    void ShowNewMainVideoClip(int itemId, const wxImage* image);
    // The clip shows image as its first picture; without one it asks for its pictures.
    static void ShowClipPicture(VideoTrackWnd& track, TrackElement& clip, const wxImage* image);
    HeaderPairRows PairRows(HeaderPairRows::Pair pair) const;
    // The header's pair handlers: the rows move, and the editing listener hears of it
    // (notify) or the header keeps the link flag.
    void SetPairRowsLinked(HeaderPairRows::Pair pair, bool linked, bool notify, bool audioGroupOpen);

protected:
    void OnHorizontalBarMoved() override;

private:
    void CreateTracks();
    // Appends track with the fixed gap under it and files it under id.
    void AddTrack(int id, TrackWnd* track);
    // The first object lane and its header row; replaced by the lane list's own.
    void CreateObjectLanes();
    void AddHeaderRows();
    void ApplyLayout(const TimelineLayout& layout);
    void FillTracksFromModel();
    // The elements that stand for a main-video clip on the stream-3 and strip tracks.
    void AddMirroredElements(const ItemHandle& item);
    void RemoveMirroredElements(int itemId);
    // The zoom and levels rows show each main-video clip where the model has it now.
    void RetimeMirroredElements();
    // Scrolls the view to horizontal position x (clamped to the content) and tells
    // the host where it was and is.
    void ScrollViewTo(int64_t x, bool tellHost);
    int ClientWidth() const;
    // The clip tracks besides the main video: both audio pairs' tracks and the second video.
    std::vector<ClipTrackWnd*> OtherClipTracks() const;
    // The hint over an empty timeline: shown while a model without items is attached.
    bool IsTimelineEmpty() const;
    void UpdateEmptyHint();
    void CheckEmptyHintAfterPaint();
    // Draws the hint centred over the track area into dc of window.
    void PaintEmptyHint(wxDC& dc, const wxWindow& window) const;
    void OnViewportPaint(wxPaintEvent& event);
    std::vector<TrackWnd*> Children() const;
    // -1 for a pane that is no fixed track.
    int TrackIdOf(const TrackPaneBase* track) const;
    TrackWnd* FindTrackOf(const TrackPaneBase* pane) const;

    // ----- Track events (TimelineControl_Events.cpp) -----
    // The element's time becomes the time selection, with source as the flags.
    void SelectFromElement(const TrackElement& element, int source);
    // Rewrites the item's stream for the track and brings the other tracks in step.
    bool MoveItemToTrack(const ItemHandle& item, int targetId);
    bool FindLaneDropTarget(TrackPaneBase* source, TrackPaneBase** target, TrackElement* element, int screenX,
                            int screenY);
    // The streams the editing listener says move with an edit of the main video.
    std::vector<int> EditStreams() const;
    void RemoveMainVideoClipItem(const TrackElement& clip, const ItemHandle& item);
    void RemoveClipObjectsFromLanes(int clipItemId);
    // The tracks that follow a recording's clip read their times again, as their
    // header groups and links say.
    void RereadDependentTracks();
    // The sound of a linked pair follows its clips: the shown row as the clips are
    // dragged, the model's sounds (and a hidden row) after every edit of the clips.
    void SyncLinkedSound(ClipTrackWnd& video, ClipTrackWnd& sound, int soundStream);

    SelectionScrollGate m_selectionScrollGate;
    std::map<int, TrackWnd*> m_tracksById;
    MainVideoTrackWnd* m_mainVideoTrack = nullptr;
    MainAudioTrackWnd* m_mainAudioTrack = nullptr;
    SecondVideoTrackWnd* m_secondVideoTrack = nullptr;
    SecondAudioTrackWnd* m_secondAudioTrack = nullptr;
    AudioTrackWnd* m_audioTrack = nullptr;
    AudioTrackWnd* m_extraAudioTrack = nullptr;
    Stream3TrackWnd* m_stream3Track = nullptr;
    Stream0StripTrackWnd* m_stripTrack = nullptr;
    Stream11TrackWnd* m_stream11Track = nullptr;
    TrackHeaderWnd* m_headerWnd = nullptr; // a child window; owns the panel
    std::unique_ptr<ObjectLaneSet> m_lanes; // made with the fixed tracks
    ModelHandle m_model;
    TimelineEditListener* m_editListener = nullptr;
    bool m_followPosition = true;
    bool m_deleteEnabled = true;
    wxFont m_hintFont;
    // The hint's font fitted to the area's width, and its text's size in it.
    struct FittedHint {
        int areaWidth = -1;
        wxString text;
        wxFont font;
        wxSize extent;
    };
    mutable FittedHint m_fittedHint;
    bool m_emptyHintShown = false;
    bool m_emptyHintCheckPosted = false;
};
