/*
 * Renders a timeline, or one segment of it, into a file for a task list. The job works on its own
 * copy of the renderer: RunRender goes through RenderThread and RenderRange to RenderToFile, which
 * joins compositor, overlays, file sink and engine, and the outcome is queued as an event for the
 * list to take. m_mutex guards the engine pointer, the events and the failure text, which may be
 * wanted while a render runs. Without a prior SetRenderer a render completes with nothing made.
 */
#include "production/session/ProductionExportJob.h"

#include "document/settings/ProductionSettings.h"
#include "document/settings/WaveFormatBlocks.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/render/RenderEngine.h"
#include "production/encoding/FileWriterSink.h"
#include "production/player/PlayerAnnotationBlock.h"
#include "production/session/ProductionFiles.h"
#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/ExportFileList.h"
#include "ui/toolkit/core/ProgressTaskList.h"

// The renderer copy as the settings side sees it.
class ProductionExportJob::RendererView : public ProductionRenderer {
public:
    // Reads through the job at each call, so it follows a later SetRenderer. Its methods use
    // m_renderer unchecked; GetRenderer hands the view out only while there is one.
    explicit RendererView(const ProductionExportJob& job) : m_job(job) {}
    const std::vector<ChapterEntry>& GetChapters() const override { return m_job.m_renderer->chapters; }
    int64_t GetTotalDuration() const override { return m_job.m_renderer->GetDuration(); }
    const MediaItemSource* GetMediaSource() const override { return nullptr; }
    bool HasAnnotationsInRange(int64_t rangeStart, int64_t rangeEnd) const override
    {
        return !playerannotations::Collect(m_job.m_renderer->annotationElements,
                                           ClippedSpan(0, GetTotalDuration(), rangeStart, rangeEnd))
                    .empty();
    }

private:
    const ProductionExportJob& m_job;
};

ProductionExportJob::ProductionExportJob() : m_view(std::make_unique<RendererView>(*this)) {}

// Defined here, where RendererView is complete, as unique_ptr needs to destroy it.
ProductionExportJob::~ProductionExportJob() = default;

void ProductionExportJob::SetRenderer(const TimelineRenderer* renderer)
{
    // The job changes chapters, output type and frame rate, so it does that on a copy of its own.
    // Null drops the copy.
    m_renderer = renderer ? TimelineRenderer::CopyFrom(*renderer) : nullptr;
    if (m_renderer) {
        if (renderer->outputSettings)
            m_rendererSettings = *renderer->outputSettings;
        m_renderer->SetOutputType(&m_rendererSettings);
    }
}

void ProductionExportJob::SetRange(int64_t start, int64_t end)
{
    m_rangeStart = start;
    m_rangeEnd = end;
}

void ProductionExportJob::ClearMarkers()
{
    if (m_renderer)
        m_renderer->chapters.clear();
}

void ProductionExportJob::AddMarker(const ChapterEntry& marker)
{
    if (m_renderer)
        m_renderer->chapters.push_back(marker);
}

wxString ProductionExportJob::FailureText() const
{
    std::lock_guard lock(m_mutex);
    return m_failure;
}

const ProductionRenderer* ProductionExportJob::GetRenderer() const { return m_renderer ? m_view.get() : nullptr; }

void ProductionExportJob::GetFrameSize(int* width, int* height) const
{
    const EditGroup* main = m_renderer ? m_renderer->MainVideoGroup() : nullptr;
    if (width)
        *width = main ? main->Width() : 0;
    if (height)
        *height = main ? main->Height() : 0;
}

double ProductionExportJob::GetFrameRate() const
{
    const EditGroup* main = m_renderer ? m_renderer->MainVideoGroup() : nullptr;
    return main ? main->OutputFrameRate() : 0.0;
}

OutputGeometry ProductionExportJob::ComputeOutputGeometry() const
{
    OutputGeometry geometry;
    GetFrameSize(&geometry.width, &geometry.height);
    geometry.frameRate = GetFrameRate();
    geometry.depth = 32;
    return geometry;
}

bool ProductionExportJob::SetAudioFormat(const std::vector<uint8_t>& pcmFormat)
{
    m_pcmFormat = pcmFormat;
    return true;
}

void ProductionExportJob::Configure(const ExportJobConfiguration& configuration)
{
    m_configuredType = configuration.outputType;
    m_rendererSettings.outputType = static_cast<int32_t>(configuration.outputType);
}

uint32_t ProductionExportJob::OutputType() const
{
    // An entry's own type comes first, then the encoding settings, then the configured type. Type
    // 0 is a real one, so only a negative m_entryType means unset.
    if (m_entryType >= 0)
        return static_cast<uint32_t>(m_entryType);
    return m_encoding ? m_encoding->output.format.outputType : m_configuredType;
}

