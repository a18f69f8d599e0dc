#pragma once
// What the model reaches of its renderer: the record lists the renderer keeps for the
// timeline and the operations the model forwards to it. The playback library's
// TimelineRenderer implements it; the program installs a factory for it at start-up
// (SetRendererFactory), so the model itself builds and runs without playback.
#include "model/overlays/AnnotationElement.h"
#include "model/overlays/CaptionRecord.h"
#include "model/markers/ChapterEntry.h"
#include "model/timeline/CutOptions.h"
#include "model/items/ItemVisualProperties.h"
#include "model/overlays/OverlayObject.h"
#include "model/markers/TimelineMarker.h"
#include "model/items/TransitionRecord.h"
#include "model/timeline/TransitionUpdateRecord.h"
#include "model/overlays/ZoomKeyframe.h"
#include "platform/base/HResult.h"
#include "platform/media/probe/WaveFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <wx/string.h>

class MarkupDocument;
class OutputSettings; // the project settings' output group; the model only hands it on
class TimelineItem;
class TimelineModel;

struct PointF {
    float x = 0.0f;
    float y = 0.0f;
};

// A track of the renderer's editing timeline.
class RendererTrack {
public:
    virtual ~RendererTrack() = default;
    virtual HResult GetEntry(int index, int* out) = 0;
};

// The renderer's compositor: caption word and hit test of the picture records.
class CompositorFilter {
public:
    virtual ~CompositorFilter() = default;
    virtual void SetCaptionWord(uint32_t word) = 0;
    virtual HResult HitTest(const PointF& point, int* itemId) = 0;
    // Makes the colour transparent in the second video while on is set.
    virtual void SetKey(int /*on*/, uint32_t /*colour*/) {}
};

// The renderer's object layer, which draws the overlay objects.
class ObjectLayer {
public:
    virtual ~ObjectLayer() = default;
    // A two-value operation whose words only the layer interprets.
    virtual HResult Call(uint32_t firstWord, uint32_t secondWord) = 0;
    virtual HResult HitTest(const PointF& point, uint32_t value, int* objectId) = 0;
};

// Shown after the renderer was updated (the preview of the second video).
class PreviewNotifier {
public:
    virtual ~PreviewNotifier() = default;
    virtual void Show() = 0;
    virtual void Refresh() = 0;
};

// Told after the renderer's sources changed.
class SourceChangeListener {
public:
    virtual ~SourceChangeListener() = default;
    virtual void OnSourcesChanged() = 0;
};

// Told when the model's items or record lists changed outside a reflow; its answer is
// handed back to the caller of the change.
class ItemChangeListener {
public:
    virtual ~ItemChangeListener() = default;
    virtual int OnItemsChanged() = 0;
};

// Arguments of one step that the model hands to the renderer's editing timeline; only
// the renderer knows their layout.
struct TimelineStepData;

// The editing groups whose output frame rate follows the project's.
enum class RendererGroup { Editing, SecondTimeline, Video };

using NativeWindowHandle = void*;

class RendererSurface {
public:
    virtual ~RendererSurface();

    // --- Record lists of the timeline (read and edited by the model) ---
    std::vector<ZoomKeyframe> zoomKeyframes;
    std::vector<std::unique_ptr<OverlayObject>> overlayObjects;
    std::vector<std::unique_ptr<TimelineMarker>> markers;
    std::vector<std::unique_ptr<AnnotationElement>> annotationElements;
    std::vector<std::unique_ptr<ItemVisualProperties>> mediaRecords;
    std::vector<CaptionRecord> captions;
    std::mutex captionLock; // guards captions for readers outside the UI thread
    std::vector<TransitionRecord> transitions;
    std::mutex transitionLock; // held while the transition records are rebuilt
    std::vector<ChapterEntry> chapters;

    // --- Track indexes of the editing timeline ---
    int mainVideoTrackIndex = 0;
    int secondVideoTrackIndex = 0;
    int mainAudioTrackIndex = 0;
    int stream2AudioTrackIndex = 0;
    int stream7AudioTrackIndex = -1;
    int stream12AudioTrackIndex = 0;

    // --- Settings and state the model reads or writes ---
    int64_t firstSavedValue = 0;
    int64_t secondSavedValue = 0;
    int overlaySettingsValue = 0;
    uint32_t outputFlags = 0;
    uint32_t captionLayoutWord = 0;
    int compositorKeyOn = 0;
    // Settings the items' media objects take over.
    int mediaParameterOption = 0;
    int mixOption = 0;
    double mediaLevel = 1.0;
    double mixValues[3] = {1.0, 1.0, 1.0};
    uint32_t compositorKeyColour = 0x00FF00;
    NativeWindowHandle videoWindowOwner = nullptr;
    bool hasPreviewWindow = false;
    bool unavailable = false;
    wxString sourcePath;
    int64_t sourceValues[2] = {0, 0};
    // The project's output type word and output group, handed over by the document
    // before a project is loaded; null when it is loaded without settings. Not owned:
    // the settings outlive every use the renderer makes of them.
    const uint32_t* outputTypeWord = nullptr;
    OutputSettings* outputSettingsBlock = nullptr;
    // Stored with the project: set when the project turned its preview option off, and
    // the mark of the second video stream.
    int previewOptionFlag = 0;
    int secondVideoMark = 1;

