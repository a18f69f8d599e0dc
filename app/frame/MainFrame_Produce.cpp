// The produce commands of the main window. Until the production wizard exists they
// produce with the preset chosen last, into a new folder of the production history,
// and show what was made; the history lists every recorded production.
#include <wx/menu.h>
#include <wx/utils.h>

#include "app/AppStringIds.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/commands/ProductionProgress.h"
#include "document/ProductionResult.h"
#include "document/view/DesktopResultLauncher.h"
#include "document/PresetList.h"
#include "model/TimeSelectionModel.h"
#include "model/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/TimelineRenderer.h"
#include "production/AddInFileProduction.h"
#include "production/ProductionExportJob.h"
#include "production/HistoryIds.h"
#include "production/ProductionHistory.h"
#include "production/ProductionSession.h"
#include "production/StreamedBackEnds.h"
#include "production/view/ProductionHistoryDialog.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrProduceMenu = 27043;

struct ProduceMenuRow {
    int command;
    int textId;
};

const ProduceMenuRow kProduceMenu[] = {
    {MainFrame::CmdProduce, 27044},
    {MainFrame::CmdProduceSelection, 27045},
    {MainFrame::CmdQuickExport, 27046},
    {MainFrame::CmdSaveFrameImage, 27047},
    {MainFrame::CmdProductionHistory, IDS_PRODUCTION_HISTORY_MENU},
    {MainFrame::CmdProduceWithFinishingAddIn, 27050},
    {MainFrame::CmdProduceWithWizardAddIn, 27051},
};

// Results open in their desktop programs or the result popup, unless a launcher of
// its own was set.
void UseDesktopResultLauncher()
{
    static DesktopResultLauncher launcher;
    SetDefaultResultLauncher(&launcher);
}

wxString ProjectOutputName(const wxString& projectPath)
{
    wxString name;
    SplitFileTitle(GetFileNameOfPath(projectPath.empty() ? LoadResourceString(kStringUntitled) : projectPath), &name,
                   nullptr);
    return name;
}

} // namespace

void MainFrame::AppendProduceMenu(wxMenuBar* bar)
{
    auto* menu = new wxMenu;
    for (const ProduceMenuRow& row : kProduceMenu)
        menu->Append(row.command, LoadResourceString(row.textId));
    bar->Append(menu, LoadResourceString(kStrProduceMenu));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProduce(); }, CmdProduce);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ProduceSelection(); }, CmdProduceSelection);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnQuickExport(); }, CmdQuickExport);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnSaveFrameImage(); }, CmdSaveFrameImage);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowProductionHistory(); }, CmdProductionHistory);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProduceWithAddInFile(kFinishingAddInFile); },
         CmdProduceWithFinishingAddIn);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProduceWithAddInFile(kWizardAddInFile); }, CmdProduceWithWizardAddIn);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_producing); }, CmdProduce,
         CmdProductionHistory);
    UseDesktopResultLauncher();
}

ProductionHistory& MainFrame::History()
{
    if (!m_history)
        m_history = std::make_unique<ProductionHistory>(ProductionHistory::DefaultFolder());
    return *m_history;
}

void MainFrame::ShowProductionHistory()
{
    ProductionHistory& history = History();
    {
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
    PresetList presets;
    presets.LoadAll(0, false);
    const int index = GetSettings().output.format.presetIndex;
    if (index >= 0 && index < presets.GetCount())
        return presets.GetAt(index)->Settings();
    return GetSettings();
}

void MainFrame::OnProduce()
{
    if (m_producing)
        return;
    std::vector<wxString> mediaFiles;
    GetDocument().GetMediaFiles(&mediaFiles);
    ProduceProject(ProjectOutputName(GetProjectPath()), GetDocument().HasContent(), mediaFiles);
    if (!IsShown())
        Show();
}

void MainFrame::ProduceSelection()
{
    GeneralSettings& general = GetSettings().general;
    g_timeSelection.GetOrderedSelection(&general.rangeStart, &general.rangeEnd);
    OnProduce();
    general.rangeStart = general.rangeEnd = -1;
}

bool MainFrame::ProduceProject(const wxString& outputName, bool, const std::vector<wxString>&)
{
    GetPreviewCanvas().Stop();
    TimelineModel* model = m_productionModel ? m_productionModel : GetDocument().GetModel();
    TimelineRenderer* renderer = UpToDateRenderer(model);
    // An empty timeline has nothing to produce.
    if (!renderer || renderer->Timeline().Duration() <= 0)
        return false;
    ProductionSettings settings = ChosenPresetSettings();
    settings.general.rangeStart = GetSettings().general.rangeStart;
    settings.general.rangeEnd = GetSettings().general.rangeEnd;
    // The working folder is the user's preference, not the one a preset was saved with.
    settings.general.workFolder = GetSettings().general.workFolder;

    m_producing = true;
    ProductionHistory& history = History();
    ProductionExportJob job;
    job.SetRenderer(renderer);
    job.SetWorkingFolder(settings.general.workFolder);
    StreamedBackEnds backEnds;
    std::shared_ptr<void> view; // released before the job
    const ShowProduction show = ShowInProgressDialog(this, kStringProductionTitle, kStringProducing);
    // The produced output with every file the production made beside it.
    const auto showResult = [&history](const wxString& path, const ProductionSettings& produced) {
        if (!produced.general.showResult)
            return;
        std::vector<wxString> files;
        for (const ProducedFileEntry& file : history.current.files)
            files.push_back(file.path);
        ShowProductionResult(path, &produced, files);
    };
    const bool produced = history.ProduceAndRecord(
        outputName, settings, model, job,
        [&](ProductionSession& session) {
            session.backEnds = &backEnds;
            view = show(job, session);
        },
        showResult);
    view.reset();
    m_producing = false;
    return produced;
}