int64_t ProductionExportJob::GetDuration() const
{
    // Measures the whole production even when it is split into segments; a range that ends before
    // it starts counts as 0.
    int64_t start = 0, end = 0;
    WholeBounds(&start, &end);
    return end > start ? end - start : 0;
}

int64_t ProductionExportJob::SnapToFrame(int64_t time) const
{
    const EditGroup* main = m_renderer ? m_renderer->MainVideoGroup() : nullptr;
    return main ? main->FixTime(time) : time;
}

void ProductionExportJob::RenderBounds(int64_t* start, int64_t* end) const
{
    const int segment = m_progress ? m_progress->GetSegmentIndex() : -1;
    // Without a progress list the segment is -1, and without chapters there are no pieces; both
    // cases fall through to the whole bounds.
    if (multipleOutputs && segment >= 0) {
        const std::vector<Piece> pieces = SegmentPieces();
        if (!pieces.empty()) {
            const bool inList = segment < static_cast<int>(pieces.size());
            *start = inList ? pieces[segment].start : 0;
            *end = inList ? pieces[segment].end : 0; // past the last piece: nothing to render
            return;
        }
    }
    WholeBounds(start, end);
}

void ProductionExportJob::WholeBounds(int64_t* start, int64_t* end) const
{
    const int64_t duration = m_renderer ? m_renderer->Timeline().Duration() : 0;
    int64_t from = 0, to = duration;
    // Only the end is held to the duration: in a timeline of 8 s, 2 to 10 s becomes 2 to 8, while
    // 9 to 10 becomes 9 to 8, which renders nothing.
    if (m_rangeStart != -1 && m_rangeEnd != -1) {
        from = m_rangeStart;
        to = std::min(m_rangeEnd, duration);
    }
    *start = SnapToFrame(from);
    *end = SnapToFrame(to);
}

// Splits the production at the chapters, which must be in time order. With chapters at 2, 5 and 8
// s in a timeline of 10 s, no range gives 0 to 5, 5 to 8 and 8 to 10; a range of 3 to 7 gives 3 to
// 5 and 5 to 7. No chapters give no pieces.
std::vector<ProductionExportJob::Piece> ProductionExportJob::SegmentPieces() const
{
    std::vector<Piece> pieces;
    if (!m_renderer)
        return pieces;
    const std::vector<ChapterEntry>& chapters = m_renderer->chapters;
    const int count = static_cast<int>(chapters.size());
    const int64_t duration = m_renderer->Timeline().Duration();
    const bool rangeSet = m_rangeStart != -1 && m_rangeEnd != -1;
    // The first file is the segment the range starts in.
    int first = 0;
    for (int i = 0; rangeSet && i < count && chapters[i].time <= m_rangeStart; ++i)
        first = i;
    for (int i = first; i < count; ++i) {
        const int64_t segmentStart = chapters[i].time;
        const int64_t segmentEnd = i + 1 < count ? chapters[i + 1].time : duration;
        if (i == count - 1 && segmentStart == duration && i > first)
            break; // a mark at the very end starts no segment
        Piece piece;
        if (rangeSet) {
            if (i > first && segmentStart >= m_rangeEnd)
                break;
            piece.start = std::max(m_rangeStart, segmentStart);
            piece.end = std::min({m_rangeEnd, segmentEnd, duration});
        } else {
            // The first file also holds what lies before the first mark.
            piece.start = i == 0 ? 0 : segmentStart;
            piece.end = segmentEnd;
        }
        // Neighbouring pieces share a mark, which snaps to the same frame for both, so no gap or
        // overlap arises between files.
        piece.start = SnapToFrame(piece.start);
        piece.end = SnapToFrame(piece.end);
        pieces.push_back(piece);
    }
    return pieces;
}

int64_t ProductionExportJob::GetSegmentStart(int segment)
{
    const std::vector<int64_t> marks = GetSegmentMarks();
    return segment >= 0 && segment < static_cast<int>(marks.size()) ? marks[segment] : 0;
}

std::vector<int64_t> ProductionExportJob::GetSegmentMarks()
{
    // Where each file starts within the whole render, in the units of its progress.
    std::vector<int64_t> marks;
    if (!multipleOutputs)
        return marks;
    const std::vector<Piece> pieces = SegmentPieces();
    // Counted from the first piece: 3 to 5 s and 5 to 7 s give marks at 0 and 2 s.
    for (const Piece& piece : pieces)
        marks.push_back(piece.start - pieces.front().start);
    return marks;
}

