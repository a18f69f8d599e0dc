/*
 * Produces the files of a batch one by one and writes the report. MeasureFiles builds each
 * timeline once to store its length and mark files that hold nothing; Run later builds each again
 * through ProduceFile, chooses a free output path and hands model, settings and path to a Produce
 * function. ProduceWithoutWindow supplies such a function, driving the task list with a polling
 * loop in place of a modal dialog. Both passes record their results in the shared batch, and the
 * first failure or a cancel ends the run.
 */
#include "app/commands/FileListProduction.h"

#include <optional>

#include <wx/datetime.h>

#include "app/media/MediaTimeline.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/settings/SettingsRoles.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "production/session/ProductionExportJob.h"
#include "production/addins/AddInManager.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/ProgressTaskList.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/core/BatchOutputNames.h"

namespace {

constexpr int kStrNotProduced = 581, kStrStarted = 582, kStrEnded = 583, kStrFailed = 584, kStrStopped = 585,
              kStrMarked = 1415, kStrUnreadable = 28760, kStrProducedAs = 28761, kStrAddInMissing = 28775,
              kStrAddInFailed = 28776;
const wxString kSeparator = wxT("\n----------------------------------------\n");

wxString Now()
{
    return wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S");
}

// Folders count as well, since an output may get a folder of its own.
bool PathTaken(const wxString& path)
{
    return FileExists(path) || FolderExists(path);
}

// The timeline one file is produced from: a project's as it was saved, a media
// file's video and sound.
class FileTimeline {
public:
    // The model, or null when the file holds nothing to produce.
    TimelineModel* Build(const wxString& path)
    {
        MediaTimelineContent content;
        const bool built = IsProjectFile(path) ? LoadProjectTimeline(m_project.emplace(), path, &content)
                                               : BuildMediaTimeline(m_media.emplace(true), path, &content);
        // The project is looked at first, so use a new FileTimeline for each file: a project left
        // from an earlier call would win over a media file built later. The pointer returned is
        // valid only as long as this object lives.
        TimelineModel* model = m_project ? m_project->GetModel() : m_media ? &*m_media : nullptr;
        return built && model && model->GetDuration() > 0 ? model : nullptr;
    }

private:
    std::optional<ProjectDocument> m_project;
    std::optional<TimelineModel> m_media;
};

// The add-ins the production's settings name (none: nothing), made ready before it
// runs and run over what it made once it is finished, as the wizard's production does
// them; one that is missing or fails is noted.
void PrepareAddIns(ProductionSession& session, const std::shared_ptr<AddInManager>& addIns, wxString& note)
{
    // The two the output pages hand a production to: the wizard's and the finishing add-in.
    const GeneralSettings& general = session.settings->general;
    const int kinds = (general.runAddInOption ? AddInManager::KindWizard : 0) |
                      (general.runSecondAddIn ? AddInManager::KindFinishing : 0);
    // With no add-in asked for, the session is left without a manager.
    if (kinds == 0)
        return;
    session.SetAddInManager(addIns.get(), addIns, true);
    addIns->LoadAddIns();
    for (const int kind : {AddInManager::KindWizard, AddInManager::KindFinishing})
        if ((kinds & kind) && !addIns->HasKind(kind)) {
            // One missing kind gives up all add-in work for this file, even if the other kind is
            // present. Only the note is set; the production itself is not called off.
            note = LoadResourceString(kStrAddInMissing);
            return;
        }
    if (Failed(session.LoadAndRunAddIns(kinds))) {
        note = FormatResourceString(kStrAddInFailed, addIns->Status());
        return;
    }
    // Add-ins of the production's own list run there; the others once it is finished.
    if (AddInStageOf(*session.settings) == kAddInStageInList)
        return;
    // The note is held by reference and belongs to the caller's frame, so this step has to run
    // before ProduceModelToFile returns there.
    session.finishStage = [&session, kinds, &note, addIns] {
        if (Failed(session.RunAddIns(kinds)))
            note = FormatResourceString(kStrAddInFailed, addIns->Status());
    };
}

} // namespace

