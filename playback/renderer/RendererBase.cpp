/*
 * Keeps the editing timeline and its two base groups, which the other methods find by the numbers
 * MakeBaseGroups noted. Rebuild empties the timeline and makes the groups again, and Reset also
 * drops the record lists. RebuildFiller works from the clips present when it is called, so it has
 * to run again after they change. Rendering passes the timeline to the engine on each call, so
 * edits need no separate notice to it.
 */
#include "playback/renderer/RendererBase.h"

#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "platform/thread/UiDispatcher.h"

#include <algorithm>
#include <cstdlib>

namespace {

const wxString kMainVideoGroupName = "Main video";
const wxString kAudioGroupName = "Audio";

} // namespace

RendererBase::RendererBase(TimelineModel* model, bool buildTimeline) : m_model(model)
{
    // Indexes 0 to 2 are the fixed tracks that MakeBaseGroups inserts; -1 marks the stream whose
    // track is made later by EnsureSecondAudioTrack.
    mainAudioTrackIndex = 0;
    stream2AudioTrackIndex = 1;
    stream12AudioTrackIndex = 2;
    stream7AudioTrackIndex = -1;
    if (buildTimeline)
        MakeBaseGroups();
}

// Record lists held by pointer are cloned entry by entry, and null entries stay null so that
// indexes match the source. The model pointer is shared. The engine, the lock and the shown time
// are not taken over: the copy starts with no engine and a shown time of 0.
RendererBase::RendererBase(const RendererBase& source)
    : RendererSurface(), m_model(source.m_model), m_timeline(source.m_timeline)
{
    zoomKeyframes = source.zoomKeyframes;
    for (const auto& object : source.overlayObjects)
        overlayObjects.push_back(object ? object->Clone() : nullptr);
    for (const auto& marker : source.markers)
        markers.push_back(marker ? std::make_unique<TimelineMarker>(*marker) : nullptr);
    for (const auto& element : source.annotationElements)
        annotationElements.push_back(element ? std::make_unique<AnnotationElement>(*element) : nullptr);
    transitions = source.transitions;
    chapters = source.chapters;

    mainVideoTrackIndex = source.mainVideoTrackIndex;
    secondVideoTrackIndex = source.secondVideoTrackIndex;
    mainAudioTrackIndex = source.mainAudioTrackIndex;
    stream2AudioTrackIndex = source.stream2AudioTrackIndex;
    stream7AudioTrackIndex = source.stream7AudioTrackIndex;
    stream12AudioTrackIndex = source.stream12AudioTrackIndex;
    firstSavedValue = source.firstSavedValue;
    secondSavedValue = source.secondSavedValue;
    overlaySettingsValue = source.overlaySettingsValue;
    outputFlags = source.outputFlags;
    captionLayoutWord = source.captionLayoutWord;
    videoWindowOwner = source.videoWindowOwner;
    hasPreviewWindow = source.hasPreviewWindow;
    unavailable = source.unavailable;
    sourcePath = source.sourcePath;
    sourceValues[0] = source.sourceValues[0];
    sourceValues[1] = source.sourceValues[1];
    outputTypeWord = source.outputTypeWord;
    outputSettingsBlock = source.outputSettingsBlock;
    previewOptionFlag = source.previewOptionFlag;
    secondVideoMark = source.secondVideoMark;

    currentAudioTrack = source.currentAudioTrack;
    mainVideoGroup = source.mainVideoGroup;
    audioGroup = source.audioGroup;
    productionMode = source.productionMode;
    // Settings given through SetOutputType are shared by pointer, so a change made through either
    // renderer shows in both.
    outputSettings = source.outputSettings;
    captionsInPreview = source.captionsInPreview;
    // A copy may outlive its source: it takes settings of its own where the source had.
    if (source.m_ownOutputSettings && source.outputSettings == source.m_ownOutputSettings.get())
        KeepOwnOutputSettings(*source.m_ownOutputSettings);
    videoRect = source.videoRect;
    // The counters go along with the copied timeline, so the next group number continues after the
    // groups it already has.
    m_groupCounter = source.m_groupCounter;
    m_audioTrackCounter = source.m_audioTrackCounter;
    m_usedMediaPaths = source.m_usedMediaPaths;
}

RendererBase::~RendererBase() = default;