int ProductionExportJob::GetProgress(int64_t& position)
{
    position = m_position.load();
    return 0;
}

void ProductionExportJob::Stop()
{
    // Set before the engine is looked for: RenderToFile publishes the engine first and reads the
    // flag after, so one side or the other catches the stop.
    m_stopRequested = true;
    std::lock_guard lock(m_mutex);
    if (m_engine)
        m_engine->Abort();
}

bool ProductionExportJob::TakeRenderEvent(int& eventCode)
{
    std::lock_guard lock(m_mutex);
    if (m_events.empty())
        return false;
    eventCode = m_events.front();
    m_events.erase(m_events.begin());
    return true;
}

void ProductionExportJob::SetNextOutput(const wxString& target, const wxString& source)
{
    (void)target;
    // The render writes the source file; target is not used here.
    m_outputPath = source;
}

void ProductionExportJob::RunRender(bool)
{
    // Runs on the calling thread and returns when the render is over and its event posted.
    RenderThread();
}

void ProductionExportJob::PostEvent(int eventCode)
{
    {
        // The lock is let go before the list is told, because handling the event may lead back to
        // TakeRenderEvent, which takes it too.
        std::lock_guard lock(m_mutex);
        m_events.push_back(eventCode);
    }
    if (m_progress)
        m_progress->HandleRenderEvents();
}

unsigned ProductionExportJob::RenderThread()
{
    wxString path = m_outputPath;
    const HResult result = RenderRange(path);
    if (result == S_FALSE)
        DeleteFileIfExists(path); // nothing rendered: no empty file becomes an output
    m_outputPath = path;
    // E_ABORT is a failure code as well, so it is tested first; a render with nothing to do
    // (S_FALSE) counts as complete.
    PostEvent(result == E_ABORT ? RenderEventUserAbort : Failed(result) ? RenderEventErrorAbort : RenderEventComplete);
    return 0;
}

HResult ProductionExportJob::RenderRange(wxString& path)
{
    // Cleared for each render, so an earlier stop no longer shows here; RenderToFile also asks the
    // list, which knows of a stop for the run.
    m_stopRequested = false;
    m_position = 0;
    // Filled in before any return, so RenderThread knows the file whatever the result.
    if (path.empty())
        path = MakeTempFilePath(IntermediateFolderOr(m_workingFolder), kRenderTempPrefix,
                                IntermediateExtension(OutputType()));
    if (!m_renderer)
        return S_FALSE; // nothing to render: the entry still ends
    if (!m_renderer->UnplacedClips().empty()) {
        // Rendering on would leave black or silence where they belong.
        wxString clips;
        for (const wxString& clip : m_renderer->UnplacedClips())
            clips << clip << "\n";
        // ProduceModelToFile reads this flag and refuses the output when it is set.
        failed = true;
        std::lock_guard lock(m_mutex);
        m_failure = FormatResourceString(IDS_CLIPS_NOT_PLACED, clips.Trim());
        return E_FAIL;
    }
    if (batchFlags && batchFlags->GetFileInfo(segmentIndex).marked)
        return S_FALSE; // a file the batch set aside
    int64_t start = 0, end = 0;
    RenderBounds(&start, &end);
    if (start >= end)
        return S_FALSE; // a range that starts at or after its end renders nothing
    wxString error;
    const HResult result = RenderToFile(path, start, end, &error);
    // An aborted render is not treated as a failure: its file stays and failed is not set here.
    if (Failed(result) && result != E_ABORT) {
        failed = true;
        {
            std::lock_guard lock(m_mutex);
            m_failure = error.empty() ? wxString("The output could not be written") : error;
        }
        DeleteFileIfExists(path); // only the file this render made
    }
    return result;
}

EncoderSettings ProductionExportJob::MakeEncoderSettings(const wxString& path, int width, int height) const
{
    EncoderSettings settings;
    settings.path = path;
    FitOutputSize(m_encoding, &width, &height);
    settings.width = width;
    settings.height = height;
    ChooseFrameRate(m_encoding, GetFrameRate(), &settings.rateNumerator, &settings.rateDenominator);
    const EditGroup* audio = m_renderer->AudioGroup();
    // Sound needs a group with a sample rate and channels, no silent copy, and settings that do
    // not rule it out; without settings it is included.
    settings.withAudio = audio && audio->SampleRate() > 0 && audio->Channels() > 0 && !silentCopy &&
                         (!m_encoding || m_encoding->output.format.includeAudio != 0);
    if (settings.withAudio) {
        settings.sampleRate = audio->SampleRate();
        settings.channels = audio->Channels();
    }
    return settings;
}

