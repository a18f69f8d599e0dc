#pragma once
// The project timeline in memory: every item in one map keyed by a model-wide id, the
// attached renderer with the record lists it keeps, and the queries and services that
// the views, the document and production reach through the nine service interfaces.
// Lives on the user-interface thread; productions work on private copies.
#include "model/overlays/AnnotationElementIterator.h"
#include "model/items/ItemFlags.h"
#include "model/timeline/TimelineListsBase.h"
#include "model/timeline/TimelineModelBase.h"

#include "model/media/MediaChangeRecord.h"
#include "model/timeline/ReflowOptions.h"
#include "model/overlays/RegionItemCollection.h"
#include "model/timeline/RendererUpdateFlags.h"
#include "model/timeline/StreamBucket.h"
#include "model/TimeValues.h"
#include "model/timeline/TransitionUpdateRecord.h"
#include "platform/thread/Event.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

class TimelineModelListener;

class TimelineModel : public TimelineModelBase, public TimelineListsBase {
public:
    // With createRenderer, the installed renderer factory makes the model's renderer.
    explicit TimelineModel(bool createRenderer);
    ~TimelineModel() override;

    // ----- Core -----
    void SetListeners(TimelineModelListener* primary, TimelineModelListener* secondary);
    void SetViewReloadFlag(int value) { m_viewReloadFlag = value; }
    int GetViewReloadFlag() const { return m_viewReloadFlag; }
    // Streams 0, 1, 6, 7, 2 and 12 have a lock; any other stream is ignored.
    void SetStreamLocked(int stream, int locked);
    bool IsStreamLocked(int stream) const override;
    // Frees the media object of every item.
    void ReleaseItemMedia(bool resetSources);
    void ReleaseAllMedia(bool deleteObjects);
    // Gives every transition item the type its renderer transition entry names
    // (type 0 for a name the table lacks); run after loading.
    void ResolveTransitionTypes();
    int64_t GetDuration() const override { return m_duration; }
    void SetDuration(int64_t duration) { m_duration = duration; }
    bool FindItem(int id, TimelineItem** out) const override;
    // Media files of the media items other than numbered recordings, each once.
    void CollectMediaPaths(std::vector<wxString>* paths) const;
    // Frees a separate map of item copies; the copies only let go of media objects.
    static void DeleteItemCopies(ItemMap&& copies);
    void SetWorkingSnapshot(std::unique_ptr<TimelineModel> snapshot) { m_workingSnapshot = std::move(snapshot); }
    TimelineModel* GetWorkingSnapshot() const { return m_workingSnapshot.get(); }
    RegionItemCollection& GetRegionItems() { return m_regionItems; }
    const RegionItemCollection& GetRegionItems() const { return m_regionItems; }

    // ----- Item records -----
    static bool IsItemLengthOffMedia(const TimelineItem* item);
    // Lets the item's cuts absorb a difference between its media and timeline lengths.
    bool ReconcileItemCuts(std::vector<std::unique_ptr<ItemSegment>>& segments, TimelineItem& item) const;
    bool ItemByIdHasFlag2(int id) const { return ItemByIdHasFlag(id, ItemFlagAsIs); }
    bool ItemByIdHasFlag4(int id) const { return ItemByIdHasFlag(id, ItemFlagRecording); }
    bool ItemHasMediaSegmentOrAudio(int id) const;

    // ----- Stream queries -----
    int GetItemCount(int stream) const override;
    void GetNthItemTimes(int stream, int index, int64_t* start, int64_t* end) const override;
    int64_t GetStreamLength(int stream) const override;
    int64_t GetStreamEnd(int stream) const override;
    bool HasAudio() const;
    int64_t GetMainVideoLength() const;
    // Throws std::out_of_range for an index outside the stream.
    int GetNthItemIdOfStream(int stream, int index) const;
    void ListItemIdsOfStream(int stream, std::vector<int>* out) const override;

    // ----- Lookups by time -----
    int FindItemAtTime(int stream, int64_t time) const override;
    int FindItemAtOrEndingAt(int64_t time, int stream) const override;
    bool IsRangeOccupied(int64_t a, int64_t b, int stream, bool inclusive) const;
    // The range mapping of every time comparison; the identity.
    void MapRange(int64_t* start, int64_t* end) const override;

    // ----- Neighbours -----
    int FindMatchingItem(const TimelineItem& item) const;
    int FindTransitionBefore(int id) const;
    int FindTransitionAfter(int id) const;
    int FindClipBefore(int id, bool nearest) const;
    int FindClipAfter(int id, bool nearest) const;
    int GetIndexInStream(int id) const;
    bool IsLastItemOfStream(int id) const;

