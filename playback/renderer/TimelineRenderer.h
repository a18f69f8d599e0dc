#pragma once
// The playback and render side of one timeline model. On the base layer (main video,
// audio, the render engine) it adds the second video: a video group of its own with a
// clip composition (one track per second-video clip) and a filler composition (blank
// sources over the gaps), the per-clip parameter records, the exchange of a span
// between the main and the second video, and the probes of frame size, rate and audio
// format that production and preview ask.
//
// Instances: one per project model (made by the factory the program installs), private
// ones for preview windows, and production copies made with CopyFrom. Every operation
// runs on the thread that owns the renderer; the base lock guards the format cache,
// the source probe and the insertion of clips.
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "playback/compose/ComposeLists.h"
#include "playback/compose/FrameTransform.h"
#include "playback/renderer/MediaParamsRecord.h"
#include "playback/renderer/RendererBase.h"
#include "platform/media/edit/SoundProcessing.h"
#include "platform/media/edit/StretchMode.h"

class ClipListTarget;
class OverlayCompositor;
class OverlayRenderer;
class TransitionListTarget;
class RendererRebuildListener;
class TransitionSlots;

// The area a transition draws in, in frame pixels; followsFrameAspect keeps its width
// in the frame's aspect when the frame size changes.
struct TransitionArea {
    EdgeRect rect;
    int64_t start = 0;
    bool followsFrameAspect = false;
};

class TimelineRenderer : public RendererBase {
public:
    static constexpr uint32_t kDefaultKeyColour = 0x00FF00; // green
    static constexpr int kDefaultSecondVideoWidth = 320;
    static constexpr int kDefaultSecondVideoHeight = 240;
    // The output rate of the second video group when no rate is known.
    static constexpr double kDefaultFrameRate = 30.0;

    // buildTimeline makes the second video group and its compositions. createFilters is
    // kept for the preview, which builds its own stages; the core makes none.
    TimelineRenderer(TimelineModel* model, bool buildTimeline, bool createFilters);
    // A copy for a production: shares the model, owns copies of the timeline, records
    // and captions, and makes its own render engine.
    static std::unique_ptr<TimelineRenderer> CopyFrom(const TimelineRenderer& source);
    // The same copy, bound to another model: a production's private copy of the
    // project renders that model and never reads the project's.
    static std::unique_ptr<TimelineRenderer> CopyFor(const TimelineRenderer& source, TimelineModel* model);
    ~TimelineRenderer() override;

    void Reset() override;
    HResult Rebuild() override;
    // The media files of the clips the last update could not place on the editing
    // timeline (they would be missing from what it plays), in timeline order.
    const std::vector<wxString>& UnplacedClips() const { return m_unplacedClips; }

    // ----- The second video group -----
    HResult CreateSecondVideoGroup();
    HResult EnsureSecondVideoCompositions();
    // E_FAIL for a null out or while there is no second video group.
    HResult GetSecondVideoGroup(EditGroup** out) const;
    // The same group; E_FAIL also while the renderer has no main video group.
    HResult GetSecondVideoGroupObject(EditGroup** out) const;
    HResult GetSecondVideoTrackObject(EditLayer** out, int priority) const;
    HResult GetSecondVideoComposition(EditComposition** out, int priority) const;

    // Sets the group's picture size (320 × 240 when either is 0); the output rate
    // follows the main video, whatever rate is given.
    HResult SetSecondVideoFormat(int width, int height, double rate);
    // Probes the second video again when forced or not yet probed, widens the size to
    // the main-video clips shown in exchanged spans, and sets the group's format.
    HResult UpdateSecondVideoFormat(bool force);
    HResult SetOutputFormat(int value, int width, int height, double rate, int alternativeWidth,
                            int alternativeHeight, bool useAlternative) override;
    bool HasSecondVideoClips() const override;

