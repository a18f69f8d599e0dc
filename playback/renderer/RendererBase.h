#pragma once
// The base layer of a timeline renderer: the editing timeline with its main video group
// (a clip composition of one track per main-video clip, and a filler composition), its
// audio group (one track per audio stream), the render engine that plays and renders
// it, the lock that guards probing and clip insertion, and the edits and probes that
// the renderer builds on. It answers the model's renderer surface where no second
// video is involved; TimelineRenderer adds the second video group on top.
//
// Threads: every operation runs on the thread that owns the renderer (the UI thread
// for a project, the production worker for a production copy). The base lock is taken
// with a bounded wait; an operation that cannot take it fails with E_FAIL.
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "model/timeline/RendererSurface.h"
#include "platform/base/FrameSize.h"
#include "playback/renderer/RendererOutputSettings.h"
#include "platform/media/edit/EditTimeline.h"
#include "platform/media/edit/EditTrack.h"
#include "platform/media/probe/WaveFormat.h"
#include "platform/media/render/RenderEngine.h"

class TimelineItem;
class TimelineModel;

// The largest picture format found by a probe.
struct VideoFormat {
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    int bitsPerPixel = 0;
};

class RendererBase : public RendererSurface {
public:
    // Priorities of the main video group's compositions.
    static constexpr int kMainClipComposition = 0;
    static constexpr int kMainFillerComposition = 1;
    // Audio tracks made with the timeline; the second video's audio gets one on demand.
    static constexpr int kFixedAudioTracks = 3;
    static constexpr std::chrono::milliseconds kLockWait{2000};

    RendererBase(TimelineModel* model, bool buildTimeline);
    ~RendererBase() override;
    RendererBase& operator=(const RendererBase&) = delete;

    TimelineModel* Model() const { return m_model; }

    // ----- The editing timeline -----
    EditTimeline& Timeline() { return m_timeline; }
    const EditTimeline& Timeline() const { return m_timeline; }
    EditGroup* MainVideoGroup() const { return m_timeline.Group(mainVideoGroup); }
    EditGroup* AudioGroup() const { return m_timeline.Group(audioGroup); }
    // One of the main video group's compositions; null when there is no such group.
    EditComposition* MainComposition(int priority) const;
    // The audio track at the index; null when there is none.
    EditTrack* AudioTrack(int index) const;
    // The track index of an audio stream (1, 2, 7, 12); -1 when it has none.
    int AudioTrackIndexOfStream(int stream) const;
    // The second video's audio track, made when there is none yet.
    HResult EnsureSecondAudioTrack();
    // The number the next group gets; counts the groups made.
    int TakeGroupNumber() { return m_groupCounter++; }
    int TakeAudioTrackNumber() { return m_audioTrackCounter++; }

    // ----- Edits of the base -----
    // Splits the source of the track that contains time strictly inside.
    static HResult SplitTrackAt(EditTrack& track, int64_t time);
    // Moves everything at and after time in the composition by delta.
    static void MoveEverythingFrom(EditComposition& composition, int64_t time, int64_t delta);
    // Adds a source for the media file to the track; the path joins the used-media list.
    HResult AddSource(EditTrack& track, const wxString& path, int64_t start, int64_t stop, int64_t mediaStart,
                      int64_t mediaStop);
    // Removes [start, end) from the current audio track, closing the gap when asked.
    HResult DeleteAudioRange(int stream, int64_t start, int64_t end, bool closeGap);
    // The audio track that audio edits work on; -1 for none.
    int currentAudioTrack = -1;
    const std::vector<wxString>& UsedMediaPaths() const { return m_usedMediaPaths; }

    // ----- Steps that the renderer extends -----
    // Empties the timeline and makes the base's groups again; the renderer state stays.
    virtual HResult Rebuild();
    // Rebuild, and forgets the records and lists of the timeline too.
    virtual void Reset();
    // Fills the gaps of the main clip composition with blank sources up to the end of
    // the timeline's content.
    virtual HResult RebuildFiller();
    // Sets the main video group's size and output rate.
    virtual HResult SetOutputFormat(int value, int width, int height, double rate, int alternativeWidth,
                                    int alternativeHeight, bool useAlternative);
    virtual bool HasSecondVideoClips() const { return false; }
    // Readies the main video group for output at the size and rate.
    virtual HResult PrepareOutput(int width, int height, double rate);

    // ----- Probes of the base -----
    // The largest format of the main video's sources.
    virtual HResult GetVideoSize(int* width, int* height, double* rate, int* bits);
    // The caption area height in pixels that the output settings hold (0 without).
    virtual int GetScaledAreaHeight();
    // The size of the picture shown at time (the top source of the main video).
    virtual HResult GetVideoSizeAtTime(int64_t time, int* width, int* height);
    // The audio group's format as 16-bit PCM.
    virtual HResult GetProjectAudioFormat(WaveFormat* out);
    virtual HResult GetMediaFrameRate(const wxString& path, double* rate);
    // The media of the index-th track of the main clip composition.
    virtual HResult GetMainVideoItem(int index, int* width, int* height, int64_t* start, int64_t* end,
                                     wxString* path);
    // The largest picture format of the media of every source in the composition.
    static VideoFormat ProbeSources(const EditComposition& composition);

    // ----- Output settings -----
    void SetOutputType(RendererOutputSettings* settings) { outputSettings = settings; }
    // Gives the renderer output settings of its own, as new settings have them: an
    // editor's project renderer, whose caption settings belong to the project and are
    // saved with it. Copies of the renderer own copies of them.
    void KeepOwnOutputSettings(const RendererOutputSettings& initial = {});
    // Whether composed frames draw the captions: the output settings have them on and,
    // outside a production, captionsInPreview is set.
    bool DrawsCaptions() const;

