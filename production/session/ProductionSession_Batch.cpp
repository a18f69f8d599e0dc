// The batch routine of a production: runs the entries one after another, handles
// their files, records their results, and keeps or discards what a stopped run made.
#include <chrono>
#include <filesystem>

#include "document/output/OutputNaming.h"
#include "document/output/TypeDefaults.h"
#include "model/timeline/RendererSurface.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "production/session/AskUserOnUiThread.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionFiles.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

uint32_t TickCount()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t SizeOfFile(const wxString& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(ToFsPath(path), error);
    return error ? 0 : static_cast<int64_t>(size);
}

// Output types whose partial result is discarded without asking.
bool DiscardsWithoutAsking(uint32_t type)
{
    return type == 3 || type == 6 || type == 7 || type == 9 || type == 12 || type == 14;
}

} // namespace

unsigned ProductionSession::BatchThread()
{
    return RunBatch() == 1 ? 0 : 1;
}

int ProductionSession::RunBatch()
{
    ProgressTaskList& list = *progressDialog;
    entrySettings = std::make_unique<ProductionSettings>(*settings);
    exportJob->SetEncodingSettings(entrySettings.get());

    for (int i = 0; i < list.GetStepCount(); ++i) {
        mainOutputEntry = false;
        if (list.GetEntryRecordsStart(i))
            entryStartTimes.push_back(TickCount());
        exportJob->multipleOutputs = list.EntryHasMultipleOutputs(i);
        list.SetSegmentIndex(exportJob->multipleOutputs ? 0 : -1); // the entry's first file
        if (list.GetEntryAppliesTypeDefaults(i)) {
            mainOutputEntry = list.GetEntryRunMark(i) != 0;
            if (!ApplyTypeDefaults(*this, static_cast<uint32_t>(list.GetEntryTypeCode(i)), entrySettings.get())) {
                exportJob->failed = true;
                return StopBatch();
            }
        }
        exportJob->SetEntryType(list.GetEntryTypeCode(i));
        if (!list.StartEntry(i))
            break; // no such entry: nothing to wait for
        list.DoneEvent().Wait();

        // The rate the produced AVI files are marked with.
        const CodecSettings& rate = entrySettings->output.format.videoFrameRate;
        double frameRate = rate.divisor != 0 ? static_cast<double>(rate.rate) / rate.divisor : 0.0;
        if (frameRate == 0.0) {
            const double jobRate = exportJob->GetFrameRate();
            frameRate = jobRate <= ProgressUpperRateFactor ? jobRate : 0.0;
        }
        list.PatchCurrentAviFiles(frameRate);

        if (list.GetCurrentEntryRestores() || list.IsStopRequested())
            RestoreEntrySettings();
        if (list.IsStopRequested() || exportJob->failed)
            return StopBatch();
        list.MoveCurrentOutputs();
        if (list.GetEntryRecordsOutput(i))
            RecordOutput(i);
    }
    return EndBatch(1);
}

void ProductionSession::RestoreEntrySettings()
{
    *entrySettings = *settings;
    if (exportJob->savedRenderer) {
        exportJob->SetRenderer(exportJob->savedRenderer.get());
        exportJob->savedRenderer.reset();
    }
    exportJob->monoModel.reset();
    exportJob->silentCopy = false;
    if (savedSettings) {
        *settings = *savedSettings;
        savedSettings.reset();
    }
}

void ProductionSession::RecordOutput(int index)
{
    ProgressTaskList& list = *progressDialog;
    outputTitles.push_back(list.GetEntryTitle(index));
    entryEndTimes.push_back(TickCount());
    std::vector<wxString> targets;
    list.CopyCurrentTargets(&targets);
    int64_t total = 0;
    for (const wxString& target : targets)
        total += SizeOfFile(target);
    if (!targets.empty())
        outputFiles.push_back(targets.front());
    for (const wxString& target : targets)
        if (FileExists(target))
            producedFiles.push_back(target);
    outputSizes.push_back(total);
}

int ProductionSession::EndBatch(int result)
{
    if (result == 1 && !addInEntryQueued)
        RunFinishingStage();
    progressDialog->SetResult(result);
    exportJob->SetEncodingSettings(nullptr);
    exportJob->SetEntryType(-1);
    entrySettings.reset();
    if (result == 0)
        RestoreProject();
    return result;
}

int ProductionSession::StopBatch()
{
    const int keep = AskKeepPartial();
    if (keep == 0) {
        progressDialog->SetResult(0);
        exportJob->SetEncodingSettings(nullptr);
        exportJob->SetEntryType(-1);
        entrySettings.reset();
        RestoreProject();
        return 0;
    }
    progressDialog->MoveCurrentOutputs();
    return EndBatch(1);
}

void ProductionSession::RestoreProject()
{
    // The live project was never changed (render copies are private to the export
    // job); only the job's markers are made the project's again.
    exportJob->ClearMarkers();
    if (const RendererSurface* renderer = model ? model->GetRenderer() : nullptr)
        for (const ChapterEntry& marker : renderer->chapters)
            exportJob->AddMarker(marker);
}

int ProductionSession::AskKeepPartial()
{
    if (keepPartial)
        return 1;
    const uint32_t type = OutputTypeOf(*settings);
    if (!exportJob->failed && !DiscardsWithoutAsking(type) && !PackageStreamOn(*settings) &&
        !CompanionVideoOn(*settings) && !recordedProduction &&
        AskUserOnUiThread(PromptYesNo | PromptIconQuestion, IDS_KEEP_PARTIAL) == AnswerYes)
        return 1;
    DiscardOutputs();
    return 0;
}

void ProductionSession::DiscardOutputs()
{
    // Only what this run made: its intermediate files (fresh names of this run) and
    // the targets that did not exist before it started. An earlier output of the same
    // name is never deleted.
    for (const wxString& source : m_runSources)
        DeleteFileIfExists(source);
    for (const wxString& target : m_runTargets)
        if (m_targetsBefore.count(target) == 0)
            DeleteFileIfExists(target);
    if (OwnOutputFolderOn(*settings) && !subfolderName.empty()) {
        std::error_code error; // a folder that is not empty stays
        std::filesystem::remove(ToFsPath(outputFolder + subfolderName), error);
    }
}