    // ----- Sizes -----
    // The forced project frame size (0, 0: none). With rescale, the transition areas,
    // overlay rectangles and second-video placements follow from the old size first.
    void SetFrameSize(FrameSize size, bool rescale);
    void RescaleForFrameSize(FrameSize old, FrameSize now);
    // Moves the transition areas and overlays onto the picture area of the frame size.
    void FitOverlaysToFrame();
    void SetOutputSize(FrameSize size) { outputSize = size; }
    // outputSize when set, else frameSize.
    FrameSize GetOutputSize() const;
    // The base's caption area height scaled from the frame height to the output height,
    // rounded up to a multiple of 4.
    int GetScaledAreaHeight() override;

    // ----- Project sound processing -----
    // What the project's mixed sound goes through in the preview and in every
    // production (kept by production copies). Setting it tells the rebuild listeners,
    // so that the preview takes it up.
    const SoundProcessing& GetSoundProcessing() const { return m_soundProcessing; }
    void SetSoundProcessing(const SoundProcessing& processing);
    // The level in dB of the project's sound over [start, end), unprocessed: the noise
    // floor of a stretch that holds only noise. E_INVALIDARG for an empty range,
    // E_FAIL without sound.
    HResult MeasureNoiseFloor(int64_t start, int64_t end, double* levelDb);

    // ----- Caption settings -----
    int GetCaptionAreaHeight() const;
    // Stores the caption area height for the output: the caption font's line height
    // times the caption line count, in steps of 4 (when a frame size is forced); then
    // readies the output.
    HResult PrepareOutput(int width, int height, double rate) override;
    int IsCaptionInsidePicture() const;
    void SetCaptionInsidePicture(int value);
    // The character at which each line of a caption's text starts as it is drawn into
    // the video: wrapped at the caption font and the video's width.
    std::vector<int> CaptionLineStarts(const wxString& text) const;

    // ----- Second-video clips -----
    HResult AddSecondVideoSource(const wxString& path, int64_t timelineStart, int64_t timelineStop,
                                 int64_t mediaStart, int64_t mediaStop, bool insert, bool reprobe);
    HResult DeleteRange(int64_t start, int64_t end, bool closeGap, int option, bool audioOnly);
    // The model's range deletion: streams 6 and 7 as above (option1 closes the gap),
    // any other stream through the base.
    HResult DeleteRange(int stream, int64_t from, int64_t to, int option1, int option2, int option3) override;
    HResult SwapSourcesInRange(int64_t start, int64_t end);
    HResult RebuildFiller() override;
    HResult SetLargeClipStretchMode(StretchMode mode, int width, int height);
    // The record of a stream-6 item; null when it has none.
    MediaParamsRecord* FindMediaParams(int itemId) const;
    // The item's record, made when it has none.
    MediaParamsRecord& MediaParamsFor(int itemId);

    // ----- Probes -----
    HResult GetLargestClipSize(int streamType, int* width, int* height, double* rate, int* bits, bool cropped);
    HResult GetVideoSize(int* width, int* height, double* rate, int* bits) override;
    HResult GetVideoSizeCropped(int* width, int* height, double* rate, int* bits, bool cropped);
    using RendererSurface::ProbeVideoFormat;
    HResult ProbeVideoFormat(int* width, int* height, double* rate, int* bits);
    HResult GetVideoSizeAtTime(int64_t time, int* width, int* height) override;
    HResult GetMainVideoItem(int index, int* width, int* height, int64_t* start, int64_t* end,
                             wxString* path) override;
    HResult GetProjectAudioFormat(WaveFormat* out) override;
    HResult GetMediaFrameRate(const wxString& path, double* rate) override;

    // ----- Renderer surface -----
    HResult GetCachedVideoFormat(bool force) override;
    // Rebuilds the editing timeline from the model's items and tells the rebuild
    // listeners before and after.
    HResult Update(int flag) override;
    // Tells the rebuild listeners that the captions or objects may have changed.
    void OnEditStepEnded() override;
    // Listeners are added and removed on the UI thread, and removed before they go;
    // AliveToken expires when the renderer goes, so a listener can tell whether it
    // still has a renderer to leave.
    void AddRebuildListener(RendererRebuildListener* listener);
    void RemoveRebuildListener(RendererRebuildListener* listener);
    std::weak_ptr<TimelineRenderer*> AliveToken() const { return m_alive; }
    // The second video group's compositions (the stream-6 queries of the model).
    HResult GetVideoTrack(int trackIndex, std::shared_ptr<RendererTrack>* out) override;

