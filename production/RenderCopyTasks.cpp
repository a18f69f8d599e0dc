#include "production/RenderCopyTasks.h"

#include "model/StreamType.h"
#include "model/TimeValues.h"
#include "model/TimelineModel.h"
#include "playback/TimelineRenderer.h"
#include "production/ProductionExportJob.h"
#include "production/ProductionSession.h"
#include "production/SessionRoles.h"

namespace {

bool IsAudioKind(int stream)
{
    return stream == StreamMainAudio || stream == StreamAudio || stream == StreamSecondAudio ||
           stream == StreamExtraAudio;
}

// Whether kind copies an item of stream, and as which stream.
bool Wanted(RenderCopyKind kind, const ProductionSession& session, int stream, int* copiedAs)
{
    *copiedAs = stream;
    switch (kind) {
    case RenderCopyKind::Copy:
        if (stream == StreamSecondVideo)
            return false;
        if (stream == StreamAudio || stream == StreamExtraAudio)
            return ExcludeSecondVideoOn(*session.settings) && session.produceAudio;
        return true;
    case RenderCopyKind::WithoutAudio:
        return stream != StreamAudio && stream != StreamExtraAudio;
    case RenderCopyKind::SelectedKinds:
        return stream == StreamMainVideo || stream == StreamMainAudio || stream == StreamAudio ||
               stream == StreamTransition || stream == StreamSecondVideo || stream == StreamSecondAudio ||
               stream == StreamExtraAudio;
    case RenderCopyKind::Stream:
        if (stream == StreamMainVideo || stream == StreamSecondVideo) {
            *copiedAs = stream == StreamMainVideo ? StreamSecondVideo : StreamMainVideo;
            return true;
        }
        return IsAudioKind(stream) && session.produceAudio;
    }
    return false;
}

// The companion's groups over the main ones, for the entry that renders the companion.
void UseCompanionSettings(ProductionSettings& settings)
{
    const CompanionOutputSettings& companion = settings.companion;
    settings.output = companion.output;
    settings.optionsA = companion.optionsA;
    settings.playerPage = companion.playerPage;
    settings.quickTime = companion.quickTime;
    settings.encoderDll = companion.encoderDll;
    settings.screenCodec = companion.screenCodec;
    settings.smallOptions = companion.smallOptions;
    settings.package = companion.package;
    settings.sectionE8 = companion.sectionE8;
}

// The companion's cuts end half a frame later and keep their times through the reflow,
// so that a cut on a frame boundary of the companion's own rate removes whole frames.
// Cuts the user fixed are left alone; without a known rate nothing moves.
void WidenCompanionCuts(TimelineItem& item, float rate)
{
    if (!(rate > 0.0f))
        return;
    const auto frame = static_cast<int64_t>(static_cast<double>(UnitsPerSecond) / rate);
    for (const auto& segment : item.segments) {
        auto* cut = segment && segment->type == SegmentCut ? static_cast<CutSegment*>(segment.get()) : nullptr;
        if (!cut || (cut->flags & CutSegment::FlagKeep))
            continue;
        cut->end += frame / 2;
        cut->flags |= CutSegment::FlagNoSnap;
    }
}

} // namespace

int PrepareRenderCopy(ProductionSession& session, RenderCopyKind kind)
{
    ProductionExportJob& job = *session.exportJob;
    job.savedRenderer.reset();
    job.monoModel.reset();
    if (!job.Renderer() || !session.model)
        return 1;
    if (kind == RenderCopyKind::Copy || kind == RenderCopyKind::Stream)
        session.produceAudio = ProduceAudioOn(*session.settings);
    if (kind == RenderCopyKind::Stream)
        session.outputListFlag = ListingOn(*session.settings);

    job.savedRenderer = TimelineRenderer::CopyFrom(*job.Renderer());
    auto copy = std::make_unique<TimelineModel>(false);
    const TimelineModel& project = *session.model;
    copy->SetFrameRate(project.GetFrameRate());

    // Copies keep their ids, so that annotations find the same clips. The copies get
    // no media object of their own: the render copy opens its files itself, and the
    // project's items are never touched.
    bool secondVideo = false;
    for (const auto& [id, item] : project.GetItemMap()) {
        int copiedAs = 0;
        if (!item || !Wanted(kind, session, item->stream, &copiedAs))
            continue;
        auto itemCopy = std::make_unique<TimelineItem>(*item);
        itemCopy->media.reset();
        itemCopy->stream = copiedAs;
        const bool silent = kind == RenderCopyKind::WithoutAudio ||
                            (kind == RenderCopyKind::Copy && !session.produceAudio) ||
                            (kind == RenderCopyKind::Stream && !session.produceAudio);
        if (silent && !IsAudioKind(copiedAs))
            itemCopy->hasAudio = 0;
        if (kind == RenderCopyKind::Stream && item->stream == StreamSecondVideo) {
            // The companion renders at its own clip's whole frame rate; a clip without a
            // known rate keeps the project's.
            secondVideo = true;
            const auto rate = static_cast<float>(item->frameRate);
            if (rate >= 1.0f)
                copy->SetFrameRate(static_cast<double>(static_cast<int>(rate)));
            WidenCompanionCuts(*itemCopy, rate);
        }
        copy->InsertItemWithId(id, std::move(itemCopy));
    }
    if (secondVideo && !ExcludeSecondVideoOn(*session.settings)) {
        // For this entry only: the batch routine puts the saved settings back after it.
        if (session.savedSettings)
            *session.savedSettings = *session.settings;
        else
            session.savedSettings = std::make_unique<ProductionSettings>(*session.settings);
        UseCompanionSettings(*session.settings);
    }

    // A renderer of the copy, with the state of the job's renderer.
    std::unique_ptr<TimelineRenderer> renderer = TimelineRenderer::CopyFor(*job.Renderer(), copy.get());
    TimelineRenderer* bound = renderer.get();
    copy->SetRenderer(std::move(renderer));
    ReflowOptions reflow;
    reflow.queueUpdate = false;
    reflow.refreshFormat = true;
    copy->ReflowTimeline(reflow);
    bound->Update(0);
    job.SetRenderer(bound);
    job.monoModel = std::move(copy);
    return 1;
}
