/*
 * Keeps the state the wizard's pages share and carries out their productions. OnFinish commits the
 * active page and produces through the history, while RunProduction runs a session for one path
 * and hands it, finished, to the caller. The settings pointer refers either to the caller's
 * settings or to those of a preset in use: EndPresetUse returns to the caller's, and Run restores
 * the preset when the wizard is cancelled. The history is created on first need, so EnsureHistory
 * has to come before its use.
 */
#include "ui/wizards/productionwizard/ProductionWizard.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "document/settings/SettingsRoles.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/addins/AddInManager.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "production/view/ProductionHistoryDialog.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
const wxString kOmittedSeparatorSpace = " ";
// The pages whose Finish also commits the output location page of the goal road.
constexpr int kPagesBeforeLocation[] = {WizardPage::GoalAudio, WizardPage::GoalFeatures, WizardPage::GoalOptions,
                                        WizardPage::GoalSize};
} // namespace

ProductionWizard::ProductionWizard(wxWindow* parent, const wxString& caption)
    : WizardSheetBase(parent, caption), addInManager(std::make_shared<AddInManager>())
{
    m_historyButton = new wxButton(this, IDC_WIZARD_HISTORY, LoadResourceString(WizardText::HistoryButton));
    ButtonRowStart()->Add(m_historyButton);
    m_historyButton->Hide();
    m_historyButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowHistoryMenu(); });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProductionHistory(); }, IDM_HISTORY_DIALOG);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProductionHistory(); }, IDM_HISTORY_LATEST);
    Attach(nullptr);
}

ProductionWizard::~ProductionWizard() = default;

void ProductionWizard::LoadHeaderImage(const wxString& path)
{
    wxLogNull quiet; // a picture that does not load leaves none
    // wxImage keeps its handlers for the whole program and owns them, so the PNG handler is added
    // only when none is registered yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    // A missing or unreadable file leaves an invalid bitmap, also in place of a picture loaded
    // earlier.
    headerImage = wxFileExists(path) && image.LoadFile(path) ? wxBitmap(image) : wxBitmap();
}

void ProductionWizard::Attach(TimelineModel* timeline)
{
    model = timeline;
}

// Runs the sheet modally and returns its result. The cascade offset is posted with CallAfter so
// that it is added once events are handled, to the position the sheet opened at.
int ProductionWizard::Run(int startTemplate)
{
    // A wizard over another one stands a little below and right of where it opens.
    if (cascadeWindow)
        CallAfter([this] { Move(GetPosition() + FromDIP(wxPoint(15, 15))); });
    // The output type page is the widest of the road: built first, it sizes the sheet
    // so that the later pages fit without the sheet growing under the user.
    if (WizardSheetPage* typePage = FindPageById(WizardPage::OutputType))
        typePage->EnsureCreated();
    const int result = RunModal(startTemplate);
    // With a preset in use, settings points at the preset itself, so the pages have been editing
    // it directly. Cancel writes back the copy taken when the preset was chosen; with another
    // result the edits stay.
    if (result == wxID_CANCEL && presetInUse && settings)
        *settings = presetCopy;
    return result;
}

// Harmless to repeat: without callerSettings only the flag and the summary are cleared.
void ProductionWizard::EndPresetUse()
{
    presetInUse = false;
    presetSummary.clear();
    if (callerSettings) {
        // The add-in settings chosen while the preset was in use carry over to the caller. This
        // has to precede the switch, after which both pointers would name the same object.
        callerSettings->tailOptions.addInSettingsName = settings->tailOptions.addInSettingsName;
        settings = callerSettings;
        callerSettings = nullptr;
    }
}

// Later calls keep the existing object, and with it the records it has loaded.
void ProductionWizard::EnsureHistory()
{
    if (!history)
        history = std::make_unique<ProductionHistory>(ProductionHistory::DefaultFolder());
}

void ProductionWizard::ShowHistoryButton()
{
    EnsureHistory();
    m_historyButton->Show();
    Layout();
}

void ProductionWizard::HideHistoryButton()
{
    m_historyButton->Hide();
    Layout();
}

bool ProductionWizard::IsHistoryButtonShown() const
{
    return m_historyButton->IsShown();
}

// The history loads in the background; until it has, its items are offered disabled
// rather than the menu waiting for it.
void ProductionWizard::ShowHistoryMenu()
{
    EnsureHistory();
    const bool loaded = history->IsLoaded();
    wxMenu menu;
    menu.Append(IDM_HISTORY_DIALOG, LoadResourceString(WizardText::HistoryDialogItem))->Enable(loaded);
    // This item also needs at least one record, so it stays disabled over an empty history.
    menu.Append(IDM_HISTORY_LATEST, LoadResourceString(WizardText::HistoryLatestItem))
        ->Enable(loaded && !history->Records().empty());
    const wxRect button = m_historyButton->GetRect();
    // PopupMenu returns only when the menu is dismissed, so a local menu lives long enough.
    PopupMenu(&menu, button.GetBottomLeft());
}

