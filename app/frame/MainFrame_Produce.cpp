// The produce commands of the main window. Produce and Produce Selection open the
// production wizard over the project's settings; its Finish produces and shows what
// was made. The history lists every recorded production.
#include <utility>
#include <vector>

#include <wx/menu.h>
#include <wx/utils.h>

#include "app/AppStringIds.h"
#include "app/commands/FileListBatchRun.h"
#include "app/commands/FileListProduction.h"
#include "app/commands/ProductionProgress.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/media/SupportedMediaFile.h"
#include "document/assets/PresetList.h"
#include "document/output/ProductionResult.h"
#include "document/view/DesktopResultLauncher.h"
#include "model/overlays/AnnotationElement.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/media/probe/MediaProbe.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/addins/AddInFileProduction.h"
#include "production/encoding/EncoderChoice.h"
#include "production/history/HistoryIds.h"
#include "production/session/ProductionExportJob.h"
#include "production/history/ProductionHistory.h"
#include "production/session/ProductionSession.h"
#include "production/session/StreamedBackEnds.h"
#include "production/view/ProductionHistoryDialog.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/presets/PresetManager.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/productionwizard/ProductionWizardPages.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// Builds the produce menu and runs the modal wizards behind it. A production goes from OnProduce
// through ProduceProject, which fetches an up-to-date renderer and puts it into an export job, to
// RunProductionWizard, which lends the wizard pointers to its callers' objects and blocks until it
// closes. Produce Selection takes the same path after writing its range into the shared settings.
// While a wizard is open m_producing is set, which turns down a second start and disables the
// commands bound to it. m_history moves into the wizard for the run and is taken back afterwards.
constexpr int kStrSelectRangeFirst = 27055;
constexpr int kStrPresetManagerMenu = 1587;
constexpr int kStrFileListMenu = 28774;

struct ProduceMenuRow {
    int command;
    int textId;
};

// Where each annotation is placed; the player options change them in the model.
std::vector<std::pair<int, int>> AnnotationPlaces(const TimelineModel& model)
{
    // ProduceProject compares two of these lists, taken before and after the wizard, to see
    // whether an annotation moved. Null elements are skipped, so an entry's place in the list is
    // not necessarily its element's index.
    std::vector<std::pair<int, int>> places;
    for (int index = 0; index < model.GetAnnotationElementCount(); ++index)
        if (const AnnotationElement* element = model.GetAnnotationElementAt(index))
            places.emplace_back(element->positionX, element->positionY);
    return places;
}

// The rows are appended in this order, so the table also decides the order of the menu.
const ProduceMenuRow kProduceMenu[] = {
    {MainFrame::CmdProduce, 27044},
    {MainFrame::CmdProduceSelection, 27045},
    {MainFrame::CmdQuickExport, 27046},
    {MainFrame::CmdSaveFrameImage, 27047},
    {MainFrame::CmdProductionHistory, IDS_PRODUCTION_HISTORY_MENU},
    {MainFrame::CmdProduceWithFinishingAddIn, 27050},
    {MainFrame::CmdProduceWithWizardAddIn, 27051},
    {MainFrame::CmdPresetManager, kStrPresetManagerMenu},
    {MainFrame::CmdProduceFileList, kStrFileListMenu},
};

// Results open in their desktop programs or the result popup, unless a launcher of
// its own was set.
void UseDesktopResultLauncher()
{
    // Static because its address is registered as the default launcher and has to stay valid after
    // this function returns.
    static DesktopResultLauncher launcher;
    SetDefaultResultLauncher(&launcher);
}

// A media file the editor reads: its name says so and its video or sound decodes.
bool IsReadableMediaFile(const wxString& path)
{
    MediaProbe probe;
    // The name is checked first, so a file with another kind of name is not opened at all. The
    // facts are read only after Open has returned S_OK.
    return IsSupportedMediaFile(path) && probe.Open(path) == S_OK &&
           (probe.Facts().videoUsable || probe.Facts().audioUsable);
}

wxString ProjectOutputName(const wxString& projectPath)
{
    // A project that was never saved has an empty path and takes the resource string for an
    // untitled one, so the wizard gets a name to suggest in that case too.
    wxString name;
    SplitFileTitle(GetFileNameOfPath(projectPath.empty() ? LoadResourceString(kStringUntitled) : projectPath), &name,
                   nullptr);
    return name;
}

} // namespace

void MainFrame::AppendProduceItems(wxMenu& menu)
{
    for (const ProduceMenuRow& row : kProduceMenu)
        menu.Append(row.command, LoadResourceString(row.textId));
}

