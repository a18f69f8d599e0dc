// ProductionSession::Run: the task list of each output type, and the run.
#include <algorithm>
#include <cmath>

#include "document/output/OutputNaming.h"
#include "document/output/OutputTypeTable.h"
#include "document/settings/FolderLocations.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "playback/renderer/TimelineRenderer.h"
#include "platform/thread/UiDispatcher.h"
#include "production/format/AviHeaderPatch.h"
#include "production/player/CompanionSize.h"
#include "production/session/ProductionExportJob.h"
#include "production/encoding/EncoderChoice.h"
#include "production/session/ProductionFiles.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionSession.h"
#include "production/session/RenderCopyTasks.h"
#include "production/finishing/SegmentOutputs.h"
#include "production/session/SessionRoles.h"
#include "resources/AskUser.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

// Appended to the temp title so that the companion's render does not write over the main render's
// temp file in the same folder.
const char* const kCompanionTempSuffix = "_companion";
const char* const kMpeg4TempSuffix = "_mp4";

// The base stage count of each output type (types 8, 9 and 14: 2 with a companion video).
int BaseStageCount(uint32_t type, bool companion)
{
    // The result divides the progress scale in AppendEntries, so it must not be 0; an unknown type
    // therefore counts as 1.
    switch (type) {
    // These types render to the temp file first and then hand it to a back end, so two entries
    // share the bar.
    case 3: case 5: case 6: case 7: case 12:
        return 2;
    case 8: case 9: case 14:
        return companion ? 2 : 1;
    default:
        return 1;
    }
}

// Swaps the extension of a path. The caller gives the extension without its dot, which is added
// here.
wxString WithExtension(const wxString& path, const wxString& extension)
{
    wxString folder, title;
    SplitFolderAndName(path, &folder, nullptr);
    SplitFileTitle(path, &title, nullptr);
    return folder + title + "." + extension;
}

// Drives the list without a window: posted work runs here, the poll every 100 ms.
void RunWithoutWindow(ProgressTaskList& list)
{
    UiDispatcher& dispatcher = GetUiDispatcher();
    list.Start();
    while (!list.HasRunEnded()) {
        // Posted work is drained before each tick, so a message posted by a running entry waits
        // for about one poll at most.
        while (dispatcher.RunOnePending()) {
        }
        list.OnTimerTick();
        list.WaitForRunEnd(std::chrono::milliseconds(100));
    }
    // Work posted between the last drain and the end of the run would otherwise stay in the queue,
    // for instance the missing back end message from AppendBackEnd.
    while (dispatcher.RunOnePending()) {
    }
}

} // namespace

// The files of each possible output: sources are the intermediate files, targets the final ones.
// The two lists of a member run in parallel, so source n belongs to target n.
struct ProductionSession::FileLists {
    BackEndFiles main, companion, audio, mpeg4;
};

// Derives one source and one target for every kind of output, whether or not this run makes it;
// AppendEntries picks the ones it needs. It reads tempPath, outputPath and effectiveOutputPath, so
// Run must have settled all three. With a temp file r1.avi, the companion renders to
// r1_companion.avi, the sound to r1 with the extension of type 13, and the MPEG-4 source to r1_mp4
// with the extension of type 12.
ProductionSession::FileLists ProductionSession::BuildFileLists() const
{
    FileLists lists;
    wxString tempTitle, tempExtension;
    SplitFileTitle(tempPath, &tempTitle, &tempExtension);
    const wxString outputFolderOfTarget = GetFolderOfPath(effectiveOutputPath);
    lists.main = {{tempPath}, {effectiveOutputPath}};
    lists.companion = {{GetFolderOfPath(tempPath) + tempTitle + kCompanionTempSuffix + "." + tempExtension},
                       {outputFolderOfTarget + MakeCompanionVideoName(effectiveOutputPath, settings, true)}};
    const wxString audioSource = WithExtension(tempPath, OutputExtension(13));
    const wxString audioTarget = outputFolderOfTarget + MakeAudioCompanionName(effectiveOutputPath, settings);
    lists.audio = {{audioSource}, {audioTarget}};
    wxString audioTitle;
    SplitFileTitle(audioSource, &audioTitle, nullptr);
    lists.mpeg4 = {{GetFolderOfPath(audioSource) + audioTitle + kMpeg4TempSuffix + "." + OutputExtension(12)},
                   {GetFolderOfPath(audioTarget) + MakeSuffixedName(outputPath, settings)}};
    return lists;
}