    // ----- State -----
    int cachedWidth = 0;
    int cachedHeight = 0;
    double cachedFrameRate = 0.0;
    int keyMode = 0;
    uint32_t keyColour = kDefaultKeyColour;
    int captionFontSize = 0;
    int reserveCaptionArea = 0;
    int fillerTrackIndex = 1;
    int secondVideoGroup = -1;
    bool videoRolesSwapped = false;
    int activeRenderer = 0;
    FrameSize frameSize;
    FrameSize outputSize;
    // While set, a video-window owner is refused as long as the model has no second
    // video; the model reads it as the surface's unavailable flag.
    bool VideoWindowNeedsSecondVideo() const { return unavailable; }
    void SetVideoWindowNeedsSecondVideo(bool on) { unavailable = on; }

    // ----- Compositor and still frames -----
    static constexpr int kStillFrameMode = 5;
    static constexpr std::chrono::milliseconds kStillFrameWait{30000};
    // ERROR_TIMEOUT as a failure code: the one-frame render did not deliver in time.
    static constexpr HResult kStillFrameTimedOut = static_cast<HResult>(0x800705B4u);
    // Gives the compositor the renderer's colours, sizes, key and clip records, and the
    // captions of lists (which must outlive the compositor).
    void SetUpCompositor(OverlayCompositor& compositor, FrameSize size, int mode, const ComposeLists& lists);
    // Measures the video size composing needs while the model stands still (after each
    // update, and before the preview starts composing), so that composing frames on
    // another thread never reads the model while the user edits it.
    void RememberVideoSize() { m_videoSizeWhenMirrored = PackSize(MeasureVideoSize()); }
    // Gives the overlay stage the objects of lists (which must outlive it) and the
    // mapping from project frame pixels to the output picture.
    void SetUpOverlayRenderer(OverlayRenderer& overlays, FrameSize outputPictureSize, const ComposeLists& lists);
    // The project's video size as the probes give it (reads the model).
    FrameSize MeasureVideoSize();
    static constexpr uint64_t kSizeRemembered = uint64_t{1} << 63;
    static uint64_t PackSize(FrameSize size);
    static FrameSize UnpackSize(uint64_t packed);
    // The time a still frame is taken at: at most two frames before the end, never below 0.
    int64_t StillFrameTime(int64_t time) const;
    // The frame at time as a production draws it: main and second video, captions and
    // overlay objects.
    HResult RenderComposedFrame(int64_t time, bool drawBackground, RgbFrame& out);
    // Whether a composed frame takes the second video group's picture.
    bool ComposesSecondVideo() const;
    // Draws the composed frame at time from the group pictures the engine rendered for
    // it (second: null without a second video): the path every still frame and the
    // preview share, so both show the same picture for the same time. Captions and
    // objects come from lists, a copy the preview takes when it loads the renderer.
    HResult ComposeFrame(const ComposeLists& lists, int64_t time, const RgbFrame& main, const RgbFrame* second, bool drawBackground,
                         RgbFrame& out);
    // Writes that frame as a picture file of the path's extension; E_INVALIDARG for an
    // extension without a picture format.
    virtual HResult SaveFrameAsImage(int64_t time, wxString path, bool drawBackground);

