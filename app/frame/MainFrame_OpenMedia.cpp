// Media named from outside the window (the command line, a text hand-off, the watched
// folder): opened by its mode text into a private timeline that is produced with the
// production road or unattended with a preset.
#include <optional>

#include <wx/timer.h>

#include "app/AppStringIds.h"
#include "app/companions/CompanionNotice.h"
#include "app/frame/MainFrame.h"
#include "app/media/MediaFolderWatch.h"
#include "app/media/MediaOpenModes.h"
#include "app/media/MediaTimeline.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/media/MediaLibraryImport.h"
#include "ui/timeline/TimelinePane.h"
#include "app/commands/ProductionProgress.h"
#include "app/media/WatchedFolder.h"
#include "document/output/OutputTypeTable.h"
#include "document/assets/PresetList.h"
#include "document/project/ProjectDocument.h"
#include "document/media/RecordingFileReader.h"
#include "model/media/RecordingNumber.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipBinPane.h"

namespace {

constexpr int kStrMediaMoved = 151;
constexpr int kStrProductionRunning = 972;
constexpr int kMediaWatchIntervalMs = 500;
// What an unattended output's name adds to the title of its source.
const wxString kUnattendedOutputSuffix = wxT("-produced");

// The preset an unattended production uses: the first for an empty argument, the
// number for digits, else the one of that name or the first.
int PresetIndexOfArgument(const wxString& argument, const PresetList& presets)
{
    long number = 0;
    if (!argument.empty() && argument.IsNumber() && argument.ToLong(&number))
        return static_cast<int>(std::min<long>(number, presets.GetCount()));
    return std::max(0, argument.empty() ? 0 : presets.FindIndexByName(argument));
}

} // namespace

bool MainFrame::SetWatchFolder(const wxString& folder, const wxString& argument)
{
    m_watchedFolder = std::make_unique<WatchedFolder>(
        folder, argument, [this](const wxString& path, const wxString& mode, const wxString& modeArgument) {
            OpenMediaAsProject(path, wxString(), mode, modeArgument);
        });
    return m_watchedFolder->Start();
}

void MainFrame::OnHandOffText(const wxString& text)
{
    if (const std::optional<MediaOpenRequest> request = TakeHandOffText(text)) {
        OpenMediaAsProject(request->path, wxString(), request->mode, wxString());
        Raise();
    }
}

void MainFrame::OpenMediaAsProject(const wxString& path, const wxString& secondFile, const wxString& mode,
                                   const wxString& modeArgument)
{
    if (GetShownPane() != SwitchablePane::ClipBin)
        BackToLibrary();
    // Files opened from outside are offered again in the recent media.
    GetSettings().general.paths43.Add(path);
    UpdateRecentMenuB();
    GetPreviewCanvas().Stop();
    const MediaOpenPlan plan = PlanMediaOpen(mode);
    if (plan.addToLibrary)
        AddFilesToLibrary(GetDocument(), {path});
    if (plan.privateTimeline) {
        if (m_producing) {
            // Produced later by hand: the file waits in the library, nothing is appended.
            GetUserPrompt().Ask(FormatResourceString(kStrProductionRunning, path), PromptOk | PromptIconWarning);
            AddFilesToLibrary(GetDocument(), {path});
            return;
        }
        // A project file brings its own timeline; any other file is laid into a new one.
        std::optional<ProjectDocument> project;
        std::optional<TimelineModel> mediaModel;
        MediaTimelineContent content;
        if (IsProjectFile(path) ? !LoadProjectTimeline(project.emplace(), path, &content)
                                : !BuildMediaTimeline(mediaModel.emplace(true), path, &content))
            return;
        TimelineModel& model = project ? *project->GetModel() : *mediaModel;
        wxString title;
        SplitFileTitle(GetFileNameOfPath(path), &title, nullptr);
        if (plan.then == MediaOpenPlan::Then::ProductionWizard) {
            m_productionModel = &model;
            ProduceProject(title, content.hasContent, content.mediaFiles);
            m_productionModel = nullptr;
        } else {
            ProduceUnattended(&model, path, secondFile, modeArgument);
        }
        // A companion that handed the file over learns that its production has ended.
        NotifyCompanionOfProduction();
        if (plan.closesFrame) {
            GetDocument().SetModified(false);
            CallAfter([this] { Close(); });
        }
    }
    if (plan.appendToProject && !m_producing && !IsProjectFile(path))
        AppendOpenedMedia(path);
}