// Replaces the single name in each list by segmentCount numbered ones. Each list must still hold
// its one unnumbered name, because front() is the pattern for them all. A count of 0 would leave
// the lists empty and break the front() calls in Run, which is why Run calls this only for a
// positive count.
void ProductionSession::NumberPerSegment(FileLists& lists, size_t segmentCount) const
{
    const auto number = [segmentCount](BackEndFiles& files) {
        BackEndFiles numbered;
        for (size_t n = 0; n < segmentCount; ++n) {
            numbered.sources.push_back(MakeNumberedName(files.sources.front(), static_cast<int>(n), true));
            numbered.targets.push_back(MakeNumberedName(files.targets.front(), static_cast<int>(n), true));
        }
        files = std::move(numbered);
    };
    number(lists.main);
    number(lists.companion);
    // With chapters in one file, the audio and MPEG-4 outputs stay single and unnumbered.
    if (!SegmentChaptersOn(*settings)) {
        number(lists.audio);
        number(lists.mpeg4);
    }
}

// Turns a body that returns 1 for success into a routine that returns 0 for success.
// PrepareRenderCopy's 1 thus becomes 0, while any other result, or an empty body, becomes 1. The
// routine keeps a pointer to the session, so the session must outlive the run.
std::function<unsigned()> ProductionSession::TaskRoutine(std::function<int()> body)
{
    // Whatever the body does, its entry ends exactly once: the batch thread waits for it.
    return [this, body = std::move(body)]() -> unsigned {
        const int result = body ? body() : 0;
        progressDialog->EndCurrentEntry();
        return result == 1 ? 0 : 1;
    };
}

// Completes a copy of the caller's entry and queues it. The back end's routine is made here, while
// the list is being built, not when the entry's turn comes, so the choice between entrySettings
// and settings is also made now.
void ProductionSession::AppendBackEnd(ProgressDialogEntry entry, BackEndKind kind, const BackEndFiles& files)
{
    entry.sources = files.sources;
    entry.targets = files.targets;
    ProductionBackEnds::Routine routine;
    if (backEnds)
        routine = backEnds->MakeRoutine(kind, files, entrySettings ? entrySettings.get() : settings, *progressDialog);
    entry.routine = TaskRoutine([this, routine]() -> int {
        if (routine) {
            // Success changes sign twice on the way out: the back end's 0 becomes 1 for
            // TaskRoutine, which hands 0 to the list.
            if (routine() == 0)
                return 1;
            exportJob->failed = true; // a back end that failed any of its files fails the run
            return 0;
        }
        // No back end for this kind: the production fails and says so.
        exportJob->failed = true;
        // Without the stop the entries queued after this one would still get their turn. The
        // message goes through the dispatcher, so this routine does not wait for the user's
        // answer.
        progressDialog->RequestStop();
        GetUiDispatcher().Post([] { AskUser(PromptOk | PromptIconError, IDS_BACK_END_MISSING); });
        return 0;
    });
    progressDialog->AddOutputEntry(entry);
}