void MainFrame::BindProduceCommands()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProduce(); }, CmdProduce);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ProduceSelection(); }, CmdProduceSelection);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnQuickExport(); }, CmdQuickExport);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnSaveFrameImage(); }, CmdSaveFrameImage);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowProductionHistory(); }, CmdProductionHistory);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProduceWithAddInFile(kFinishingAddInFile); },
         CmdProduceWithFinishingAddIn);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProduceWithAddInFile(kWizardAddInFile); }, CmdProduceWithWizardAddIn);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPresetManager(); }, CmdPresetManager);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RunFileListWizard(); }, CmdProduceFileList);
    // This covers the whole span of ids from CmdProduce to CmdProductionHistory. A command given
    // an id between the two is disabled during a production as well.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_producing); }, CmdProduce,
         CmdProductionHistory);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_producing); }, CmdProduceFileList);
    // wxWidgets tries the handler bound last first, and this one does not skip the event. It
    // therefore has to be bound after the id span above, or the span's looser rule could answer
    // for this command.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_producing && HasRangeSelection()); },
         CmdProduceSelection);
    UseDesktopResultLauncher();
}

ProductionHistory& MainFrame::History()
{
    // Made at first use. Do not keep the returned reference across a production:
    // RunProductionWizard moves the object out of m_history and afterwards stores whatever the
    // wizard holds.
    if (!m_history)
        m_history = std::make_unique<ProductionHistory>(ProductionHistory::DefaultFolder());
    return *m_history;
}

void MainFrame::ShowProductionHistory()
{
    ProductionHistory& history = History();
    {
        // The inner block ends the busy cursor before the modal dialog opens.
        wxBusyCursor reading;
        history.WaitForLoad();
    }
    ProductionHistoryDialog dialog(this, GetSettings(), history, ProjectOutputName(GetProjectPath()));
    dialog.ShowModal();
    // Settings taken over are what the next production uses, not the preset of before.
    if (dialog.SettingsApplied())
        GetSettings().output.format.presetIndex = -1;
}

ProductionSettings MainFrame::ChosenPresetSettings()
{
    // Returns a copy, so the result outlives the local preset list. With five presets, indexes 0
    // to 4 give that preset's settings, while -1 (set after settings were taken over from the
    // history) or 5 gives the project's own.
    PresetList presets;
    presets.LoadAll(0, false);
    const int index = GetSettings().output.format.presetIndex;
    if (index >= 0 && index < presets.GetCount())
        return presets.GetAt(index)->Settings();
    return GetSettings();
}

void MainFrame::OnPresetManager()
{
    PresetList presets;
    presets.LoadAll(0, false);
    // An index of -1, meaning no preset, becomes 0 here, so the manager is not handed a negative
    // row.
    ShowPresetManager(this, presets, std::max(GetSettings().output.format.presetIndex, 0));
}

void MainFrame::RunFileListWizard()
{
    if (m_producing)
        return;
    GetPreviewCanvas().Stop();
    PresetList presets;
    presets.LoadAll(0, false);
    FileListBatch batch;
    FileListWizardHooks hooks;
    // Two tests of different cost: the first goes by the name alone, the second also opens the
    // file and looks for usable video or sound.
    hooks.isMediaName = IsSupportedMediaFile;
    hooks.isMediaFile = IsReadableMediaFile;
    hooks.hasSound = FileCarriesSound;
    hooks.movieWriterProblem = []() -> std::optional<wxString> {
        // No value means the movie engine started; otherwise the text says why it did not.
        wxString problem;
        if (StartMovieEngine(&problem))
            return std::nullopt;
        return problem;
    };
    m_producing = true;
    // Declared ahead of the wizard's construction because runBatch captures the pointer by
    // reference. It is still null while the hooks are filled and is read when a batch is run, so
    // runBatch must not be called from the wizard's constructor.
    std::unique_ptr<FileListWizard> wizard;
    hooks.runBatch = [&](const FileListRunRequest& request) {
        return RunFileListBatch(wizard.get(), batch, presets, GetSettings().general.workFolder, request);
    };
    {
        wxBusyCursor building;
        wizard = std::make_unique<FileListWizard>(this, batch, presets, GetSettings(), std::move(hooks));
    }
    wizard->RunModal();
    // The wizard is destroyed before the flag is cleared, so the produce commands stay disabled
    // until it is gone, and while the batch and presets it was given still exist.
    wizard.reset();
    m_producing = false;
}

void MainFrame::OnProduce()
{
    if (m_producing)
        return;
    std::vector<wxString> mediaFiles;
    GetDocument().GetMediaFiles(&mediaFiles);
    ProduceProject(ProjectOutputName(GetProjectPath()), GetDocument().HasContent(), mediaFiles);
    // The window is brought up after the wizard closes, whatever its outcome, in case the command
    // ran while it was hidden.
    if (!IsShown())
        Show();
}

bool MainFrame::HasRangeSelection()
{
    int64_t start = 0, end = 0;
    g_timeSelection.GetOrderedSelection(&start, &end);
    // A selection whose ends coincide, such as 500 to 500, is a position and not a range.
    return end > start;
}