    // ----- Rendering -----
    // The picture of a video group at time, at the group's size.
    HResult RenderFrame(int groupIndex, int64_t time, RgbFrame& out);
    HResult RenderAudio(int groupIndex, int64_t firstFrame, int frameCount, std::vector<int16_t>& out);
    // Renders [start, stop) (stop -1: to the end) on the engine's worker into the sink;
    // the listener hears the outcome on the UI thread.
    HResult StartRender(int64_t start, int64_t stop, RenderSink& sink, RenderEventListener* listener);
    RenderEngine& Engine();
    // The end of the timeline's content.
    int64_t GetDuration() const { return m_timeline.Duration(); }

    // ----- Renderer surface -----
    void ScrapRenderGraph() override;
    HResult LoadState(MarkupDocument& element) override;
    HResult SaveState(MarkupDocument& element, int64_t spanStart, int64_t spanEnd) override;
    HResult LoadRecords(MarkupDocument& element) override;
    HResult SaveRecords(MarkupDocument& element, int flag) override;
    HResult LoadMediaRecords(MarkupDocument& element) override;
    HResult SaveMediaRecords(MarkupDocument& element) override;
    HResult ShowVideoWindow(bool show) override;
    HResult SetVideoWindowOwner(NativeWindowHandle owner) override;
    HResult SetVideoWindowRect(const PixelRect& rect) override;
    int GetStatus() override;
    bool Test(int value) override;
    HResult RefreshSources() override;
    double GetFrameRate() override;
    HResult GetVideoTrack(int trackIndex, std::shared_ptr<RendererTrack>* out) override;
    HResult GetAudioTrack(int trackIndex, std::shared_ptr<RendererTrack>* out) override;
    std::shared_ptr<CompositorFilter> QueryCompositor() override { return nullptr; }
    // Hit tests the overlay objects as the frame shown last has them.
    std::shared_ptr<ObjectLayer> QueryObjectLayer() override;
    // The time of the frame the preview shows now (UI thread).
    void SetShownTime(int64_t time) { m_shownTime = time; }
    int64_t ShownTime() const { return m_shownTime; }
    HResult CutItemRange(int itemId, const TimelineItem& item, int64_t from, int64_t to, CutOptions options) override;
    HResult WriteAudioLevel(int trackIndex, int64_t start, int64_t end, float startLevel,
                            float endLevel) override;
    HResult AddMediaSegment(int stream, int itemId, int64_t start, int64_t end, int64_t mediaIn,
                            int64_t mediaOut, const wxString& path) override;
    void RetimeMediaRecord(ItemVisualProperties& record, int64_t start, int64_t end) override;
    PixelRect FitMediaRect(int frameWidth, int frameHeight, int sourceWidth, int sourceHeight) override;
    int FindTransitionAt(int64_t time) override;
    void CollectNamedPoints(int kindMask, std::vector<NamedTimePoint>* out) override;
    void AddChapterEntry(const ChapterEntry& entry) override;
    HResult SetGroupOutputFrameRate(RendererGroup group, double rate) override;
    bool FixTimesToFrames(int64_t* from, int64_t* to) override;
    void LayOutCaptionText(wxString* text, uint32_t layoutWord, int lineCount) override;
    bool IsCaptionDisplayOn() const override { return outputSettings && outputSettings->captionsEnabled != 0; }
    void SetCaptionDisplayOn(bool on) override;
    // Takes [from, to) out of the main video or an audio stream; option1 closes the gap.
    HResult DeleteRange(int stream, int64_t from, int64_t to, int option1, int option2, int option3) override;
    HResult RemoveTrackSpan(RendererTrack& track, int64_t time, int64_t span) override;
    int GetGroupCount() override { return m_timeline.GroupCount(); }
    HResult SetSourceSpeed(RendererTrack& track, int sourceIndex, double speed) override;
    HResult GetItemSourceLength(int itemId, const TimelineItem& item, int64_t* length) override;
    HResult EnsureAudioGroup(const WaveFormat& format, double frameRate) override;
    double GetGroupOutputFrameRate(RendererGroup group) override;

    // Kinds of named points: markers and captions.
    static constexpr int kNamedMarkers = 0x1;
    static constexpr int kNamedCaptions = 0x2;

    // ----- State of the base -----
    int mainVideoGroup = -1;
    int audioGroup = -1;
    bool productionMode = false;
    RendererOutputSettings* outputSettings = nullptr; // not owned, unless it is m_ownOutputSettings
    // The editor's switch for captions in the preview; productions draw them regardless.
    bool captionsInPreview = true;
    PixelRect videoRect;

protected:
    // A copy of the source's base: the timeline, the record lists and the state, with an
    // engine of its own.
    RendererBase(const RendererBase& source);

    // Takes the base lock with the bounded wait; check owns_lock().
    std::unique_lock<std::recursive_timed_mutex> LockBase();

    // The group of a surface group name; null when the renderer has none.
    virtual EditGroup* GroupFor(RendererGroup group) const;

    TimelineModel* m_model; // not owned; may be null
    std::unique_ptr<RendererOutputSettings> m_ownOutputSettings;

    // The track that plays an item of the main video or an audio stream.
    virtual EditTrack* TrackOfItem(int itemId, const TimelineItem& item) const;
    // The main clip composition's track with a source playing at time; null when none.
    EditTrack* MainVideoTrackAt(int64_t time) const;

private:
    void MakeBaseGroups();

    EditTimeline m_timeline;
    std::unique_ptr<RenderEngine> m_engine; // made on first use
    std::recursive_timed_mutex m_baseLock;
    int m_groupCounter = 0;
    int m_audioTrackCounter = 0;
    std::vector<wxString> m_usedMediaPaths;
    int64_t m_shownTime = 0;
};