// Queues the run's entries in the order they must run. Three patterns, R, B and F, are filled
// first, and each case copies one and changes what differs. A preparation entry has to stand
// directly before the render it serves, because it swaps the export job's renderer for one of a
// filtered copy of the timeline.
void ProductionSession::AppendEntries(const FileLists& lists, const RenderLengths& lengths, int stageCount)
{
    const uint32_t type = OutputTypeOf(*settings);
    // Each counted stage gets an equal part of the bar. Type 3 with the extra audio output has 2 +
    // 1 = 3 stages, so each takes a third.
    const double share = ProgressFullScale / stageCount;
    ProgressTaskList& list = *progressDialog;

    ProgressDialogEntry render; // R
    render.total = lengths.project;
    render.stepText = LoadResourceString(recordedProduction ? IDS_PRODUCING_RECORDED : IDS_PRODUCING);
    render.title = LoadResourceString(IDS_RESULT_VIDEO);
    render.share = share;
    // This routine is not wrapped by TaskRoutine, so RenderThread's own return value reaches the
    // list unchanged.
    render.routine = [job = exportJob] { return job->RenderThread(); };
    render.pollProgress = true;
    render.moveOutputs = true;
    render.patchAvi = true;
    render.recordsStart = true;
    render.recordsOutput = true;
    render.appliesTypeDefaults = true;
    render.sources = lists.main.sources;
    render.targets = lists.main.targets;

    ProgressDialogEntry backEnd; // B
    backEnd.total = 100;
    backEnd.share = share;
    backEnd.pollProgress = false;
    backEnd.recordsOutput = true;
    backEnd.restoreAfter = true;

    // Copied from the render pattern, so it must come after that one is complete; it keeps the
    // project length, the share and the moving of outputs.
    ProgressDialogEntry toFile = render; // F
    toFile.stepText = LoadResourceString(IDS_RENDER_AUDIO_STEP);
    toFile.title = LoadResourceString(IDS_RESULT_AUDIO);
    toFile.restoreAfter = true;
    toFile.patchAvi = false;
    toFile.typeCode = 13;
    toFile.sources = lists.audio.sources;
    toFile.targets = lists.audio.targets;

    // Builds the entry that runs PrepareRenderCopy. It takes no share of the bar, since the stage
    // count leaves preparations out.
    const auto preparation = [this](RenderCopyKind kind, bool applyDefaults, int defaultsType) {
        ProgressDialogEntry entry; // T
        entry.share = 0;
        entry.pollProgress = kind != RenderCopyKind::SelectedKinds;
        entry.appliesTypeDefaults = applyDefaults;
        entry.typeCode = defaultsType;
        entry.routine = TaskRoutine([this, kind] { return PrepareRenderCopy(*this, kind); });
        return entry;
    };
    const auto renderAs = [&](int typeCode) {
        ProgressDialogEntry entry = render;
        entry.typeCode = typeCode;
        return entry;
    };

    switch (type) {
    case 0:
        list.AddOutputEntry(renderAs(0));
        break;
    case 4: {
        ProgressDialogEntry entry = renderAs(4);
        entry.patchAvi = false;
        list.AddOutputEntry(entry);
        break;
    }
    case 3: case 5: case 6: case 7: case 12: {
        ProgressDialogEntry entry = renderAs(static_cast<int>(type));
        // The render stays in its temp file because the back end queued next reads it from there.
        // That entry records the output instead, so the same result is not recorded twice.
        entry.moveOutputs = false;
        entry.recordsOutput = false;
        list.AddOutputEntry(entry);
        const int detail = type == 3 ? IDS_ENCODER_STEP : type == 5 ? IDS_FRAME_EXPORT_STEP
                         : type == 6 ? IDS_RECOMPRESS_STEP : type == 7 ? IDS_CONVERT_MOVIE_STEP
                                     : IDS_CONVERT_MP4_STEP;
        // Types 7 and 12 use the same back end and differ only in the step text chosen above.
        const BackEndKind kind = type == 3 ? BackEndKind::EncoderLibrary : type == 5 ? BackEndKind::FrameExport
                               : type == 6 ? BackEndKind::Recompress : BackEndKind::Movie;
        ProgressDialogEntry entryB = backEnd;
        entryB.stepText = LoadResourceString(detail);
        if (type != 5 && type != 6)
            entryB.title = LoadResourceString(IDS_RESULT_VIDEO);
        AppendBackEnd(entryB, kind, lists.main);
        break;
    }
    case 8: case 9: case 14: {
        const bool companion = CompanionVideoOn(*settings);
        // Any companion type other than 14 is rendered as 9.
        const int companionType = CompanionOutputTypeOf(*settings) == 14 ? 14 : 9;
        const bool exclude = ExcludeSecondVideoOn(*settings);
        if (companion) {
            if (!exclude) {
                // This copy exchanges the two video streams, so the second video is rendered as if
                // it were the main one.
                list.AddOutputEntry(preparation(RenderCopyKind::Stream, true, companionType));
                ProgressDialogEntry entry = renderAs(companionType);
                // Progress is measured against the second video's own length. With the project's
                // length, a shorter companion would end before its part of the bar was full.
                entry.total = lengths.secondVideo;
                entry.stepText = LoadResourceString(IDS_RENDER_COMPANION_STEP);
                entry.sources = lists.companion.sources;
                entry.targets = lists.companion.targets;
                entry.recordsOutput = false;
                // The companion's preparation puts the companion's settings over the main ones.
                // They have to be put back before the next preparation reads them for the main
                // video.
                entry.restoreAfter = true;
                entry.patchAvi = false;
                list.AddOutputEntry(entry);
            }
            list.AddOutputEntry(preparation(RenderCopyKind::Copy, true, companionType));
            // A main video of type 8 keeps its type; types 9 and 14 follow the companion. Type 9
            // with a companion of type 14 is therefore rendered as 14.
            ProgressDialogEntry entry = renderAs(type == 8 ? 8 : companionType);
            entry.total = lengths.mainVideo;
            entry.stepText = LoadResourceString(IDS_RENDER_MAIN_PACKAGE_STEP);
            entry.patchAvi = false;
            entry.restoreAfter = true;
            // The mark is 1 only when the companion's own render was queued ahead of this one.
            entry.runMark = exclude ? 0 : 1;
            list.AddOutputEntry(entry);
            break;
        }
        if (exclude)
            list.AddOutputEntry(preparation(RenderCopyKind::Copy, true, static_cast<int>(type)));
        // For type 8 a copy without audio is made only if the timeline has audio to leave out;
        // types 9 and 14 get one whenever audio is switched off.
        bool withoutAudio = !ProduceAudioOn(*settings) && (type != 8 || TimelineHasAudio());
        if (withoutAudio)
            list.AddOutputEntry(preparation(RenderCopyKind::WithoutAudio, true, static_cast<int>(type)));
        ProgressDialogEntry entry = renderAs(static_cast<int>(type));
        entry.patchAvi = false;
        entry.restoreAfter = type != 8 || withoutAudio;
        // The stream entry below reads tempPath, so a type 8 render is left there unless each
        // segment has a file of its own.
        if (type == 8 && PackageStreamOn(*settings))
            entry.moveOutputs = FilePerSegmentOn(*settings);
        // The stream entry records the result in place of the render.
        if (PackageStreamOn(*settings))
            entry.recordsOutput = false;
        list.AddOutputEntry(entry);
        if (PackageStreamOn(*settings)) {
            ProgressDialogEntry stream; // S
            // The base stage count is 1 here and the render already takes it, so the stream adds
            // nothing to the bar.
            stream.share = 0;
            stream.title = LoadResourceString(IDS_RESULT_VIDEO);
            stream.recordsOutput = true;
            AppendBackEnd(stream, BackEndKind::PlayerStream, {{tempPath}, {outputPath}, PlayerDescriptionText()});
        }
        break;
    }
    default: // 1, 2, 10, 11, 13 and above 14
        // These types queue no video render: their only output is the sound, written to the audio
        // files.
        list.AddOutputEntry(preparation(RenderCopyKind::SelectedKinds, false, 0));
        list.AddOutputEntry(toFile);
        break;
    }

    // The extra outputs.
    if (ExtraAudioOutputOn(*settings)) {
        list.AddOutputEntry(preparation(RenderCopyKind::SelectedKinds, false, 0));
        list.AddOutputEntry(toFile);
    }
    // The MPEG-4 output is rendered anew from the timeline into its own temp file and then
    // converted, independently of the main output's format. These two entries are the 2 stages
    // that Run adds for it.
    if (ExtraMpeg4OutputOn(*settings)) {
        ProgressDialogEntry entry = renderAs(12);
        entry.stepText = LoadResourceString(IDS_RENDER_MPEG4_STEP);
        entry.sources = lists.mpeg4.sources;
        entry.targets = lists.mpeg4.targets;
        entry.moveOutputs = false;
        entry.recordsOutput = false;
        list.AddOutputEntry(entry);
        ProgressDialogEntry entryB = backEnd;
        entryB.stepText = LoadResourceString(IDS_CONVERT_MPEG4_STEP);
        entryB.title = LoadResourceString(IDS_RESULT_MPEG4);
        AppendBackEnd(entryB, BackEndKind::ExtraMpeg4, lists.mpeg4);
    }
    // Queued last, so that finishing starts after the entries that make the outputs.
    if (addInEntryQueued)
        list.AddOutputEntry(AddInFinishingEntry(stageCount));
}