std::optional<bool> FileCarriesSound(const wxString& path)
{
    FileTimeline timeline;
    const TimelineModel* model = timeline.Build(path);
    // No value means there is nothing to produce, which differs from false, a timeline without
    // sound.
    return model ? std::optional<bool>(model->HasAudio()) : std::nullopt;
}

FileListProduction::FileListProduction(FileListBatch& batch, FileListOptions options, PresetOf presetOf)
    : m_batch(batch), m_options(std::move(options)), m_presetOf(std::move(presetOf))
{
}

FileListProduction::Produce FileListProduction::ProduceWithoutWindow(Watch watch)
{
    // The watch is copied into the returned function, so the caller's own may go away; what its
    // callbacks refer to must still last through the run.
    return [watch](TimelineModel& model, ProductionSettings& settings, const wxString& path) {
        const std::shared_ptr<AddInManager>& addIns = watch.addIns;
        wxString addInNote;
        ModelProductionResult result =
            ProduceModelToFile(&model, settings, path, [&](ProductionExportJob& job, ProductionSession& session) {
            if (addIns)
                PrepareAddIns(session, addIns, addInNote);
            auto list = std::make_shared<ProgressTaskList>(&job);
            // The session gets only a raw pointer. The shared pointer returned at the end of this
            // setup function owns the list and has to be held until the run is over.
            session.progressDialog = list.get();
            session.runModal = [&watch](ProgressTaskList& tasks) {
                tasks.Start();
                while (!tasks.HasRunEnded()) {
                    // The run's steps that belong on this thread are posted here.
                    while (GetUiDispatcher().RunOnePending()) {
                    }
                    tasks.OnTimerTick();
                    if (watch.progress)
                        watch.progress(tasks.CurrentDisplay().overallPercent);
                    if (watch.stop && watch.stop())
                        tasks.RequestStop();
                    // Asked anew in each round, so the work resumes within a round of the hold
                    // being lifted.
                    if (watch.held && watch.held())
                        tasks.HoldWork();
                    else
                        tasks.ReleaseWork();
                    // The wait is kept short because this thread also runs the posted steps; an
                    // unlimited wait would leave a step posted meanwhile, and a run that depends
                    // on it, hanging.
                    tasks.WaitForRunEnd(std::chrono::milliseconds(20));
                }
                // Steps posted between the last round and the end of the run are still carried
                // out.
                while (GetUiDispatcher().RunOnePending()) {
                }
            };
            return std::shared_ptr<void>(std::move(list));
        });
        // The manager is shared with the files that follow, so it must not keep callbacks into a
        // production that has ended.
        if (addIns)
            addIns->SetCallbacks(nullptr); // the production's callbacks went with it
        if (result.Produced())
            result.finishingNote = addInNote;
        return result;
    };
}

int64_t FileListProduction::MeasureFiles(const std::function<void(const wxString& path)>& nothingToProduce)
{
    int64_t total = 0;
    for (int index = 0; index < m_batch.GetFileCount(); ++index) {
        const ExportFileInfo file = m_batch.GetFileInfo(index);
        int64_t length = 0;
        if (!file.marked) {
            FileTimeline timeline;
            if (const TimelineModel* model = timeline.Build(file.path))
                length = model->GetDuration();
            else {
                // The mark stays in the batch, so Run reports this file and does not try it again.
                m_batch.SetStatus(index, BatchFileStatus::Marked);
                if (nothingToProduce)
                    nothingToProduce(file.path);
            }
        }
        // Marked files count as 0: lengths of 500 and 300 with a marked file between them are
        // stored as 500, 0, 300 and total 800.
        m_batch.SetDuration(index, length);
        total += length;
    }
    return total;
}