    // ----- Per-item getters and setters -----
    bool IsItemOfStream(int stream, int id) const;
    bool IsValidItemId(int id) const;
    bool HasItem(int id) const;
    int GetItemReference(int id) const;
    int GetItemReferenceOrZero(int id) const;
    int64_t GetItemLength(int id) const;
    HResult GetItemLengthChecked(int id, int64_t* out) const;
    void GetItemTimes(int id, int64_t* start, int64_t* end) override;
    void GetItemMediaRange(int id, int64_t* in, int64_t* out) const;
    HResult GetItemOuterRange(int id, int64_t* head, int64_t* tail) const override;
    HResult GetItemRanges(int id, int64_t* head, int64_t* tail, int64_t* optionalStart, int64_t* optionalEnd) const;
    bool GetItemEditRange(int id, int64_t* head, int64_t* tail) const;
    HResult SetItemOuterRange(int id, int64_t head, int64_t tail);
    HResult SetItemOptionalRange(int id, int64_t start, int64_t end);
    HResult GetItemOptionalRange(int id, int64_t* start, int64_t* end) const;
    HResult SetItemSpeed(int id, double speed);
    HResult GetItemSpeed(int id, double* speed) const;
    void GetItemMediaLengthWithoutCuts(int id, int64_t* out) const;
    bool IsFlag2OrNotFlag1(int id) const;
    HResult GetItemTransitionTypeName(int id, wxString* out) const;
    void GetTransitionName(wxString* out, int id) const;
    bool HasAlternativePaths() const;
    void GetItemName(wxString* out, int id) const override;

    // ----- Audio levels -----
    int GetPeakLevel(int64_t a, int64_t b) const;
    void FindPeakPosition(int64_t* start, int64_t* end) const;

    // ----- Renderer bridge -----
    HResult LoadRendererState(MarkupDocument& element);
    HResult SaveRendererState(MarkupDocument& element);
    HResult SaveRendererRecords(MarkupDocument& element, int flag);
    HResult LoadRendererRecords(MarkupDocument& element);
    HResult LoadMediaRecords(MarkupDocument& element);
    HResult SaveMediaRecords(MarkupDocument& element);
    HResult GetVideoFormat(bool force);
    HResult ShowVideoWindow();
    HResult SetVideoOwner(NativeWindowHandle owner);
    HResult SetVideoWindowRect(const PixelRect& rect);
    void ScrapRenderGraph();
    int64_t GetRendererSavedValue() const;
    void SetRendererOption(int64_t value);
    // Forgets the renderer's stored source path and its two values.
    void ClearRendererSource();
    std::mutex& GetRendererLock();
    int GetOverlaySettingsValue() const;
    bool IsRendererFlagSet() const;
    int GetRendererStatus() const override;
    HResult TestRenderer(int value);
    HResult UpdateRendererAndPreview(int flag);
    HResult RefreshRendererSources();
    // The renderer's frame rate when it has one, else DefaultFrameRate.
    double GetFrameRateOrDefault() const;
    // The project's frame rate follows its first video (the main video's earliest clip,
    // or the second video's without one), as its size does; DefaultFrameRate without
    // video. Sets it and returns it; the caller reflows.
    double FollowFirstVideoRate();
    static constexpr double DefaultFrameRate = ::DefaultFrameRate;
    void SetPreviewNotifier(PreviewNotifier* notifier) { m_previewNotifier = notifier; }
    void SetSourceChangeListener(SourceChangeListener* listener) { m_sourceChangeListener = listener; }
    void SetSourceChangeSuppressed(bool suppressed) { m_sourceChangeSuppressed = suppressed; }

    HResult GetStreamTrack(int stream, std::shared_ptr<RendererTrack>* out) const;
    int GetSecondVideoTrackIndex() const;
    int GetSecondAudioTrackIndex() const;
    bool IsPastMainVideo(int64_t time) const override;

    ItemVisualProperties* GetItemRecord(int id) const override;
    int ApplyToRecordOfObject(int id, int flag);
    void GetItemRecordTimes(int id, int index, int64_t* a, int64_t* b, int flag) const;
    void SetPictureTime(int id, int64_t time);
    bool SetPictureRange(int id, int64_t start, int64_t end);
    // Moves a second-video picture's record (its span and keyframes) by delta without
    // changing its length; false when the item has no record.
    bool ShiftPictureRange(int id, int64_t delta);

    HResult CutItemRange(int id, int64_t from, int64_t to, CutOptions options) override;
    void TrimItemEnd(int id, int64_t amount, int flag);
    // Writes a level ramp over [start, end] into the audio track of the item's stream.
    HResult WriteItemLevelRamp(int id, int64_t start, int64_t end, float startLevel, float endLevel);
    HResult ApplyMediaSegmentToStream(int id, int64_t start, int64_t end, int64_t mediaIn, int64_t mediaOut,
                                      const wxString& path);