HResult ProductionExportJob::RenderToFile(const wxString& path, int64_t start, int64_t end, wxString* error)
{
    TimelineRenderer& renderer = *m_renderer;
    const EditGroup* main = renderer.MainVideoGroup();
    // Asked before the output type is looked at, so an output of sound alone needs a main video
    // group with a size too.
    if (!main || main->Width() <= 0 || main->Height() <= 0) {
        *error = "The project has no picture to produce";
        return E_FAIL;
    }
    const FrameSize pictureSize{main->Width(), main->Height()};

    // The compositor and overlays read the renderer copy as the still frame does.
    renderer.productionMode = true;
    // Declared before the compositor and overlays that are set up from it, so it outlives them.
    const auto lists = ComposeLists::CopyOf(renderer);
    OverlayCompositor compositor;
    renderer.SetUpCompositor(compositor, pictureSize, 0, *lists);
    OverlayRenderer overlays;
    renderer.SetUpOverlayRenderer(overlays, pictureSize, *lists);
    if (m_encoding && m_encoding->output.pictureEnabled)
        overlays.SetPlacedPicture(PlacedPicture::Load(m_encoding->output.pictureFile,
                                                      PicturePlacement::FromValues(m_encoding->output.pictureValues)));
    renderer.productionMode = false;
    int width = 0, height = 0;
    compositor.OutputSize(pictureSize.width, pictureSize.height, &width, &height);

    EncoderSettings encoder = MakeEncoderSettings(path, width, height);
    if (!ChooseEncoder(OutputType(), m_encoding, encoder, error))
        return E_FAIL;
    // The engine renders one picture per output frame: a rate the settings fix (20 fps
    // on a 30 fps project) is rendered at that rate, not stamped on the project's frames.
    const double outputRate = static_cast<double>(encoder.rateNumerator) / encoder.rateDenominator;
    // GetFrameRate reads the main group too, so it gives this rate from here on. A rate of
    // 30000/1001 comes to about 29.97.
    for (EditGroup* group : {renderer.MainVideoGroup(), renderer.Timeline().Group(renderer.secondVideoGroup)})
        if (group && group->OutputFrameRate() != outputRate)
            group->SetOutputFrameRate(outputRate);

    FileWriterSink::Groups groups;
    groups.main = renderer.mainVideoGroup;
    // A second group without clips is left out; -1 stands for no group.
    const bool withSecond = renderer.secondVideoGroup >= 0 && renderer.HasSecondVideoClips();
    groups.second = withSecond ? renderer.secondVideoGroup : -1;
    groups.audio = encoder.withAudio ? renderer.audioGroup : -1;
    FileWriterSink sink(compositor, overlays, groups, start, m_position);
    if (m_progress)
        sink.SetWaitWhileHeld([list = m_progress] { list->WaitWhileHeld(); });

    // Declared after the sink, so the engine is destroyed first and does not outlive what it
    // renders into.
    RenderEngine engine(GetUiDispatcher());
    engine.SetExactColour(true);
    // Each step runs only when the one before succeeded, so sink.Start is not reached with a
    // timeline or range the engine refused.
    HResult result = engine.SetTimeline(renderer.Timeline());
    if (Succeeded(result))
        result = engine.SetRenderRange(start, end);
    if (Succeeded(result))
        result = sink.Start(encoder, error);
    if (Failed(result))
        return result;
    {
        // From here Stop can reach the engine. No return may come before the pointer is cleared
        // below, or Stop could call an engine already destroyed.
        std::lock_guard lock(m_mutex);
        m_engine = &engine;
    }
    // A stop that came before the engine was known (the run's own flag stays set).
    if (m_stopRequested || (m_progress && m_progress->IsStopRequested()))
        engine.Abort();
    result = engine.Run(sink, nullptr);
    // Keeps this thread here until the render ends, as engine and sink are locals.
    if (Succeeded(result))
        result = engine.Wait();
    {
        std::lock_guard lock(m_mutex);
        m_engine = nullptr;
    }
    if (Failed(result) && result != E_ABORT) {
        *error = engine.ErrorText().empty() ? sink.ErrorText() : engine.ErrorText();
        sink.Finish(true);
        return result;
    }
    // A stopped render still ends its file properly: the user may keep the part made.
    const HResult finished = sink.Finish(false);
    // A file that could not be finished outranks the render's own result: even after a stop this
    // error is returned, and RenderRange then deletes the file.
    if (Failed(finished)) {
        *error = sink.ErrorText();
        return finished;
    }
    return result;
}
