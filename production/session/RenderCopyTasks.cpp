#include "production/session/RenderCopyTasks.h"

#include "document/output/OutputTypeTable.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"

namespace {

// Whether kind copies an item of stream, and as which stream.
bool Wanted(RenderCopyKind kind, const ProductionSession& session, int stream, int* copiedAs)
{
    *copiedAs = stream;
    switch (kind) {
    case RenderCopyKind::Copy:
        if (stream == StreamSecondVideo)
            return false;
        if (stream == StreamAudio || stream == StreamExtraAudio)
            return session.produceAudio;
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
        return false; // the main output carries the sound
    }
    return false;
}

// Whether a copy of kind takes the sound of its clips: the main copy when sound is
// produced, beside a companion too (the player page plays the main video's sound, so
// the companion goes without), the copy without audio never.
bool KeepsSound(RenderCopyKind kind, const ProductionSession& session)
{
    switch (kind) {
    case RenderCopyKind::Copy:
        return session.produceAudio;
    case RenderCopyKind::WithoutAudio:
    case RenderCopyKind::Stream:
        return false;
    case RenderCopyKind::SelectedKinds:
        return true;
    }
    return true;
}

// The copies that render the main output give it the output type's extension; those
// that render it alone also rename the session's file.
void GiveOutputTheTypesExtension(ProductionSession& session, RenderCopyKind kind)
{
    if (kind == RenderCopyKind::Stream)
        return;
    SetOutputExtension(session.outputPath, OutputTypeOf(*session.settings), true);
    if (kind != RenderCopyKind::Copy)
        session.outputFileName = GetFileNameOfPath(session.outputPath);
}

// A type-8 companion of its own (not the second video), without a second list or
// chapters, renders without the output list.
bool CompanionLeavesTheListOut(const ProductionSettings& settings)
{
    return OutputTypeOf(settings) == 8 && !SecondListingOn(settings) && !CompanionVideoOn(settings) &&
           !SegmentChaptersOn(settings);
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
    job.silentCopy = false;
    if (!job.Renderer() || !session.model)
        return 1;
    if (kind == RenderCopyKind::Copy || kind == RenderCopyKind::Stream)
        session.produceAudio = ProduceAudioOn(*session.settings);
    // What the companion's entry changes in the settings is for that entry only: the
    // batch routine puts these settings back after it.
    std::unique_ptr<ProductionSettings> settingsBefore;
    if (kind == RenderCopyKind::Stream) {
        settingsBefore = std::make_unique<ProductionSettings>(*session.settings);
        session.outputListFlag = ListingOn(*session.settings);
        if (CompanionLeavesTheListOut(*session.settings))
            session.settings->outputList.outputListOption1487 = 0;
    }

    job.savedRenderer = TimelineRenderer::CopyFrom(*job.Renderer());
    auto copy = std::make_unique<TimelineModel>(false);
    const TimelineModel& project = *session.model;
    copy->SetFrameRate(project.GetFrameRate());

    // Copies keep their ids, so that annotations find the same clips. The copies get
    // no media object of their own: the render copy opens its files itself, and the
    // project's items are never touched.
    const bool withSound = KeepsSound(kind, session);
    bool secondVideo = false;
    for (const auto& [id, item] : project.GetItemMap()) {
        int copiedAs = 0;
        if (!item || !Wanted(kind, session, item->stream, &copiedAs))
            continue;
        auto itemCopy = std::make_unique<TimelineItem>(*item);
        itemCopy->media.reset();
        itemCopy->stream = copiedAs;
        if (!withSound)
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
        session.settings->companion.output.format.outputType = CompanionOutputTypeOf(*session.settings);
        UseCompanionSettings(*session.settings);
    }
    if (settingsBefore && !(*settingsBefore == *session.settings))
        session.savedSettings = std::move(settingsBefore);
    GiveOutputTheTypesExtension(session, kind);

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
    job.silentCopy = !withSound;
    return 1;
}