void RendererBase::KeepOwnOutputSettings(const RendererOutputSettings& initial)
{
    // The new object is built before the old one is released, so initial may refer to the current
    // settings. Pointers to the earlier own settings become invalid.
    m_ownOutputSettings = std::make_unique<RendererOutputSettings>(initial);
    outputSettings = m_ownOutputSettings.get();
}

void RendererBase::SetCaptionDisplayOn(bool on)
{
    // Without output settings the switch has no effect, and IsCaptionDisplayOn goes on answering
    // false.
    if (outputSettings)
        outputSettings->captionsEnabled = on ? 1 : 0;
}

bool RendererBase::DrawsCaptions() const
{
    return outputSettings && outputSettings->captionsEnabled != 0 && (productionMode || captionsInPreview);
}

void RendererBase::MakeBaseGroups()
{
    EditGroup* video = m_timeline.AddGroup(EditGroup::MediaType::Video);
    video->SetName(kMainVideoGroupName);
    if (g_currentFrameRate > 0.0)
        video->SetOutputFrameRate(g_currentFrameRate);
    video->InsertComposition(kMainClipComposition);
    // The filler's single track is made here because RebuildFiller looks it up as track 0 and
    // fails without it. The clip composition starts with no tracks.
    video->InsertComposition(kMainFillerComposition)->InsertTrack();
    // The number serves as the index for Timeline().Group(), so one must be taken for each group
    // added, in the same order: video gets 0 and audio 1.
    mainVideoGroup = TakeGroupNumber();

    EditGroup* audio = m_timeline.AddGroup(EditGroup::MediaType::Audio);
    audio->SetName(kAudioGroupName);
    if (g_currentFrameRate > 0.0)
        audio->SetOutputFrameRate(g_currentFrameRate);
    for (int track = 0; track < kFixedAudioTracks; ++track)
        audio->InsertTrack();
    audioGroup = TakeGroupNumber();
    m_audioTrackCounter = kFixedAudioTracks;
}

std::unique_lock<std::recursive_timed_mutex> RendererBase::LockBase()
{
    // The mutex is recursive, so an operation holding the lock may call another that takes it on
    // the same thread. After 2 seconds without success the returned lock owns nothing.
    return std::unique_lock<std::recursive_timed_mutex>(m_baseLock, kLockWait);
}

EditComposition* RendererBase::MainComposition(int priority) const
{
    const EditGroup* group = MainVideoGroup();
    return group ? group->Composition(priority) : nullptr;
}

EditTrack* RendererBase::AudioTrack(int index) const
{
    const EditGroup* group = AudioGroup();
    // The check on index lets callers pass the -1 of a stream without a track and get null back.
    return group && index >= 0 ? group->Track(index) : nullptr;
}

int RendererBase::AudioTrackIndexOfStream(int stream) const
{
    switch (stream) {
    case StreamMainAudio: return mainAudioTrackIndex;
    case StreamAudio: return stream2AudioTrackIndex;
    case StreamExtraAudio: return stream12AudioTrackIndex;
    case StreamSecondAudio: return stream7AudioTrackIndex;
    default: return -1;
    }
}

HResult RendererBase::EnsureSecondAudioTrack()
{
    if (AudioTrack(stream7AudioTrackIndex))
        return S_OK;
    EditGroup* group = AudioGroup();
    if (!group)
        return E_FAIL;
    group->InsertTrack();
    stream7AudioTrackIndex = group->LayerCount() - 1;
    // With the three fixed tracks the new index is 3 and the counter rises from 3 to 4. The
    // maximum keeps a counter that TakeAudioTrackNumber has already moved further from stepping
    // back.
    m_audioTrackCounter = std::max(m_audioTrackCounter, group->LayerCount());
    return S_OK;
}

HResult RendererBase::Rebuild()
{
    m_timeline.Clear();
    // Must be reset before MakeBaseGroups, or the new groups would get numbers that no longer
    // match their places in the emptied timeline.
    m_groupCounter = 0;
    mainVideoGroup = -1;
    audioGroup = -1;
    // The stream's track went with the timeline, so EnsureSecondAudioTrack has to make it again.
    stream7AudioTrackIndex = -1;
    m_usedMediaPaths.clear();
    MakeBaseGroups();
    return S_OK;
}

void RendererBase::Reset()
{
    // The qualified call runs this class's step even when a derived renderer overrides Rebuild.
    RendererBase::Rebuild();
    zoomKeyframes.clear();
    overlayObjects.clear();
    markers.clear();
    annotationElements.clear();
    transitions.clear();
    chapters.clear();
}

