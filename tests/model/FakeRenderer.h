/*
 * Lets a test run the model without a real renderer and then look at what it was asked to do. A
 * test first sets the public answer fields, then runs the model operation, and finally reads
 * `calls` or the stored values. Operations whose arguments don't matter go through Record, while
 * the others build their text in the source file. Transitions, markers, overlay objects and
 * chapters live in the base class, so the model works on those lists as usual.
 */
#pragma once
// A renderer for model tests: keeps the record lists like the real one and records
// every operation the model forwards to it, with canned answers.
#include "model/timeline/RendererSurface.h"

#include <string>
#include <vector>

class FakeRenderer : public RendererSurface {
public:
    // One line per logged operation in the order they arrived, so tests can check sequences as
    // well as counts. Plain queries such as GetStatus, GetFrameRate and FindTransitionAt leave no
    // line.
    std::vector<std::string> calls;
    // CollectNamedPoints replaces the caller's list with this one; it does not append to it.
    std::vector<NamedTimePoint> namedPoints;
    // What SetGroupOutputFrameRate returns for the editing group; the next field does the same for
    // the video group. Setting a failure here tests how the model reacts to it.
    HResult editingGroupResult = S_OK;
    HResult videoGroupResult = S_OK;
    // When false, FixTimesToFrames returns false and leaves the times alone, whatever frameSnap
    // says.
    bool hasVideoGroupObject = true;
    int64_t frameSnap = 0; // FixTimesToFrames rounds down to multiples of this when set
    // Returned by GetFrameRate and separate from groupFrameRate, so a test that needs both rates
    // has to set both.
    double frameRate = 0.0;
    int status = 7;
    // Null until a test sets it, which makes GetVideoTrack and GetTrackObject fail. Its address
    // also decides whether a span or speed call is logged as video.
    std::shared_ptr<RendererTrack> videoTrack;
    std::shared_ptr<RendererTrack> audioTrack;
    // Null unless a test provides one, so by default the model finds no compositor; the object
    // layer below works the same way.
    std::shared_ptr<CompositorFilter> compositor;
    std::shared_ptr<ObjectLayer> objectLayer;