    // ----- Record lists -----
    HResult RemoveZoomKeyframeById(int id) override;
    HResult GetZoomKeyframeAt(int index, ZoomKeyframe** out) const override;
    HResult GetZoomKeyframeById(int id, ZoomKeyframe** out) const override;
    HResult GetZoomKeyframeCount(int* count) const override;
    HResult FindZoomKeyframeAt(int64_t time, int* id) const override;
    HResult AddZoomKeyframe(ZoomKeyframe record) override;
    HResult ClearZoomKeyframes() override;
    int GetTransitionTimesAt(int64_t time, int64_t* start, int64_t* end) const override;
    int FindZoomKeyframeIndex(int id) const;
    HResult RemoveZoomKeyframeAt(int index);
    int CountZoomKeyframesOfItem(int ownerId) const;
    ZoomKeyframe* FindZoomKeyframeOfItem(int ownerId, int n) const;

    int GetMarkerCount() const override;
    TimelineMarker* GetMarkerAt(int index) const override;
    TimelineMarker* FindMarker(int id) const override;
    HResult RemoveMarkerAt(int index) override;
    int FindMarkerIndex(int id) const;
    void RemoveMarker(int id);

    int GetAnnotationElementCount() const override;
    AnnotationElement* GetAnnotationElementAt(int index) const override;
    AnnotationElement* FindAnnotationElement(int id) const override;
    void RemoveAnnotationSubRecord(int id, int subRecordIndex, int flag) override;
    HResult RemoveAnnotationElementAt(int index) override;
    int FindAnnotationElementIndex(int id) const;
    HResult ListAnnotationElementsAt(int64_t time, std::vector<AnnotationElement*>* out) const;
    int64_t GetNextAnnotationElementTime(int64_t after, int64_t limit) const override;

    int GetCaptionCount() const override;
    bool GetCaption(int index, int64_t* time, wxString* text) const override;
    int64_t GetCaptionTime(int index) const override;
    CaptionRecord* GetCaptionAt(int index) const override;
    void GetCaptionText(int index, wxString* text) const override;
    int ShiftCaptions(int64_t from, int64_t length);
    void SetCaptionLayoutWord(uint32_t word);
    // Whether the captions are drawn into the video (false without a renderer).
    bool IsCaptionDisplayOn() const;
    void SetCaptionDisplayOn(bool on);

    ItemVisualProperties* FindMediaRecord(int itemId) const { return GetItemRecord(itemId); }
    std::shared_ptr<CompositorFilter> QueryRendererInterface() const;
    bool IsItemReferenced(int id) const;
    void SyncObjectTimesToMarks();
    void AddMediaRecord(int itemId, const ItemVisualProperties& source);

    // ----- Overlay objects -----
    HResult CountOverlayObjects(int* count, int mask) const override;
    HResult CountOverlayObjectsAt(int64_t time, int* count, int mask) const;
    HResult GetOverlayObject(int objectId, OverlayObject** out) const override;
    HResult GetOverlayObjectAt(int index, OverlayObject** out) const override;
    HResult GetNthOverlayObjectAt(int64_t time, int* id, int n, int mask) const;
    int CountOverlayObjectsOfType(int mask) const;
    int CountOverlayObjectsType2() const;
    int CountObjectsOfGroup(int ownerId) const;
    int GetNthObjectId(int n) const;
    bool NthObjectItem(int ownerId, int n, int* itemId) const;
    void SetOverlayObjectLane(int objectId, int lane) override;
    int GetObjectLane(int objectId) const;
    bool IsItemObjectOfType2(int itemId) const;
    void SetItemObjectMark(int itemId, int value);
    HResult GetItemObjectTimes(int itemId, int64_t* start, int64_t* end) const;
    // Takes the object out of the renderer's list; with removeItem also its stream-4
    // item. An object that is not destroyed stays alive for as long as the model.
    HResult RemoveOverlayObject(int objectId, OverlayRemoval removal = {}) override;
    bool RemoveOverlayObjectItem(int itemId);
    int AppendOverlayObject(std::unique_ptr<OverlayObject> object);
    // Puts object in place of the one of the same id (destroyed), keeping its item and drawing order; null if none.
    OverlayObject* ReplaceOverlayObject(std::unique_ptr<OverlayObject> object);
    int MoveOverlayObjectToPosition(OverlayObject* object, int position);
    // A copy of source owned by the main-video item at time, named uniquely among the
    // owned objects; null (after telling the user) when no clip is there.
    std::unique_ptr<OverlayObject> CloneOverlayObjectAt(int64_t time, const OverlayObject& source) const;
    int GetItemLeadIn(int id, int64_t* value) const override;