void ProductionWizard::OnProductionHistory()
{
    if (!settings || !history || !history->IsLoaded())
        return;
    // Committed first, so that the dialog works on what the user has already entered on the page.
    WizardSheetPage* active = ActivePage();
    if (active)
        active->Commit();
    // Set aside while the dialog is open and put back at the end, so that settings taken over from
    // the history don't change it.
    const int confirmed = settings->outputList.companionConfirmed;
    settings->outputList.companionConfirmed = 0;
    // Read before the dialog, so the page chosen below belongs to the road the user was on,
    // whatever goal the settings hold afterwards.
    const bool customRoad = settings->tailOptions.productionGoal == kCustomRoadGoal;
    ProductionHistoryDialog dialog(this, *settings, *history, outputName);
    dialog.ShowModal();
    if (dialog.SettingsApplied()) {
        // 0 means staying, without a message: the user is already on the output file page of the
        // custom road or the finishing page of the goal road. From elsewhere the custom road goes
        // to the output file page and the goal road to the output location page.
        int target = 0;
        if (customRoad)
            target = active && active->TemplateId() == WizardPage::OutputFile ? 0 : WizardPage::OutputFile;
        else
            target = active && active->TemplateId() == WizardPage::GoalFinish ? 0 : WizardPage::GoalLocation;
        if (target && FindPageById(target)) {
            GetUserPrompt().Ask(LoadResourceString(customRoad ? WizardText::HistoryTakenOverCustom
                                                              : WizardText::HistoryTakenOver),
                                PromptOk | PromptIconInformation);
            SetActivePage(target);
        }
    }
    settings->outputList.companionConfirmed = confirmed;
}

bool ProductionWizard::HandleSheetKey(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The modifiers must be Alt alone, so Ctrl+Alt+V is passed on, as is Alt+V while the button is
    // hidden.
    if (event.GetModifiers() == wxMOD_ALT && (key == 'V' || key == 'v') && IsHistoryButtonShown()) {
        ShowHistoryMenu();
        return true;
    }
    return false;
}

// With both kinds present the result is the objects text, the separator between two spaces, and
// the annotations text. One kind gives its text alone, and neither gives an empty string.
wxString ProductionWizard::DescribeOmittedContent() const
{
    const wxString separator =
        kOmittedSeparatorSpace + LoadResourceString(WizardText::OmittedSeparator) + kOmittedSeparatorSpace;
    wxString text;
    if (hasMarkedObjects)
        text = LoadResourceString(WizardText::OmittedObjects);
    if (hasAnnotations) {
        if (!text.empty())
            text += separator;
        text += LoadResourceString(WizardText::OmittedAnnotations);
    }
    return text;
}

bool ProductionWizard::RunAddIns(int kinds)
{
    if (!settings)
        return false;
    ProductionSession session(outputFiles.GetOutputName(0), model, exportJob, settings, &outputFiles);
    AddInHostCallbacks callbacks(&session, &outputFiles);
    auto manager = std::make_shared<AddInManager>(&callbacks);
    if (!manager->LoadAddIns())
        return false;
    session.SetAddInManager(manager.get(), manager, false);
    // Each step depends on the one before: the add-in must be found, loaded and run before it is
    // configured, and the first failure ends the chain.
    const auto run = [&](int kind) {
        const int index = manager->FindByKind(kind);
        return index >= 0 && manager->LoadAndRun(index) != 0 && manager->RunAddIn(index) &&
               manager->ConfigureAddIn(index);
    };
    bool ok = true;
    if ((kinds & AddInManager::KindWizard) && manager->HasKind(AddInManager::KindWizard))
        ok = run(AddInManager::KindWizard);
    else
        GetUserPrompt().Ask(LoadResourceString(WizardText::AddInMissing), PromptOk | PromptIconInformation);
    // run stands before ok, so the finishing add-in gets its turn even after the wizard add-in
    // failed; the result is then still false.
    if (kinds & AddInManager::KindFinishing)
        ok = run(AddInManager::KindFinishing) && ok;
    return ok;
}

