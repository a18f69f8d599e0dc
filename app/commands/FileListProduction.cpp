#include "app/commands/FileListProduction.h"

#include <optional>

#include <wx/datetime.h>

#include "app/media/MediaTimeline.h"
#include "document/ProductionSettings.h"
#include "document/ProjectDocument.h"
#include "document/SettingsRoles.h"
#include "model/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "production/ProductionExportJob.h"
#include "production/ProductionSession.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/ProgressTaskList.h"
#include "ui/wizards/FileListBatch.h"
#include "ui/wizards/core/BatchOutputNames.h"

namespace {

constexpr int kStrNotProduced = 581, kStrStarted = 582, kStrEnded = 583, kStrFailed = 584, kStrStopped = 585,
              kStrMarked = 1415, kStrUnreadable = 28760, kStrProducedAs = 28761;
const wxString kSeparator = wxT("\n----------------------------------------\n");

wxString Now()
{
    return wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S");
}

bool PathTaken(const wxString& path)
{
    return FileExists(path) || FolderExists(path);
}

} // namespace

FileListProduction::FileListProduction(FileListBatch& batch, FileListOptions options, PresetOf presetOf)
    : m_batch(batch), m_options(std::move(options)), m_presetOf(std::move(presetOf))
{
}

FileListProduction::Produce FileListProduction::ProduceWithoutWindow(std::function<bool()> stop)
{
    return [stop](TimelineModel& model, ProductionSettings& settings, const wxString& path) {
        return ProduceModelToFile(&model, settings, path, [&stop](ProductionExportJob& job, ProductionSession& session) {
            auto list = std::make_shared<ProgressTaskList>(&job);
            session.progressDialog = list.get();
            session.runModal = [&stop](ProgressTaskList& tasks) {
                tasks.Start();
                while (!tasks.HasRunEnded()) {
                    // The run's steps that belong on this thread are posted here.
                    while (GetUiDispatcher().RunOnePending()) {
                    }
                    tasks.OnTimerTick();
                    if (stop && stop())
                        tasks.RequestStop();
                    tasks.WaitForRunEnd(std::chrono::milliseconds(20));
                }
                while (GetUiDispatcher().RunOnePending()) {
                }
            };
            return std::shared_ptr<void>(std::move(list));
        });
    };
}

wxString FileListProduction::Run(const Produce& produce, const std::function<bool()>& cancelled)
{
    wxString report;
    for (int index = 0; index < m_batch.GetFileCount(); ++index) {
        if (index > 0)
            report += kSeparator;
        if (!ProduceFile(index, produce, cancelled, report))
            break;
    }
    return report;
}

bool FileListProduction::ProduceFile(int index, const Produce& produce, const std::function<bool()>& cancelled,
                                     wxString& report)
{
    const ExportFileInfo file = m_batch.GetFileInfo(index);
    if (file.marked) {
        ReportNotProduced(index, kStrMarked, report);
        return true;
    }
    // Each file's own timeline, alive until its production has ended.
    std::optional<ProjectDocument> project;
    std::optional<TimelineModel> media;
    MediaTimelineContent content;
    const bool built = IsProjectFile(file.path) ? LoadProjectTimeline(project.emplace(), file.path, &content)
                                                : BuildMediaTimeline(media.emplace(true), file.path, &content);
    TimelineModel* model = project ? project->GetModel() : media ? &*media : nullptr;
    if (!built || !model || model->GetDuration() <= 0) {
        m_batch.SetStatus(index, BatchFileStatus::Marked);
        ReportNotProduced(index, kStrUnreadable, report);
        return true;
    }
    ProductionSettings settings = m_presetOf(index);
    settings.general.rangeStart = settings.general.rangeEnd = -1;
    // The user's per-file folder and the preset's own-folder option give one folder.
    const bool ownFolder = m_options.subFolderPerFile || SecondListingOn(settings);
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

    const ExportFileInfo done = m_batch.GetFileInfo(index);
    report += done.path + LoadResourceString(kStrStarted) + done.startTime + LoadResourceString(kStrEnded) +
              done.endTime + "\n";
    const bool goOn = result.Produced() && !cancelled();
    if (result.Produced())
        report += FormatResourceString(kStrProducedAs, output);
    else
        report += LoadResourceString(kStrFailed) + result.failureText;
    if (!goOn)
        ReportRemaining(result.Produced() ? index + 1 : index, report);
    return goOn;
}

void FileListProduction::ReportNotProduced(int index, int reasonId, wxString& report)
{
    const wxString now = Now();
    m_batch.SetStartTime(index, now);
    m_batch.SetEndTime(index, now);
    report += m_batch.GetFileInfo(index).path + ": " + LoadResourceString(reasonId);
}

void FileListProduction::ReportRemaining(int from, wxString& report)
{
    report += "\n" + LoadResourceString(kStrStopped);
    for (int index = from; index < m_batch.GetFileCount(); ++index)
        report += "\n" + m_batch.GetFileInfo(index).path + ": " + LoadResourceString(kStrNotProduced);
}