    // ----- Chapters, frame rate and queries -----
    HResult ApplyFrameRate(double unused);
    void SnapRangeToFrames(const TimelineItem* item, int64_t* from, int64_t* to);
    // While set, stream-1 items are snapped to frames like video.
    void SetStream1AsVideo(bool value) { m_stream1AsVideo = value; }
    int64_t TimelineToItemTime(int64_t time, int id) const;
    int64_t ItemTimeToTimeline(int64_t time, int id) const;
    int64_t GetNextClipStart(int64_t time) const;
    int64_t GetPreviousClipStart(int64_t time) const;
    int GetItemNameAtTime(int64_t time, int stream, wxString* name) const;
    bool IsTransitionInRange(int64_t from, int64_t to) const;
    bool IsTransitionAt(int64_t time) const;
    HResult GetNthItemReference(int stream, int index, int* out) const;
    HResult GetTimeOrderIndex(int stream, int reference, int* out) const;
    bool CollectAlternativePaths(std::vector<wxString>* paths) const;
    int GetPathAudioFlag(const wxString& path) const;
    bool HasPathFrameSize(const wxString& path) const;
    int CountNumberedRecordings() const override;
    int IsStreamTrackMissing(int stream) const;
    HResult GetStreamTrackEntry(int stream, int index, int* out) const;
    int RemoveOrphanRecords();
    // Hands two words to the object layer's two-value operation as they are.
    HResult CallObjectLayer(uint32_t firstWord, uint32_t secondWord);
    OverlayObject* HitTestOverlayObjects(const PointF* point, uint32_t value) const;
    ItemVisualProperties* HitTestPictureRecords(const PointF* point) const;

    // ----- Item media: probing, titles and media objects -----
    // Fills item from the file; tells the user and fails for media it cannot use.
    HResult ProbeItemMedia(const wxString& path, TimelineItem& item, int option);
    void GetItemMediaTitle(wxString* out, const TimelineItem& item) const;
    void GetItemTitleById(wxString* out, int id) const;
    HResult SetItemTitleFromMedia(TimelineItem* item) const;
    void GetItemTitle(wxString* out, int id) const;
    void GetItemTitleThroughRecords(wxString* out, int id) const;
    bool IsEmpty() const { return m_items.empty(); }
    // S_FALSE when the item has a media object already or no sound to give it one for.
    HResult EnsureItemMedia(int id, int options);
    bool ApplySegmentsToMedia(int id);
    void ReregisterItemMedia(int id);
    void SetItemMediaOwner(int id, void* owner);
    void ResetItemMedia(int id);
    void ApplyRendererLevelToMedia(int id);
    void ApplyRendererMixToMedia(int id);
    int ConfigureItemMedia(int id, const std::array<double, 15>& values);
    // The file an item's media comes from (marked paths name it inside).
    static wxString MediaPathOf(const TimelineItem& item);
    // Range edits of an item's media object; timeline times.
    void ApplyItemMediaSegment(int id, int64_t from, int64_t to, int64_t mediaIn, int64_t mediaOut,
                               const wxString& path);
    void ApplyItemMediaLevelRamp(int id, int64_t from, int64_t to, double startLevel, double endLevel);
    void ApplyItemMediaCut(int id, int64_t from, int64_t to, int outerIn);
    // Mask bits: 0x1 stream 1, 0x2 stream 2, 0x4 stream 7, 0x8 stream 12.
    int ApplyCutToAudioItems(int mask, int64_t from, int64_t to, int flags);
    void SetSegmentWord(uint32_t word) { m_segmentWord = word; }
    HResult ApplyItemAudioLevels(int id);
    void RefreshAsIsItemFrameSizes();

    // ----- Renderer steps -----
    HResult GetStreamTrackObject(int stream, std::shared_ptr<RendererTrack>* out) const;
    HResult RunTimelineStep(TimelineStepData* a, TimelineStepData* b);
    int CollapseTransitionOverlaps(int flag);
    // Only while a renderer is attached.
    HResult ProbeRendererSource(int64_t* out, int value);
    static void SaveRendererTimes(RendererSurface& renderer);
    static void RestoreRendererTimes(RendererSurface& renderer);