    void ScrapRenderGraph() override { calls.push_back("ScrapRenderGraph"); }
    HResult LoadState(MarkupDocument&) override { return Record("LoadState"); }
    HResult SaveState(MarkupDocument&, int64_t, int64_t) override { return Record("SaveState"); }
    HResult LoadRecords(MarkupDocument&) override { return Record("LoadRecords"); }
    HResult SaveRecords(MarkupDocument&, int) override { return Record("SaveRecords"); }
    HResult LoadMediaRecords(MarkupDocument&) override { return Record("LoadMediaRecords"); }
    HResult SaveMediaRecords(MarkupDocument&) override { return Record("SaveMediaRecords"); }
    // The flag is written into the text because Record takes just a finished string.
    HResult GetCachedVideoFormat(bool force) override { return Record(force ? "GetCachedVideoFormat(1)" : "GetCachedVideoFormat(0)"); }
    HResult ShowVideoWindow(bool) override { return Record("ShowVideoWindow"); }
    HResult SetVideoWindowOwner(NativeWindowHandle) override { return Record("SetVideoWindowOwner"); }
    HResult SetVideoWindowRect(const PixelRect&) override { return Record("SetVideoWindowRect"); }
    int GetStatus() override { return status; }
    // Zero and negative values give false.
    bool Test(int value) override { return value > 0; }
    HResult Update(int) override { return Record("Update"); }
    HResult RefreshSources() override { return Record("RefreshSources"); }
    double GetFrameRate() override { return frameRate; }
    HResult GetVideoTrack(int trackIndex, std::shared_ptr<RendererTrack>* out) override;
    HResult GetAudioTrack(int trackIndex, std::shared_ptr<RendererTrack>* out) override;
    std::shared_ptr<CompositorFilter> QueryCompositor() override { return compositor; }
    std::shared_ptr<ObjectLayer> QueryObjectLayer() override { return objectLayer; }
    HResult CutItemRange(int itemId, const TimelineItem&, int64_t from, int64_t to, CutOptions options) override;
    HResult WriteAudioLevel(int trackIndex, int64_t start, int64_t end, float, float) override;
    HResult AddMediaSegment(int stream, int itemId, int64_t start, int64_t end, int64_t mediaIn, int64_t mediaOut,
                            const wxString&) override;
    void RetimeMediaRecord(ItemVisualProperties& record, int64_t start, int64_t end) override;
    // Ignores the last two arguments and fills the whole frame: 1280 x 720 gives {0, 0, 1280,
    // 720}.
    PixelRect FitMediaRect(int frameWidth, int frameHeight, int, int) override { return {0, 0, frameWidth, frameHeight}; }
    int FindTransitionAt(int64_t time) override;
    void CollectNamedPoints(int, std::vector<NamedTimePoint>* out) override { *out = namedPoints; }
    // The entry goes to the base class's list and is not logged, so tests look for it in
    // `chapters`.
    void AddChapterEntry(const ChapterEntry& entry) override { chapters.push_back(entry); }
    HResult SetGroupOutputFrameRate(RendererGroup group, double rate) override;
    bool FixTimesToFrames(int64_t* from, int64_t* to) override;
    void LayOutCaptionText(wxString* text, uint32_t layoutWord, int lineCount) override;
    HResult DeleteRange(int stream, int64_t from, int64_t to, int option1, int option2, int option3) override;
    HResult GetTrackObject(bool video, int trackIndex, std::shared_ptr<RendererTrack>* out) override;
    HResult RemoveTrackSpan(RendererTrack& track, int64_t time, int64_t span) override;
    int GetGroupCount() override { return groupCount; }
    HResult RebuildGroup(int index, int option) override;
    HResult RebuildTransition(int index, int option1, int option2, int option3) override;
    HResult SetSourceSpeed(RendererTrack& track, int sourceIndex, double speed) override;
    HResult GetItemSourceLength(int itemId, const TimelineItem& item, int64_t* length) override;
    HResult FillAudioTrack(RendererTrack& track, int64_t end, int64_t delta, int mode) override;
    HResult EnsureAudioGroup(const WaveFormat& format, double frameRate) override;
    // The same rate for whichever group is asked about.
    double GetGroupOutputFrameRate(RendererGroup) override { return groupFrameRate; }
    HResult RunTimelineStep(TimelineStepData* a, TimelineStepData* b) override;
    void AdjustFrameSize(int* width, int* height) override;
    // The editing timeline rebuilt by the renderer update, logged with times in ms.
    void ClearTimeline() override { calls.push_back("ClearTimeline"); }
    HResult AddVideoSource(int stream, const wxString& path, int64_t start, int64_t end, int64_t mediaStart,
                           int64_t mediaStop) override;
    HResult AddRecordingSource(const wxString& path, int64_t start, int64_t length) override;
    HResult ReplaceSourceMedia(const wxString& path, int64_t start, int64_t end, int64_t mediaStart,
                               int64_t mediaStop) override;
    HResult ApplySnapshotEdit(int64_t from, int64_t to) override;
    HResult AddAudioSource(int trackIndex, const wxString& path, int64_t start, int64_t end, int64_t mediaStart,
                           int64_t mediaStop) override;
    HResult TrimItem(int itemId, int64_t from, int64_t to) override;
    // Logs the call and then lets the base class carry it out, unlike the other source and
    // timeline operations here.
    HResult AddTransition(const TransitionUpdateRecord& record, int index, int option) override;
    void Refresh() override { calls.push_back("Refresh"); }
    // Calls that start with prefix, in order.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    int groupCount = 2;
    double groupFrameRate = 25.0;
    // EnsureAudioGroup sets this on its first call. A test that starts with true gets S_FALSE
    // instead, and the format and rate below keep their initial values.
    bool hasAudioGroup = false;
    WaveFormat audioGroupFormat = WaveFormat::Unset();
    double audioGroupRate = 0.0;
    // Holds accepted calls only, in order. The index alone does not tell video from audio; the log
    // line does.
    std::vector<std::pair<int, double>> sourceSpeeds; // (source index, speed)
    // SetSourceSpeed fails from this index on, so a small number lets a test reach the end of the
    // sources.
    int sourceCount = 100; // sources at indexes 0 .. sourceCount-1
    // The answer to GetItemSourceLength: the summed length, or the failure it gives.
    int64_t itemSourceLength = 0;
    // With a failure here, itemSourceLength is not handed out.
    HResult itemSourceResult = S_OK;

private:
    // Logs the bare name and reports success, so operations that go through here can't be made to
    // fail from a test. One that needs a failure requires its own result field, as the group rates
    // have.
    HResult Record(const char* call)
    {
        calls.push_back(call);
        return S_OK;
    }
};
