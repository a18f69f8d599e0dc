#pragma once
// The multi-track timeline window: a track container holding the ten fixed tracks
// and the object lanes, with the track header panel in a strip at its left edge. It
// binds each track to one stream of the project's model, keeps the play position in
// view while it moves, shows a hint over an empty timeline, and saves and restores
// which tracks and header groups are shown. It answers its tracks' notifications
// (TimelineControl_Events.cpp) and reports edits to its owner's TimelineEditListener.
#include "model/ModelHandle.h"
#include "model/TimeSelectionListener.h"
#include "ui/timeline/TimelineEditListener.h"
#include "ui/timeline/TrackContainerWnd.h"
#include "ui/timeline/TrackEventSink.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/TrackHeaderListener.h"

#include <chrono>
#include <map>
#include <vector>

#include <wx/font.h>

class AudioTrackWnd;
class MainAudioTrackWnd;
class MainVideoTrackWnd;
class MarkupDocument;
class SecondAudioTrackWnd;
class SecondVideoTrackWnd;
class Stream0StripTrackWnd;
class Stream11TrackWnd;
class TimelineModel;
class TrackHeaderPanel;
class TrackHeaderWnd;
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
    const std::vector<TrackWnd*>& GetObjectLanes() const { return m_objectLanes; }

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

    // ----- Element services -----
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
    bool IsFirstClipCategoryLocked() override;
    bool IsSecondClipCategoryLocked() override;
    void ReSync(int linkAudio) override;
    void CollectSnapTimes(std::vector<int64_t>* times) override;
    void CollectSecondSnapTimes(std::vector<int64_t>* times) override;
    void OnLanePointer(int a, int b, int c, int64_t time) override;
    void OnElementAction(int action, TrackElement* element, int value) override;
    void OnTrackEdited() override;
    void OnEditCommitted() override;
    void OnObjectRemoved(int objectId) override;
    void OnLaneObjectGrabbed(int objectId) override;
    void OnViewChanged() override;
    void RecalcLayout() override;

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
    // Scrolls the view to horizontal position x (clamped to the content) and tells
    // the host where it was and is.
    void ScrollViewTo(int64_t x, bool tellHost);
    int ClientWidth() const;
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

    std::chrono::steady_clock::time_point m_lastScroll; // when a selection last scrolled the view
    std::map<int, TrackWnd*> m_tracksById;
    MainVideoTrackWnd* m_mainVideoTrack = nullptr;
    MainAudioTrackWnd* m_mainAudioTrack = nullptr;
    SecondVideoTrackWnd* m_secondVideoTrack = nullptr;
    SecondAudioTrackWnd* m_secondAudioTrack = nullptr;
    AudioTrackWnd* m_audioTrack = nullptr;
    AudioTrackWnd* m_extraAudioTrack = nullptr;
    TrackWnd* m_stream3Track = nullptr;
    Stream0StripTrackWnd* m_stripTrack = nullptr;
    Stream11TrackWnd* m_stream11Track = nullptr;
    TrackHeaderWnd* m_headerWnd = nullptr; // a child window; owns the panel
    std::vector<TrackWnd*> m_objectLanes; // topmost first; children of the container
    ModelHandle m_model;
    TimelineEditListener* m_editListener = nullptr;
    bool m_followPosition = true;
    bool m_deleteEnabled = true;
    wxFont m_hintFont;
    bool m_emptyHintShown = false;
};