    // ----- State in documents -----
    // The full form (captions with their settings) between rangeStart and rangeEnd;
    // -1 for either writes every caption at its own time.
    HResult SaveState(MarkupDocument& document, int64_t rangeStart, int64_t rangeEnd) override;
    // full clear: the captions alone, in the production description's form.
    HResult SaveState(MarkupDocument& document, bool full, int64_t rangeStart, int64_t rangeEnd);
    HResult LoadState(MarkupDocument& element) override;
    HResult SaveMediaRecords(MarkupDocument& document) override;
    HResult LoadMediaRecords(MarkupDocument& element) override;
    // Records of the items in skip, or of items the model does not know, are dropped.
    HResult LoadMediaRecords(MarkupDocument& element, const std::vector<int>* skip);
    // The element name of the object's kind; false when the kind has no name of its
    // own (the name is then its type name).
    bool GetObjectElementName(const OverlayObject& object, wxString* name) const override;
    // A new object of the kind stored under the element name; null for an unknown name.
    std::unique_ptr<OverlayObject> CreateObjectByName(const wxString& name) const override;

    // ----- Clip and transition lists -----
    HResult FillClipList(ClipListTarget* list);
    void ListTransitions(TransitionListTarget* list);

    // Where the transitions draw, in project frame pixels.
    std::vector<TransitionArea> transitionAreas;

protected:
    TimelineRenderer(const TimelineRenderer& source);
    EditGroup* GroupFor(RendererGroup group) const override;
    EditTrack* TrackOfItem(int itemId, const TimelineItem& item) const override;

private:
    void ClearFormatCache();
    static int DefaultCaptionFontSize();
    // The index-th stream-0 item of the model, in the model's item order.
    HResult FindMainVideoItem(int index, int* width, int* height, int64_t* start, int64_t* end,
                              wxString* path) const;
    // Widens the size to the stream-0 items shown in the exchanged spans.
    void WidenToExchangedClips(int* width, int* height) const;
    // Moves the sources inside [start, end] out of every track of the composition.
    static std::vector<std::unique_ptr<EditSource>> TakeSourcesInRange(EditComposition& composition,
                                                                      int64_t start, int64_t end);
    static void PutSourcesAt(EditComposition& composition, int64_t start,
                             std::vector<std::unique_ptr<EditSource>>& sources);
    // Update steps.
    HResult MirrorModel();
    // Logs that item could not be placed (message stringId, with the caller's line) and
    // keeps its file.
    void NoteUnplaced(const TimelineItem& item, int stringId, HResult code, const char* file = __builtin_FILE(),
                      unsigned line = __builtin_LINE());
    void NotifyRebuilt(bool onUiThread);
    // Returns the track each main clip plays on.
    std::map<const TimelineItem*, EditTrack*> MirrorMainVideo(const TransitionSlots& slots);
    void MirrorTransitions(const TransitionSlots& slots, const std::map<const TimelineItem*, EditTrack*>& clipTracks);
    void MirrorSecondVideo();
    void MirrorAudio();
    // The main sound's crossing over each transition slot (see the definition).
    void MirrorTransitionSound(const TransitionSlots& slots);
    // The picture size of the main video at time; (0, 0) when unknown.
    FrameSize SourceSizeAt(int64_t time);
    struct ChosenCaption {
        const CaptionRecord* record;
        int64_t time; // as written: relative to the range
    };
    // The captions a save writes for the range (captionLock held).
    std::vector<ChosenCaption> ChooseCaptions(int64_t rangeStart, int64_t rangeEnd) const;
    std::unique_ptr<MediaParamsRecord> ReadMediaRecord(const MarkupDocument& element) const;
    void FixListTimes(int64_t* start, int64_t* end);
    void ListMainClip(ClipListTarget& list, const TimelineItem& item);
    void UpdateSecondVideoRecords(ClipListTarget& list);

    SoundProcessing m_soundProcessing;
    std::vector<RendererRebuildListener*> m_rebuildListeners; // UI thread
    std::vector<wxString> m_unplacedClips; // the renderer's thread, like every update
    // The video size measured at the last update or showing (PackSize; 0: not yet),
    // read by the compose thread.
    std::atomic<uint64_t> m_videoSizeWhenMirrored{0};
    // Posted notices hold it weakly; a copy of the renderer makes its own.
    std::shared_ptr<TimelineRenderer*> m_alive = std::make_shared<TimelineRenderer*>(this);
};