    // ----- Elementary edits -----
    void UpdateDuration();
    int SyncObjectItems();
    // Where each marker falls in its clip's media, by timeline time.
    struct MarkPosition {
        int64_t sourcePosition = 0;
        int64_t timelineTime = 0;
        int64_t ownerStart = 0;
        int ownerId = -1;
    };
    void RebuildMarkPositions();
    const std::vector<MarkPosition>& GetMarkPositions() const { return m_markPositions; }
    // Set by the reflow while it runs, and from a reflow until its renderer update.
    void SetReflowBusy(bool busy) { m_reflowBusy = busy; }
    void SetUpdatePending(bool pending) { m_updatePending = pending; }
    // False when the stream is locked (length 0 changes nothing and succeeds).
    bool ShiftStream(int stream, int64_t position, int64_t length, int pack);
    bool AddItemCut(int id, int64_t from, int64_t to, int flags);
    HResult DeleteItemRange(int id, int64_t from, int64_t to, int option1, int option2, int option3);
    // streams may be null (every following stream ripples).
    HResult DeleteItem(int ignored, int id, int remove, const std::vector<int>* streams, int ripple);
    HResult RemoveItemById(int id);
    // Takes the item out of the map, with the placement records that belong to it.
    void RemoveItemRecord(int id);
    HResult SetItemLength(int id, int64_t length, const std::vector<int>* streams);
    // Gives a main-video clip a new speed and the length that plays the same media at
    // it; the clip's sound (FindClipSound) gets both too, and what follows the clip
    // moves as SetItemLength moves it. E_FAIL for no such clip or an unusable speed,
    // E_INVALIDARG when the new length would be under a frame or past what a project
    // holds; nothing changes then.
    HResult ChangeClipSpeed(int id, double speed, const std::vector<int>* streams);
    // The sound of a main-video clip: the stream-1 item linked to it, else the one of
    // the same file lying exactly under it; null when there is none.
    TimelineItem* FindClipSound(int clipId) const;
    // Projects saved before lengths followed speeds keep a faster or slower clip at the
    // length of its media. Each such clip (its length its media range less its cuts,
    // though its speed is not 1) gets, with its sound, the length that plays it at its
    // speed, as ChangeClipSpeed gives it; the main audio after it moves with it.
    void FitLengthsToSpeeds();
    void MoveItemTo(int id, int64_t start);
    // S_FALSE when there is nothing to do.
    HResult SetItemRange(int id, int64_t start, int64_t end, int free);
    void SetCompositorKey(int on, uint32_t colour);

    // ----- Attachments of items -----
    bool DeleteRangeFromAttachments(int id, int64_t from, int64_t to, int shiftBeyondEnd);
    bool TrimItemAttachments(int id, int64_t head, int atHead);
    bool SplitItemAttachments(int id, int left, int right, int64_t position, int64_t gap);
    // After a stretch of length was put in at time between prevId and nextId as the item
    // newId (a held frame): every object the split at time cut in two covers the stretch
    // too, as a third part on newId. nextId and newId may be -1. False when prevId is no item.
    bool AdjustAroundInsertedStretch(int prevId, int nextId, int newId, int64_t time, int64_t length);
    OverlayObject* SplitOverlayObjectAt(int objectId, int64_t time, int useStoredEnd);
    int64_t GetZoomKeyframeTime(const ZoomKeyframe& keyframe) const;
    // Places the object in the model with a fresh object id and its stream-4 item; null,
    // adding nothing, when the object's span is empty or inverted.
    OverlayObject* AddOverlayObjectWithItem(std::unique_ptr<OverlayObject> object);
    // An id no overlay object has: one past the largest.
    int NextOverlayObjectId() const;
    // The id of the stream-4 item of the object, or -1.
    int FindObjectItem(int objectId) const;

    // ----- Caption, marker and annotation element edits -----
    // Put between two caption texts that are merged into one.
    static inline const wxString CaptionJoiningText = wxT(" ");
    void AddCaption(const CaptionRecord& caption);
    int DeleteCaption(int index, int mergeText);
    void RemoveLastCaption();
    void ClearCaptions();
    int DeleteCaptionRange(int64_t start, int64_t end);
    int TrimCaptionsToDuration();
    HResult SetCaptionOption(uint32_t word);
    HResult AddMarker(std::unique_ptr<TimelineMarker> marker);
    HResult ClearMarkers();
    int NextFreeRecordId() const;
    HResult AddAnnotationElement(const AnnotationElement& element);
    HResult GetAnnotationElementList(AnnotationElementIterator* out) const;
    HResult SortAnnotationElements();
    void SetItemChangeListener(ItemChangeListener* listener) { m_itemChangeListener = listener; }