    // --- Operations ---
    // Discards the render graph before it is rebuilt.
    virtual void ScrapRenderGraph() = 0;
    virtual HResult LoadState(MarkupDocument& element) = 0;
    virtual HResult SaveState(MarkupDocument& element, int64_t spanStart, int64_t spanEnd) = 0;
    virtual HResult LoadRecords(MarkupDocument& element) = 0;
    virtual HResult SaveRecords(MarkupDocument& element, int flag) = 0;
    virtual HResult LoadMediaRecords(MarkupDocument& element) = 0;
    virtual HResult SaveMediaRecords(MarkupDocument& element) = 0;
    // Largest frame size and rate of the project's video, recomputed when forced.
    virtual HResult GetCachedVideoFormat(bool force) = 0;
    virtual HResult ShowVideoWindow(bool show) = 0;
    virtual HResult SetVideoWindowOwner(NativeWindowHandle owner) = 0;
    virtual HResult SetVideoWindowRect(const PixelRect& rect) = 0;
    virtual int GetStatus() = 0;
    virtual bool Test(int value) = 0;
    // Rebuilds the renderer's timeline from the model (flag as the caller passes it).
    virtual HResult Update(int flag) = 0;
    // Lets the renderer bring its sources up to date.
    virtual HResult RefreshSources() = 0;
    // Told on the UI thread when an edit step ends: the captions or objects may have
    // changed without a rebuild, and whatever draws them from a copy takes a new one.
    virtual void OnEditStepEnded() {}
    // Frames per second of the renderer's output; 0.0 when it has none.
    virtual double GetFrameRate() = 0;

    virtual HResult GetVideoTrack(int trackIndex, std::shared_ptr<RendererTrack>* out) = 0;
    virtual HResult GetAudioTrack(int trackIndex, std::shared_ptr<RendererTrack>* out) = 0;
    // The compositor and the object layer, or null when the renderer has none.
    virtual std::shared_ptr<CompositorFilter> QueryCompositor() = 0;
    virtual std::shared_ptr<ObjectLayer> QueryObjectLayer() = 0;

    // Applies a cut over [from, to) of the item (item-relative times) to what is played.
    virtual HResult CutItemRange(int itemId, const TimelineItem& item, int64_t from, int64_t to,
                                 CutOptions options) = 0;
    // Writes a level ramp over [start, end] into an audio track.
    virtual HResult WriteAudioLevel(int trackIndex, int64_t start, int64_t end, float startLevel,
                                    float endLevel) = 0;
    // Puts a media segment of an item into the track of an audio stream.
    virtual HResult AddMediaSegment(int stream, int itemId, int64_t start, int64_t end, int64_t mediaIn,
                                    int64_t mediaOut, const wxString& path) = 0;
    virtual void RetimeMediaRecord(ItemVisualProperties& record, int64_t start, int64_t end) = 0;
    // The rectangle in which a source of the given size is shown in the frame.
    virtual PixelRect FitMediaRect(int frameWidth, int frameHeight, int sourceWidth, int sourceHeight) = 0;
    // Index of the transition-list entry at time, or -1.
    virtual int FindTransitionAt(int64_t time) = 0;

    // Named time points of the kinds in mask, in the renderer's order.
    virtual void CollectNamedPoints(int kindMask, std::vector<NamedTimePoint>* out) = 0;
    virtual void AddChapterEntry(const ChapterEntry& entry) = 0;
    // Sets the output frame rate of a group: S_FALSE when the renderer has no such group.
    virtual HResult SetGroupOutputFrameRate(RendererGroup group, double rate) = 0;
    // Rounds the pair to the video group's frames; false when there is no video group.
    virtual bool FixTimesToFrames(int64_t* from, int64_t* to) = 0;
    virtual void LayOutCaptionText(wxString* text, uint32_t layoutWord, int lineCount) = 0;
    // Whether the captions are drawn into the project's video, in productions and the
    // preview alike; a renderer without caption settings has them off and keeps them so.
    virtual bool IsCaptionDisplayOn() const { return false; }
    virtual void SetCaptionDisplayOn(bool /*on*/) {}
    // The element under which a project file keeps an object of this kind (false when
    // the kind has no name of its own), and a new object of the kind stored under a
    // name (null for an unknown name). Only the renderer knows every kind's name.
    virtual bool GetObjectElementName(const OverlayObject& /*object*/, wxString* /*name*/) const { return false; }
    virtual std::unique_ptr<OverlayObject> CreateObjectByName(const wxString& /*name*/) const { return nullptr; }