bool ProductionWizard::OnFinish()
{
    WizardSheetPage* active = ActivePage();
    // A page that refuses its input stops the finish here, before anything is produced.
    if (!active || !settings || !active->Commit())
        return false;
    for (const int page : kPagesBeforeLocation)
        if (active->TemplateId() == page)
            if (WizardSheetPage* location = FindPageById(WizardPage::GoalLocation))
                location->Commit();
    // The preset wizard produces nothing, nor does a wizard that changes the options
    // of a production another page makes.
    if (!exportJob || formatPagesFinish)
        return true;
    EnsureHistory();
    const int confirmed = settings->outputList.companionConfirmed;
    settings->outputList.companionConfirmed = 0;
    // Declared outside the callback so that the view lives through the whole production, then
    // released explicitly. The shared_ptr<void> destroys the object properly without its type
    // being known here.
    std::shared_ptr<void> view;
    const auto prepare = [&](ProductionSession& session) {
        session.summaryWriters = &m_summaryWriters;
        if (hooks.prepare)
            view = hooks.prepare(this, session);
    };
    const bool produced = history->ProduceAndRecord(outputName, *settings, model, *exportJob, prepare, hooks.showResult);
    view.reset();
    settings->outputList.companionConfirmed = confirmed;
    return produced;
}

// Produces to path and returns the finished session, or null when there is no export job, the
// add-in or the run failed, or the job reports a failure. The caller owns the session, which still
// refers to the wizard's settings and output files.
std::unique_ptr<ProductionSession> ProductionWizard::RunProduction(const wxString& path)
{
    if (!settings || !exportJob)
        return nullptr;
    int result = 0;
    // The export job is used for one production after another, so an earlier failure must not be
    // taken for this one's.
    exportJob->failed = false;
    producedFiles.clear();
    auto session = std::make_unique<ProductionSession>(path, model, exportJob, settings, &outputFiles);
    session->summaryWriters = &m_summaryWriters;
    session->SetAddInManager(addInManager.get(), addInManager, true);
    {
        std::shared_ptr<void> view = hooks.prepare ? hooks.prepare(this, *session) : nullptr;
        // The second add-in runs first; when it fails, nothing is produced.
        const bool addInFailed = settings->general.runSecondAddIn && addInManager->LoadAddIns() &&
                                 Failed(session->LoadAndRunAddIns(AddInManager::KindFinishing));
        // When the add-in fails, result stays 0, which skips the history and the result display
        // and makes the method return null. Add-ins that can't be loaded at all don't count as a
        // failure, and the production goes on.
        if (!addInFailed) {
            result = session->Run(false);
            // Done whether or not the run succeeded, as the job outlives this session.
            exportJob->SetRange(-1, -1);
        }
        // The history lists this production too, with the outputs where the user put them.
        if (result && !exportJob->failed) {
            std::vector<wxString> listed;
            // The file set gives bare names; the folder is put in front without adding a
            // separator.
            session->fileSet->GetOutputFiles(&listed);
            for (const wxString& name : listed)
                producedFiles.push_back(session->outputFolder + name);
            EnsureHistory();
            // Recorded under the file name without folder or extension: "out/demo.mp4" is listed
            // as "demo".
            history->RecordProduction(*session, model, wxFileName(path).GetName());
        }
        if (result && !exportJob->failed && settings->tailOptions.productionGoal == kCustomRoadGoal)
            session->ShowResult();
    }
    // What the view lent the run ends with it; the manager outlives the session.
    session->progressDialog = nullptr;
    session->backEnds = nullptr;
    session->runModal = nullptr;
    // The callbacks belong to the session, while the manager is the wizard's own. Left in place,
    // they would dangle once the session is destroyed; callbacks set by someone else are not
    // touched.
    if (addInManager->Callbacks() == session->hostCallbacks.get())
        addInManager->SetCallbacks(nullptr);
    if (exportJob->failed && !exportJob->FailureText().empty())
        GetUserPrompt().Ask(FormatResourceString(WizardText::ProductionFailed, exportJob->FailureText()),
                            PromptOk | PromptIconError);
    if (result == 0 || exportJob->failed)
        return nullptr;
    return session;
}

bool ProductionWizard::OnSheetFinish(WizardSheetPage&)
{
    return OnFinish();
}

WizardPagesPresent ProductionWizard::PagesPresent() const
{
    WizardPagesPresent pages;
    pages.start = FindPageById(WizardPage::Start) != nullptr;
    pages.player = FindPageById(WizardPage::Player) != nullptr;
    pages.chapters = FindPageById(WizardPage::Chapters) != nullptr;
    return pages;
}

WizardFlowState ProductionWizard::FlowState() const
{
    WizardFlowState state;
    // Without settings the state keeps its defaults, the preset flags and export job included.
    if (!settings)
        return state;
    state.outputType = OutputTypeOf(*settings);
    state.hasExportJob = exportJob != nullptr;
    state.presetEditMode = presetEditMode;
    state.presetInUse = presetInUse;
    state.companionRequested = settings->outputList.companionRequested != 0;
    state.annotationsEnabled = AnnotationsEnabled(settings->playerPage) != 0;
    return state;
}