    // ----- Reflow and renderer update -----
    // Brings the model back into a consistent state after an edit and hands the new
    // state to the renderer (queued or at once). 1 when the compaction changed items.
    int ReflowTimeline(const ReflowOptions& options = {});
    // Sorts the items into per-stream buckets by start; any bucket may be null.
    void BuildStreamBuckets(StreamBucket* main, StreamBucket* mainAudio, StreamBucket* secondVideo,
                            StreamBucket* secondAudio, StreamBucket* audio, StreamBucket* extraAudio,
                            StreamBucket* transitions, bool mergeTransitions) const;
    // Drops main-stream items shorter than a frame and closes the gaps; 1 when nothing changed.
    int CompactMainStream();
    // Rebuilds the renderer's editing timeline from the reflowed items (from frozen, a
    // snapshot of them, when given), under the renderer's update lock. E_FAIL when
    // stopped or when the lock is busy (ApplyDeferredUpdate then reflows again).
    HResult ApplyRendererUpdate(RendererUpdateFlags flags, const ItemSnapshot* frozen, TransitionUpdateRecords records);
    bool IsReflowBusy() const { return m_reflowBusy; }
    bool IsUpdatePending() const { return m_updatePending; }
    double GetLargestFrameRate() const { return m_largestFrameRate; }
    // Any non-zero value ends a running renderer update early and refuses new ones.
    void SetStopWord(int value) { m_stopWord = value; }
    // Reset while a renderer update runs, set when the renderer matches the model.
    Event& GetChangeEvent() { return m_changeEvent; }
    // Called once after the next renderer update.
    void SetUpdateCompletion(std::function<void()> callback) { m_updateCompletion = std::move(callback); }
    bool HasDeferredUpdate() const { return m_hasDeferredUpdate; }
    // Reflows again when an update could not take the renderer lock; the result of the
    // update, or S_FALSE when none was waiting.
    HResult ApplyDeferredUpdate();
    // Runs the renderer updates queued by reflows (the model's own thread drains them).
    int RunQueuedUpdates();
    size_t QueuedUpdateCount() const { return m_queuedUpdates.size(); }
    void SetStream7Linked(bool value) { m_stream7Linked = value; }
    bool IsStream1Linked() const { return m_stream1AsVideo; }
    bool IsStream7Linked() const { return m_stream7Linked; }
    void SetEditBlocked(bool blocked) { m_editBlocked = blocked; }
    bool IsEditBlocked() const { return m_editBlocked; }

    // ----- Adding media items -----
    HResult AddItemCopy(const TimelineItem& item);
    int AddVideoItem(int* outId, int stream, const wxString& path, int64_t start, int probeOption, int64_t end,
                     int64_t mediaIn, int64_t mediaOut, int asIs);
    int AddMediaItem(int* outId, int stream, const wxString& path, int64_t start, int reflow, int probeOption);
    int InsertMediaAtTime(int* outId, int stream, wxString path, int64_t position, int64_t length, int firstRate,
                          const std::vector<int>* streams);
    int InsertItemAtIndex(int* outId, int stream, const wxString& path, int index, int64_t length, int firstRate,
                          const std::vector<int>* streams);
    int InsertMediaAtIndex(int* outId, int stream, const wxString& path, int index, int withAudio);
    int AddAudioItemsForVideo();
    // Room for a new sound of length at time in a sound stream: the sound that time lies
    // inside is split there and the stream's sound from time on moves on by length,
    // except sound linked to a clip, which moved with its clip when the clip went in.
    void MakeRoomForSound(int stream, int64_t time, int64_t length);
    // Gives every sound of soundStream that is linked to a clip (stream 1 to the main
    // video, stream 7 to the second) the clip's times and media range, so an edit that
    // moved or trimmed only the clips leaves no sound behind. True when a sound changed.
    bool SyncLinkedSound(int soundStream);
    // The clip that item id's sound follows (see LinkedClip); -1 for any other item.
    int LinkedClipOf(int id) const;
    // The first time from time on that no sound linked to a clip covers in soundStream:
    // where a sound of no clip goes in without pushing a clip's sound off its clip.
    int64_t EndOfLinkedSoundAt(int soundStream, int64_t time) const;
    // The two frame rates of inserted recordings.
    static constexpr double InsertRates[2] = {30.0, 15.0};

    // ----- Split and range edits -----
    // Splits item id at time. A clip and its linked sound may be split in either order:
    // each part of the sound stays linked to the part of the clip it plays under.
    int SplitItem(int* outId, int id, int64_t time);
    // S_OK when the transition was laid in; E_FAIL for an unknown item.
    HResult InsertTransitionAt(int* outId, int id, int type, int64_t length, const std::vector<int>* streams,
                               int reflow);
    HResult SetItemEnd(int id, int64_t end, int flag);
    HResult SetTransitionType(int id, const wxString& name);
    int AddLevelRamp(int stream, int64_t start, int64_t end, float startLevel, float endLevel, int reflow);

    // ----- Removal, reordering and clearing -----
    int RemoveItemWithTransitions(int id, int reflow, const std::vector<int>* streams, int withLinkedAudio);
    // E_INVALIDARG (nothing moved) for an index outside the main stream.
    HResult MoveClipToIndex(int guard, int index, int target);
    void RemoveRedundantTransitions();
    void RemoveAllItems(bool releaseMedia);
    void Clear(bool releaseMedia);
    int RefreshAudioItems(int mask, int64_t start, int64_t end);
    HResult UpdateRenderer(int updateWord, int64_t start, int64_t end, int refreshAudio, int direct);