void MainFrame::ProduceSelection()
{
    // The command is greyed without a range; from elsewhere it says what it needs.
    if (!HasRangeSelection()) {
        AskUser(PromptOk | PromptIconInformation, kStrSelectRangeFirst);
        return;
    }
    GeneralSettings& general = GetSettings().general;
    // The range travels in the shared settings, which the wizard reads through a pointer.
    // OnProduce blocks until the wizard has closed, so both ends can return to -1 right after it,
    // whether or not anything was produced, and a later Produce does not inherit them.
    g_timeSelection.GetOrderedSelection(&general.rangeStart, &general.rangeEnd);
    OnProduce();
    general.rangeStart = general.rangeEnd = -1;
}

bool MainFrame::ProduceProject(const wxString& outputName, bool, const std::vector<wxString>& mediaFiles)
{
    GetPreviewCanvas().Stop();
    // A production model that has been set takes precedence over the document's own.
    TimelineModel* model = m_productionModel ? m_productionModel : GetDocument().GetModel();
    TimelineRenderer* renderer = UpToDateRenderer(model);
    // An empty timeline has nothing to produce: the wizard is not opened.
    if (!renderer || renderer->Timeline().Duration() <= 0)
        return false;
    // Set after the early return above, which would otherwise leave the commands disabled.
    m_producing = true;
    ProductionExportJob job;
    job.SetRenderer(renderer);
    job.SetWorkingFolder(GetSettings().general.workFolder);
    // Taken before the wizard runs. The comparison afterwards does not depend on the result, so
    // annotations moved in a cancelled wizard still mark the project as modified, provided the
    // model is the document's.
    const std::vector<std::pair<int, int>> placed = AnnotationPlaces(*model);
    const bool produced = RunProductionWizard(outputName, model, job, mediaFiles);
    // Annotations placed in the player options are changes of the project to save.
    if (model == GetDocument().GetModel() && AnnotationPlaces(*model) != placed)
        GetDocument().SetModified(true);
    m_producing = false;
    return produced;
}

// Everything the wizard is given, and how its productions are run and shown.
bool MainFrame::RunProductionWizard(const wxString& outputName, TimelineModel* model, ProductionExportJob& job,
                                    const std::vector<wxString>& mediaFiles)
{
    wxBeginBusyCursor();
    PresetList presets;
    presets.LoadAll(0, false);
    ProductionWizard wizard(this, LoadResourceString(WizardText::Caption));
    wizard.LoadHeaderImage(GetShippedDataFolder() + ProductionWizard::HeaderImageFile);
    wizard.Attach(model);
    // A pointer and not a copy: what the wizard writes through it goes straight into the project's
    // settings.
    wizard.settings = &GetSettings();
    wizard.exportJob = &job;
    wizard.presetList = &presets;
    wizard.hasMarkedObjects = model->CountOverlayObjectsType2() > 0;
    wizard.hasAnnotations = model->GetAnnotationElementCount() > 0;
    wizard.outputName = outputName;
    wizard.mediaFiles = mediaFiles;
    // Until the wizard hands it back below, m_history is empty. A call to History() meanwhile
    // would create a second object, which the assignment after Run would replace.
    wizard.history = std::move(m_history);
    // The hooks share ownership because the session and the direct production take a raw pointer,
    // which must stay valid for as long as the hooks can be called.
    auto backEnds = std::make_shared<StreamedBackEnds>();
    wizard.hooks.prepare = [backEnds](wxWindow* parent, ProductionSession& session) {
        session.backEnds = backEnds.get();
        return ShowInProgressDialog(parent, kStringProductionTitle, kStringProducing)(*session.exportJob, session);
    };
    // The produced output with every file the production made beside it.
    wizard.hooks.showResult = [&wizard](const wxString& path, const ProductionSettings& produced) {
        // The list of files comes from the history's current record, so without a history no
        // result is shown.
        if (!produced.general.showResult || !wizard.history)
            return;
        std::vector<wxString> files;
        for (const ProducedFileEntry& file : wizard.history->current.files)
            files.push_back(file.path);
        ShowProductionResult(path, &produced, files);
    };
    wizard.hooks.seekPreview = [this](int64_t time) { Seek(time); };
    // The name and settings are read from the wizard when the hook is called, so changes made on
    // its pages count.
    wizard.hooks.produceDirectly = [&wizard, model, &job, backEnds](wxWindow* parent) {
        return ProduceDirectlyWithProgress(parent, wizard.outputName, *wizard.settings, model, job, backEnds.get());
    };
    // The pages are added once the model, settings, history and hooks are in place.
    AddProductionPages(wizard);
    wxEndBusyCursor();
    const bool produced = wizard.Run() == wxID_OK;
    m_history = std::move(wizard.history);
    return produced;
}