    // --- Editing timeline operations of the edits and of production ---
    // A renderer that does not offer one of these answers E_NOTIMPL (or nothing), so
    // that the model's edits degrade to leaving the editing timeline for the reflow.
    // Takes [from, to) out of what the stream plays (the three option words as given).
    virtual HResult DeleteRange(int stream, int64_t from, int64_t to, int option1, int option2, int option3);
    // The track's timeline object (video or audio track by index); the track itself
    // unless the renderer keeps the two apart.
    virtual HResult GetTrackObject(bool video, int trackIndex, std::shared_ptr<RendererTrack>* out);
    // Removes span (a negative length) at time from the track.
    virtual HResult RemoveTrackSpan(RendererTrack& track, int64_t time, int64_t span);
    virtual int GetGroupCount();
    virtual HResult RebuildGroup(int index, int option);
    // Builds transition record index again into the editing timeline.
    virtual HResult RebuildTransition(int index, int option1, int option2, int option3);
    // Gives the source at sourceIndex of the track a play rate; E_FAIL when there is none.
    virtual HResult SetSourceSpeed(RendererTrack& track, int sourceIndex, double speed);
    // The summed length of the sources on the main video's track that plays the item;
    // E_FAIL when the editing timeline has no such track.
    virtual HResult GetItemSourceLength(int itemId, const TimelineItem& item, int64_t* length);
    // Fills the audio track for a clip without sound that ends at end and changed its
    // length by delta.
    virtual HResult FillAudioTrack(RendererTrack& track, int64_t end, int64_t delta, int mode);
    // Adds an audio group of the format and output rate unless the timeline has one:
    // S_OK when added, S_FALSE when there was one.
    virtual HResult EnsureAudioGroup(const WaveFormat& format, double frameRate);
    // The group's output rate; the renderer's frame rate unless it keeps them apart.
    virtual double GetGroupOutputFrameRate(RendererGroup group);
    virtual HResult RunTimelineStep(TimelineStepData* a, TimelineStepData* b);
    // Fits a probed frame size to what the renderer shows (unchanged by default).
    virtual void AdjustFrameSize(int* width, int* height);

    // --- Rebuilding the editing timeline from a reflowed model ---
    // Held while the editing timeline is rebuilt; playback holds it while it reads.
    std::timed_mutex updateLock;
    // Either set: the picture records of second-video items exchange the groups' sources.
    int exchangeFlags[2] = {0, 0};
    // The media format cached at the last reflow that asked for it.
    WaveFormat cachedAudioFormat = WaveFormat::Unset();
    int cachedWidth = 0, cachedHeight = 0;
    double cachedFrameRate = 0.0;
    int cachedSourceWidth = 0, cachedSourceHeight = 0;
    double cachedSourceFrameRate = 0.0;
    // Empties the editing timeline (sources, envelopes, transitions).
    virtual void ClearTimeline() {}
    virtual HResult AddVideoSource(int stream, const wxString& path, int64_t start, int64_t end, int64_t mediaStart,
                                   int64_t mediaStop);
    virtual HResult AddRecordingSource(const wxString& path, int64_t start, int64_t length);
    // The source of the second video group.
    virtual HResult ReplaceSourceMedia(const wxString& path, int64_t start, int64_t end, int64_t mediaStart,
                                       int64_t mediaStop);
    // Exchanges the sources of the two video groups within [from, to].
    virtual HResult ApplySnapshotEdit(int64_t from, int64_t to);
    virtual HResult AddAudioSource(int trackIndex, const wxString& path, int64_t start, int64_t end,
                                   int64_t mediaStart, int64_t mediaStop);
    // Takes [from, to) of the item's own time out of what its source plays.
    virtual HResult TrimItem(int itemId, int64_t from, int64_t to);
    // Adds the transition; by default it joins the transition list.
    virtual HResult AddTransition(const TransitionUpdateRecord& record, int index, int option);
    // Brings the renderer's own state up to date (after frame sizes changed).
    virtual void Refresh() {}
    // The largest frame size and rate of the video sources.
    virtual void ProbeVideoFormat(int* width, int* height, double* rate);
    virtual WaveFormat GetAudioFormat() { return WaveFormat::Unset(); }
    virtual void HideVideoWindow() {}
    // After a full refresh: the model's state was handed over completely.
    virtual void OnUpdateFinished() {}
};

// Makes the renderer of a model; installed once by the program. Without one, models
// are created without a renderer.
using RendererFactory = std::function<std::unique_ptr<RendererSurface>(TimelineModel& model)>;
void SetRendererFactory(RendererFactory factory);
std::unique_ptr<RendererSurface> CreateRenderer(TimelineModel& model);