    // ----- Relinking and path replacement -----
    // 0 when done, 1 when the user cancelled, E_FAIL when (without interaction) a file
    // had no replacement.
    HResult RelinkMissingMedia(int interactive, std::vector<int>* removals);
    // Whether the last RelinkMissingMedia pointed items at other files or gave items
    // up: the project then differs from the file it was read from.
    bool WasMediaRelinked() const { return m_mediaRelinked; }
    int ReplaceMediaPath(MediaChangeKind kind, std::vector<wxString>* changed, wxString oldPath, wxString newPath);
    HResult RefreshChangedMedia(std::vector<wxString>* changed, int flag);
    void ApplyMediaChange(MediaChangeRecord& record, int flag);
    // Adds a folder in which missing media are looked for, once.
    void AddSearchFolder(const wxString& folder);
    // Remembers that media at path now lies at replacement (a project's stored lists);
    // a path already known keeps its replacement.
    void AddReplacedPath(const wxString& path, const wxString& replacement);
    const std::vector<wxString>& GetSearchFolders() const { return m_searchFolders; }
    const std::vector<wxString>& GetReplacedPaths() const { return m_replacedPaths; }
    const std::vector<wxString>& GetReplacementPaths() const { return m_replacementPaths; }
    void AddMediaPath(const wxString& path);
    const std::vector<wxString>& GetMediaPaths() const { return m_mediaPaths; }
    // Set while an item list is loaded or remapped: path replacement waits.
    void SetLoadingWord(int value) { m_loadingWord = value; }
    // Items whose media file went away; relinking looks for them.
    bool IsItemMediaMissing(int id) const;

private:
    // Stores a newly added item (with the placement record of a second-video clip) and
    // brings the object items and the duration up to date; 1.
    int StoreAddedItem(const TimelineItem& item);
    // The clip whose sound item is: a main-video clip while stream 1 follows stream 0,
    // a second-video clip while stream 7 follows stream 6 (its lane names the clip); -1
    // for any other item.
    int LinkedClip(const TimelineItem& item) const;
    // Moves each linked sound item by the shift its clip got (clip id to shift), so a
    // clip and its sound keep starting together when room is made before them.
    void MoveLinkedSound(const std::unordered_map<int, int64_t>& clipShifts);
    // After item firstId was split at time into itself and secondId: the sound from time
    // on follows the clip's second part, or a sound's second part the clip under it.
    void LinkSplitParts(int firstId, int secondId, int64_t time);
    // ShiftStream of the second video, with the linked sound of each clip it moved.
    void ShiftSecondVideoWithSound(int64_t position, int64_t length);
    // Starts an added item of stream at start from its probed media; false (nothing
    // changed but outId) when the media cannot be read.
    bool ProbeAddedItem(TimelineItem& item, int* outId, int stream, const wxString& path, int64_t start,
                        int probeOption);
    // The main-video clip touching id's start (or end, after); with nearest, else the
    // closest one on that side.
    int FindNeighbourClip(int id, bool nearest, bool after) const;
    // Which editing track a stream plays on: video or audio, and its index; false for a
    // locked stream, one without a track, or no renderer.
    bool FindStreamTrack(int stream, bool* video, int* index) const;
    bool ItemByIdHasFlag(int id, int flag) const;
    TimelineItem* Find(int id) const;
    // Gives the item a new media object, registered under id with its media segments.
    void AttachItemMedia(TimelineItem& item, int id, std::shared_ptr<ItemMediaObject> media);
    // Items of a stream counted in its length and end.
    static bool CountsInStreamLength(const TimelineItem& item, int stream);
    // Calls visit(item) for the audio items with a media object, in level-query order;
    // stops when visit returns false.
    template <typename Visit>
    void VisitLevelItems(Visit visit) const;
    int* StreamLockSlot(int stream);
    const int* StreamLockSlot(int stream) const;
    int AudioTrackIndexOfStream(int stream) const;
    std::vector<OverlayObject*> OwnedObjects() const;
    bool ChoosesPackingShift(int stream, int pack) const;
    void PlainShift(int stream, int64_t position, int64_t length);
    bool PackingShift(int stream, int64_t position, int64_t length);
    // Moves the items of stream from `from` on by delta; pulled left, each stops at the
    // end of the one before it.
    void RippleFollowingStream(int stream, int64_t from, int64_t delta);
    void DeleteRangeFromZoomKeyframes(const TimelineItem& item, int id, int64_t from, int64_t to, int shiftBeyondEnd);
    void DeleteRangeFromObjects(const TimelineItem& item, int id, int64_t from, int64_t to, int shiftBeyondEnd);
    void TrimObject(OverlayObject& object, const TimelineItem& item, int64_t head, int atHead);
    std::vector<OverlayObject*> ObjectsOwnedBy(int itemId) const;
    void RemoveOwnedObject(const OverlayObject* object);
    int NotifyItemsChanged();