bool MainFrame::AppendOpenedMedia(const wxString& path)
{
    bool hasSecond = false;
    if (IsRecordingFilePath(path)) {
        RecordingFileReader reader;
        wxString second;
        if (reader.Open(path) == S_OK)
            reader.GetPart2(&second);
        hasSecond = !second.empty();
    }
    const int64_t placedAt = AppendRecordingToProject(path, hasSecond);
    if (placedAt < 0)
        return false;
    GetPreviewCanvas().SeekTo(placedAt);
    g_timeSelection.SetSelection(placedAt, placedAt, 0);
    return true;
}

bool MainFrame::ProduceUnattended(TimelineModel* model, const wxString& path, const wxString& secondFile,
                                  const wxString& modeArgument)
{
    PresetList presets;
    presets.LoadAll(0, false);
    const int index = PresetIndexOfArgument(modeArgument, presets);
    if (index >= presets.GetCount()) {
        // No such preset: nothing is produced and the unattended editor ends.
        CallAfter([this] { Close(); });
        return false;
    }
    ProductionSettings settings = presets.GetAt(index)->Settings();
    settings.general.rangeStart = settings.general.rangeEnd = -1;
    wxString outputPath = secondFile;
    if (outputPath.empty()) {
        wxString folder, title;
        SplitFolderAndName(path, &folder, nullptr);
        SplitFileTitle(GetFileNameOfPath(path), &title, nullptr);
        outputPath = WithTrailingSeparator(folder) + title + kUnattendedOutputSuffix + "." +
                     OutputExtension(settings.output.format.outputType);
    } else {
        wxString folder;
        SplitFolderAndName(outputPath, &folder, nullptr);
        CreateFolderPath(folder);
    }
    // The outputs land beside the recording, maybe in the watched folder: never taken in.
    if (m_watchedFolder)
        m_watchedFolder->IgnoreOwnFile(outputPath);
    m_producing = true;
    const ModelProductionResult result =
        ProduceModelToFile(model, settings, outputPath, ShowInProgressDialog(this, kStringProductionTitle, kStringProducing));
    m_producing = false;
    if (m_watchedFolder) {
        wxString folder;
        SplitFolderAndName(outputPath, &folder, nullptr);
        for (const wxString& file : result.files)
            m_watchedFolder->IgnoreOwnFile(file.StartsWith("/") ? file : WithTrailingSeparator(folder) + file);
    }
    return result.Produced();
}

void MainFrame::StartMediaFolderWatch()
{
    m_mediaWatch = std::make_unique<MediaFolderWatch>();
    m_mediaWatchTimer = std::make_unique<wxTimer>();
    m_mediaWatchTimer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnMediaFolderChanges(); });
    m_mediaWatchTimer->Start(kMediaWatchIntervalMs);
}

void MainFrame::OnMediaFolderChanges()
{
    TimelineModel* model = GetDocument().GetModel();
    // While a production runs or a change is being told, the changes wait their turn.
    if (m_closing || m_producing || m_applyingMediaChanges || !model)
        return;
    m_applyingMediaChanges = true;
    m_mediaWatch->Follow(*model);
    m_mediaWatch->Follow(GetDocument().GetFileList());
    std::vector<wxString> changed;
    for (const FolderChange& change : m_mediaWatch->Apply(*model, &changed)) {
        // The library follows its files too: a renamed file under its new name, a
        // rewritten or deleted one with its picture made again.
        if (change.kind == FolderChangeKind::Renamed)
            GetLibrary().RenamePath(change.path, change.newPath);
        else if (change.kind == FolderChangeKind::Written || change.kind == FolderChangeKind::Deleted)
            GetLibrary().GetList().RefreshPath(change.path);
    }
    for (const wxString& path : changed)
        GetUserPrompt().Ask(FormatResourceString(kStrMediaMoved, path), PromptOk | PromptIconInformation);
    if (!changed.empty())
        GetTimelineDock().SetDocument(&GetDocument());
    m_applyingMediaChanges = false;
}