// Builds the entry that runs the finishing stage within the list. It has no sources or targets, as
// it makes no file for the list to move.
ProgressDialogEntry ProductionSession::AddInFinishingEntry(int stageCount)
{
    ProgressDialogEntry entry;
    entry.total = 100;
    entry.stepText = entry.title = LoadResourceString(IDS_ADDIN_FINISHING);
    entry.share = std::floor(ProgressFullScale / stageCount); // whole numbers
    entry.pollProgress = false;
    entry.routine = TaskRoutine([this] {
        RunFinishingStage();
        // A stop during finishing sets keepPartial but still returns 1, so the entry itself does
        // not count as failed.
        if (progressDialog->IsStopRequested())
            keepPartial = true;
        return 1;
    });
    return entry;
}

// Prepares and drives one whole production. The order matters: paths come before file lists, the
// second-video flags are settled before the stages are counted, and everything is fixed before the
// entries copy it. Some switches in the settings are changed in place on the way. Returns 0
// without a list, settings or export job, E_FAIL when the player page cannot be written, and
// otherwise the list's result.
int ProductionSession::Run(bool noDialog)
{
    if (!progressDialog || !settings || !exportJob)
        return 0;
    ProgressTaskList& list = *progressDialog;
    // Produced AVI files get their stream rates written back after each entry.
    list.SetAviPostProcessing(PatchAviHeader, {});
    // Settings kept by a companion entry of an earlier run must not be put back during this one.
    savedSettings.reset();
    entrySettings.reset();
    list.ResetCounters();
    outputSizes.clear();
    outputTitles.clear();
    outputFiles.clear();
    producedFiles.clear();
    entryStartTimes.clear();
    entryEndTimes.clear();

    // Output folder and names.
    wxString folder = OutputFolderOf(*settings);
    if (!EnsureFolderPath(folder, true))
        AskUser(PromptOk | PromptIconError, IDS_OUTPUT_FOLDER_FAILED, folder);
    // Has to come before the temp path, which takes its fallback folder from effectiveOutputPath.
    ComputeOutputPaths(true);
    resultReport.clear();
    // The intermediate files lie in the user's own cache, where those of a production
    // that was killed are found and removed; never in the output folder.
    tempPath = MakeTempFilePath(IntermediateFolderOr(GetFolderOfPath(effectiveOutputPath)), kRenderTempPrefix,
                                IntermediateExtension(OutputTypeOf(*settings)));
    DeleteFileIfExists(tempPath); // the name is this run's; its entries write it when they need it
    // In this case only outputPath moves directly into the output folder; effectiveOutputPath
    // keeps the value just computed, and the main target still follows it.
    if (ListingOn(*settings) && SubFolderSwitchOn(*settings))
        outputPath = WithTrailingSeparator(OutputFolderOf(*settings)) + outputFileName;
    exportJob->SetOutputTitle(outputTitle);
    exportJob->SetProgressDialog(progressDialog);

    // Range and lengths.
    exportJob->SetRange(settings->general.rangeStart, settings->general.rangeEnd);
    // A start or end of -1 means that it is not set, and one unset end is enough to drop the
    // range. The later tests ask for a range above 0, so an empty or reversed one also counts as
    // none.
    const bool rangeSet = settings->general.rangeStart != -1 && settings->general.rangeEnd != -1;
    const int64_t range = rangeSet ? settings->general.rangeEnd - settings->general.rangeStart : 0;
    int64_t lengths[6] = {}; // streams 0, 1, 6, 7, 2, 12
    const int streams[6] = {StreamMainVideo, StreamMainAudio, StreamSecondVideo, StreamSecondAudio, StreamAudio,
                            StreamExtraAudio};
    for (int i = 0; i < 6; ++i)
        lengths[i] = model ? model->GetStreamLength(streams[i]) : 0;
    int64_t projectLength = *std::max_element(lengths, lengths + 6);
    // With a range, the two clip sound streams at indexes 1 and 3 are left out of the longest
    // length. If the longest of the others is 90 and the range is 30, the total is 30; if it is
    // only 20, the total stays 20.
    if (range > 0)
        projectLength = std::min({std::max({lengths[0], lengths[2], lengths[4], lengths[5]}), range});
    // Without a model, or with nothing in these streams, the export job's own duration is used.
    if (projectLength <= 0)
        projectLength = exportJob->GetDuration();
    // The renders of a companion and of its main video count their own stream, within
    // the range.
    const auto inRange = [&](int64_t length) {
        // With a range of 30, a stream of 20 counts 20 and one of 90 counts 30. An empty stream
        // gives 0 and falls back to the project length, so that its progress is not measured
        // against nothing.
        const int64_t clamped = range > 0 ? std::min(length, range) : length;
        return clamped > 0 ? clamped : projectLength;
    };
    // Index 2 of lengths holds the second video, because the array follows the order of streams
    // and not the stream numbers.
    const RenderLengths renderLengths{projectLength, inRange(lengths[0]), inRange(lengths[2])};

    // One file per kept segment, or one file.
    const size_t segmentCount = CollectSegmentOutputs(*this).size();
    // Switching the option off keeps later tests of it, such as the one for type 8 in
    // AppendEntries, in step with the single unnumbered files.
    if (segmentCount == 0)
        SetFilePerSegment(*settings, false);
    FileLists lists = BuildFileLists();
    if (segmentCount > 0)
        NumberPerSegment(lists, segmentCount);
    m_runSources.clear();
    m_runTargets.clear();
    m_targetsBefore.clear();
    // All four lists are registered, including outputs this run may not make. Which targets
    // already exist must be noted before anything is written, or an older file could not be told
    // from one of this run. CountRunTarget adds the player page's files later by the same rule.
    for (const BackEndFiles* files : {&lists.main, &lists.companion, &lists.audio, &lists.mpeg4}) {
        m_runSources.insert(m_runSources.end(), files->sources.begin(), files->sources.end());
        for (const wxString& target : files->targets) {
            m_runTargets.push_back(target);
            if (FileExists(target))
                m_targetsBefore.insert(target);
        }
    }
    exportJob->SetOutputPath(lists.main.targets.front());

    // Second-video flags.
    const uint32_t type = OutputTypeOf(*settings);
    const bool hasSecondVideo = model && model->GetItemCount(StreamSecondVideo) > 0;
    // The flags survive only for player types, and with a companion only if the timeline has a
    // second video. Type 9 with the companion on but no such clip loses them, so this must precede
    // the checks below and the stage count.
    if (!(IsPlayerOutputType(type) && (!CompanionVideoOn(*settings) || hasSecondVideo)))
        ClearSecondVideoFlags(*settings);
    if (CompanionVideoOn(*settings))
        exportJob->sizeFromSources = true;
    ApplyCompanionSize(*settings, *exportJob);
    usesSecondVideo = CompanionVideoOn(*settings) || ExcludeSecondVideoOn(*settings);
    // The parameter is 1 for type 9 or with a companion, and 0 for the other types that only
    // exclude the second video. Without either use it keeps its earlier value.
    if (usesSecondVideo)
        exportJob->outputParameter = type == 9 || CompanionVideoOn(*settings) ? 1 : 0;

    // Stages.
    addInFinishing = AddInFinishingWanted(*settings);
    const bool addInsInList = addInsInDialog && addInFinishing && AddInStageOf(*settings) == kAddInStageInList;
    // A recorded production gets no add-in entry in the list. AppendEntries reads this flag, so it
    // is set before the entries are made.
    addInEntryQueued = addInsInList && !recordedProduction;
    int stageCount = BaseStageCount(type, CompanionVideoOn(*settings));
    // One stage for the sound render here, and two below for the MPEG-4 render and its conversion.
    // Type 3 with both extras comes to 2 + 1 + 2 = 5.
    if (ExtraAudioOutputOn(*settings))
        stageCount += 1;
    if (ExtraMpeg4OutputOn(*settings))
        stageCount += 2;
    if (addInsInList && settings->tailOptions.addInFileEnabled == 0)
        stageCount += 1;

    if (!noDialog) {
        list.SetTitle(LoadResourceString(recordedProduction ? IDS_PRODUCING_RECORDED : IDS_PRODUCING));
        list.SetStatusText(LoadResourceString(IDS_PRODUCTION_STATUS));
    }
    // The player outputs without the package stream write their player page now, with
    // or without annotations (the looks page of a player without them shapes it too);
    // the page goes with the run's other outputs when it is discarded.
    if (WritesPlayerPage(*settings) &&
        !WritePlayerPageOf(lists.main.targets.front(),
                           lists.companion.targets.empty() ? wxString() : lists.companion.targets.front()))
        return E_FAIL;
    AppendEntries(lists, renderLengths, stageCount);
    WritePictureFromVideo();
    list.SetTotal(projectLength);
    list.SetWorker([this] { return BatchThread(); });

    // Without a dialog the batch runs directly in this call. Otherwise the list runs the worker
    // set above, driven by the caller's modal window if there is one, or else by the polling loop.
    if (noDialog)
        RunBatch();
    else if (runModal)
        runModal(list);
    else
        RunWithoutWindow(list);
    return list.GetResult();
}