    TimelineModelListener* m_primaryListener = nullptr;
    TimelineModelListener* m_secondaryListener = nullptr;
    bool m_sourceChangeSuppressed = false;
    int m_viewReloadFlag = 0;
    int m_streamLocks[6] = {0, 0, 0, 0, 0, 0}; // streams 0, 1, 6, 7, 2, 12
    // The two link settings: a new model has each pair's sound follow its video.
    bool m_stream1AsVideo = true;
    PreviewNotifier* m_previewNotifier = nullptr;
    SourceChangeListener* m_sourceChangeListener = nullptr;
    // Scratch storage of the reflow's stream buckets, empty between reflows.
    struct ReflowBuckets {
        StreamBucket main, mainAudio, second, secondAudio, audio, extraAudio, transitions;
        void Clear()
        {
            for (StreamBucket* bucket : {&main, &mainAudio, &second, &secondAudio, &audio, &extraAudio, &transitions})
                bucket->clear();
        }
    };
    ReflowBuckets m_reflowBuckets;
    // The snapshot last handed to a queued renderer update; the next one shares its
    // records of the items that did not change.
    ItemSnapshot m_lastSnapshot;
    std::unique_ptr<TimelineModel> m_workingSnapshot;
    RegionItemCollection m_regionItems{this};
    int64_t m_duration = 0;
    bool m_reflowBusy = false;
    bool m_updatePending = false;
    bool m_removingItem = false;
    uint32_t m_segmentWord = 0;
    std::vector<MarkPosition> m_markPositions;
    std::vector<std::unique_ptr<OverlayObject>> m_detachedObjects;
    ItemChangeListener* m_itemChangeListener = nullptr;

    // Reflow, renderer update and relinking state.
    void ApplyStream0Cuts(TimelineItem& item, StreamBucket& bucket, size_t index, int64_t* offset, bool applyCuts);
    void ShiftAttachmentsForCut(int itemId, const TimelineItem& item, int64_t segmentStart, int64_t segmentEnd,
                                int64_t shift, bool endMoved);
    void ApplyStream6Cuts(TimelineItem& item, int64_t* offset);
    // Gives the placement record of every second-video clip the clip's span and frame
    // size, so the project holds the same records however it got to this state.
    void SyncPlacementRecords();
    // Takes a clip shorter than a frame out, with its linked sound.
    void DropShortClip(int id);
    TransitionUpdateRecords BuildTransitionRecords(const StreamBucket& main, const StreamBucket& transitions);
    // Whether a renderer update must wait for the model's own thread to deliver it.
    bool UpdatesWaitForOwnerThread() const;
    void QueueRendererUpdate(RendererUpdateRequest request);
    void RebuildRendererSources(const ItemSnapshot* frozen);
    void AddVideoSourceOf(RendererSurface& renderer, const TimelineItem& item, int id, bool second);
    void TrimSource(RendererSurface& renderer, const TimelineItem& item, int id);
    void AddAudioSources(RendererSurface& renderer, const ReadOnlyBucket& bucket, int stream);
    bool Stopped() const { return m_stopWord != 0; }
    void RemoveItemAttachments(int id);
    bool ItemUsesPath(const TimelineItem& item, const wxString& path) const;
    void MarkMediaMissing(TimelineItem& item);
    void ClearMediaMissing(int id);
    bool ProbeAndApplyChange(TimelineItem& item, int id, const wxString& path);

    double m_largestFrameRate = 0.0;
    std::atomic<int> m_stopWord{0};
    Event m_changeEvent{Event::ResetMode::Manual, true};
    std::function<void()> m_updateCompletion;
    std::vector<RendererUpdateRequest> m_queuedUpdates;
    std::shared_ptr<TimelineModel*> m_queueToken;
    std::thread::id m_ownerThread = std::this_thread::get_id();
    bool m_hasDeferredUpdate = false;
    bool m_stream7Linked = true;
    bool m_editBlocked = false;
    int m_loadingWord = 0;
    std::vector<wxString> m_replacedPaths;
    std::vector<wxString> m_replacementPaths;
    std::vector<wxString> m_searchFolders;
    std::vector<wxString> m_mediaPaths;
    std::set<wxString> m_mediaPathSet; // m_mediaPaths, for the look-up before each addition
    std::vector<int> m_missingMediaItems;
    bool m_mediaRelinked = false;
};