wxString FileListProduction::Run(const Produce& produce, const std::function<bool()>& cancelled)
{
    wxString report;
    for (int index = 0; index < m_batch.GetFileCount(); ++index) {
        if (index > 0)
            report += kSeparator;
        const bool goOn = ProduceFile(index, produce, cancelled, report);
        // Called for skipped files and for the one that ends the batch too, before the loop is
        // left.
        if (m_fileEnded)
            m_fileEnded(index);
        if (!goOn)
            break;
    }
    return report;
}

// Returns whether the batch goes on. Marked and unreadable files are reported and passed over with
// true; a failed production or a cancel returns false.
bool FileListProduction::ProduceFile(int index, const Produce& produce, const std::function<bool()>& cancelled,
                                     wxString& report)
{
    const ExportFileInfo file = m_batch.GetFileInfo(index);
    if (file.marked) {
        ReportNotProduced(index, kStrMarked, report);
        return true;
    }
    // Each file's own timeline, alive until its production has ended.
    FileTimeline timeline;
    TimelineModel* model = timeline.Build(file.path);
    if (!model) {
        m_batch.SetStatus(index, BatchFileStatus::Marked);
        ReportNotProduced(index, kStrUnreadable, report);
        return true;
    }
    ProductionSettings settings = m_presetOf(index);
    // Changes only this file's copy: a range saved with the preset does not reach the production.
    settings.general.rangeStart = settings.general.rangeEnd = -1;
    // The user's per-file folder and the preset's own-folder option give one folder.
    const bool ownFolder = m_options.subFolderPerFile || SecondListingOn(settings);
    // The free name is sought before the folder is created; PathTaken counts folders, so a folder
    // made earlier could make its own name look taken.
    const wxString output = FreeBatchOutputPath(
        BatchOutputPath(m_options.outputFolder, file.path, OutputTypeOf(settings), ownFolder), ownFolder, PathTaken);
    wxString folder;
    SplitFolderAndName(output, &folder, nullptr);
    CreateFolderPath(folder);
    m_batch.SetOutputPath(index, output);
    m_batch.SetDuration(index, model->GetDuration());
    m_batch.SetStartTime(index, Now());
    const ModelProductionResult result = produce(*model, settings, output);
    m_batch.SetEndTime(index, Now());

    // The path actually written replaces the planned one stored above.
    if (result.Produced())
        m_batch.SetOutputPath(index, result.outputPath);
    // Read again because the copy taken at the start lacks the times set since.
    const ExportFileInfo done = m_batch.GetFileInfo(index);
    report += done.path + LoadResourceString(kStrStarted) + done.startTime + LoadResourceString(kStrEnded) +
              done.endTime + "\n";
    const bool goOn = result.Produced() && !cancelled();
    if (result.Produced())
        report += FormatResourceString(kStrProducedAs, result.outputPath);
    else
        report += LoadResourceString(kStrFailed) + result.failureText;
    if (result.Produced() && !result.finishingNote.empty())
        report += "\n" + result.finishingNote;
    // A failed file is listed again among those not produced, a finished one is not. With five
    // files, a failure at index 2 lists 2, 3 and 4; a cancel after index 2 was produced lists 3
    // and 4.
    if (!goOn)
        ReportRemaining(result.Produced() ? index + 1 : index, report);
    return goOn;
}

void FileListProduction::ReportNotProduced(int index, int reasonId, wxString& report)
{
    // One reading serves as both start and end, so a skipped file shows no running time.
    const wxString now = Now();
    m_batch.SetStartTime(index, now);
    m_batch.SetEndTime(index, now);
    report += m_batch.GetFileInfo(index).path + ": " + LoadResourceString(reasonId);
}

void FileListProduction::ReportRemaining(int from, wxString& report)
{
    // When from equals the file count, as after a cancel during the last file, only this line is
    // added.
    report += "\n" + LoadResourceString(kStrStopped);
    for (int index = from; index < m_batch.GetFileCount(); ++index)
        report += "\n" + m_batch.GetFileInfo(index).path + ": " + LoadResourceString(kStrNotProduced);
}