HResult RendererBase::RebuildFiller()
{
    EditComposition* clips = MainComposition(kMainClipComposition);
    EditComposition* filler = MainComposition(kMainFillerComposition);
    EditTrack* track = filler ? filler->Track(0) : nullptr;
    if (!clips || !track)
        return E_FAIL;
    // The old blanks go first so that they cannot count towards the duration read next.
    track->RemoveAllSources();
    // Where no clip plays, a blank keeps the main video going to the end of the content.
    const int64_t end = m_timeline.Duration();
    int64_t previousEnd = 0;
    const auto fill = [&](int64_t from, int64_t to) {
        if (to > from)
            track->AddSource(EditSource::MakeBlank(from, to));
    };
    std::vector<std::pair<int64_t, int64_t>> spans;
    for (int layer = 0; layer < clips->LayerCount(); ++layer)
        if (const EditTrack* clipTrack = clips->Track(layer))
            for (size_t i = 0; i < clipTrack->SourceCount(); ++i)
                spans.emplace_back(clipTrack->SourceAtIndex(i)->Start(), clipTrack->SourceAtIndex(i)->Stop());
    // Clips on different tracks may overlap, so the spans of all tracks are swept in order of
    // start. Spans 10 to 30, 20 to 50 and 60 to 70 with content ending at 80 give blanks 0 to 10,
    // 50 to 60 and 70 to 80.
    std::sort(spans.begin(), spans.end());
    for (const auto& [start, stop] : spans) {
        fill(previousEnd, start);
        // The maximum matters for a clip lying inside a longer one: after 10 to 50, a span 20 to
        // 30 must not pull the covered end back to 30.
        previousEnd = std::max(previousEnd, stop);
    }
    fill(previousEnd, end);
    return S_OK;
}

HResult RendererBase::SetOutputFormat(int /*value*/, int width, int height, double rate, int /*alternativeWidth*/,
                                      int /*alternativeHeight*/, bool /*useAlternative*/)
{
    EditGroup* group = MainVideoGroup();
    if (!group)
        return E_FAIL;
    // A negative height counts by its size, so 1280 by -720 sets 1280 by 720. A zero in either
    // dimension leaves the group's size as it was, and the rate below is handled separately.
    if (width > 0 && height != 0)
        group->SetVideoSize(width, std::abs(height));
    if (rate > 0.0)
        group->SetOutputFrameRate(rate);
    return S_OK;
}

HResult RendererBase::PrepareOutput(int width, int height, double rate)
{
    // Names the base version, so an override of SetOutputFormat is not run from here.
    return RendererBase::SetOutputFormat(0, width, height, rate, 0, 0, false);
}

// ----- Rendering -----

RenderEngine& RendererBase::Engine()
{
    // Made on first use, so a renderer that is only edited or copied never holds an engine.
    if (!m_engine)
        m_engine = std::make_unique<RenderEngine>(GetUiDispatcher());
    return *m_engine;
}

HResult RendererBase::RenderFrame(int groupIndex, int64_t time, RgbFrame& out)
{
    RenderEngine& engine = Engine();
    // The engine renders its own copy; the copy is cheap next to decoding a frame and
    // keeps every edit made since the last render in view.
    const HResult set = engine.SetTimeline(m_timeline);
    return Failed(set) ? set : engine.RenderFrame(groupIndex, time, out);
}

HResult RendererBase::RenderAudio(int groupIndex, int64_t firstFrame, int frameCount, std::vector<int16_t>& out)
{
    RenderEngine& engine = Engine();
    const HResult set = engine.SetTimeline(m_timeline);
    return Failed(set) ? set : engine.RenderAudio(groupIndex, firstFrame, frameCount, out);
}

HResult RendererBase::StartRender(int64_t start, int64_t stop, RenderSink& sink, RenderEventListener* listener)
{
    RenderEngine& engine = Engine();
    HResult result = engine.SetTimeline(m_timeline);
    if (Succeeded(result))
        result = engine.SetRenderRange(start, stop);
    // Run is reached only when the timeline and the range were both accepted. An earlier failure
    // shows in the return value alone, as the listener has not been passed on yet.
    return Failed(result) ? result : engine.Run(sink, listener);
}
