/*
 * Collects the output's name and folder and what should happen afterwards, then checks it all and
 * produces on Finish. While the user types, the wizard's shared output file set is rebuilt and
 * listed. Finish rebuilds the same set through PrepareOutput, which validates, asks about
 * overwriting, makes the folders and returns the full path. ProduceFromPage then runs the session
 * and either hands it to the results page, with the wizard left open, or runs the add-ins and
 * closes. Choosing the wizard's add-in puts the result and report boxes aside for one production,
 * after which the saved values return.
 */
#include "ui/wizards/productionwizard/ProductionPage244.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/output/ChapterOutputs.h"
#include "document/output/FileNameText.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputTypeTable.h"
#include "document/output/SettingsSummary.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "production/addins/AddInManager.h"
#include "ui/wizards/productionwizard/AddInSettingsChoice.h"
#include "production/finishing/OutputNameCharacters.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/PostProductionAddIns.h"
#include "ui/wizards/productionwizard/ProductionPage425.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/productionwizard/StartMarker.h"
#include "ui/wizards/SelectionKeepingEdit.h"
#include "ui/wizards/core/OutputFileChecks.h"
#include "ui/wizards/core/OutputTypeFeatureCheck.h"
#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
// Limits only what can be typed into the folder box. The folder together with the file name is
// measured by CheckOutputPathLength in PrepareOutput.
constexpr int kMaxFolderLength = 259;
} // namespace

ProductionPage244::ProductionPage244(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::OutputFile, WizardText::FileTitle, WizardText::FileSubtitle,
                      WizardHelp::OutputFile)
{
}

// For pages that reuse the file controls under their own template, texts and help topic.
ProductionPage244::ProductionPage244(ProductionWizard* wizard, int templateId, int titleId, int subtitleId,
                                     int helpId)
    : ProductionWizardPage(wizard, templateId, titleId, subtitleId, helpId)
{
}

void ProductionPage244::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, wxSize(8, 6));
    grid->AddGrowableCol(1);
    m_name = new wxTextCtrl(this, IDC_FILE_NAME);
    m_folder = new wxComboBox(this, IDC_FILE_FOLDER);
    auto* browse = new wxButton(this, IDC_FILE_BROWSE, LoadResourceString(WizardText::FileBrowse));
    AddGridRow(grid, WizardText::FileName, m_name, true);
    grid->Add(browse);
    AddGridRow(grid, WizardText::FileFolder, m_folder, true);
    // The grid has three columns and the folder row has no button, so the spacer fills its last
    // cell.
    grid->AddSpacer(0);
    top->Add(grid, 0, wxEXPAND | wxBOTTOM, 10);
    m_subFolder = new wxCheckBox(this, IDC_FILE_SUB_FOLDER, LoadResourceString(WizardText::FileSubFolder));
    m_showResult = new wxCheckBox(this, IDC_FILE_STILL_IMAGE, LoadResourceString(WizardText::FileStillImage));
    m_showReport = new wxCheckBox(this, IDC_FILE_SHOW_REPORT, LoadResourceString(WizardText::FileShowReport));
    m_runAddIn = new wxCheckBox(this, IDC_FILE_RUN_ADD_IN, LoadResourceString(WizardText::FileRunAddIn));
    m_runSecondAddIn =
        new wxCheckBox(this, IDC_FILE_RUN_SECOND_ADD_IN, LoadResourceString(WizardText::FileRunSecondAddIn));
    // The second add-in's box is left out here and added further down, so that the settings choice
    // sits directly under the add-in box it belongs to.
    for (wxCheckBox* check : {m_subFolder, m_showResult, m_showReport, m_runAddIn})
        top->Add(check, 0, wxBOTTOM, 4);
    m_addInSettings = new AddInSettingsChoice(this, IDC_FILE_ADD_IN_SETTINGS);
    // Stays hidden until ShowAddInSettings finds something to offer.
    m_addInSettings->Hide();
    m_addInSettings->onChosen = [this](const wxString& name) { Settings().tailOptions.addInSettingsName = name; };
    top->Add(m_addInSettings, 0, wxEXPAND | wxLEFT, FromDIP(20));
    top->Add(m_runSecondAddIn, 0, wxBOTTOM, 4);
    top->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(WizardText::FileListLabel)), 0, wxTOP | wxBOTTOM, 6);
    m_files = new SelectionKeepingEdit(this, IDC_FILE_LIST, wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    m_files->SetMinSize(FromDIP(wxSize(-1, 90)));
    top->Add(m_files, 1, wxEXPAND);
    SetSizer(top);

    // Typing and picking from the history both refresh the list. ChangeValue sends no text event,
    // so code that fills these fields with it has to see to the refresh itself.
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { RefreshFileList(); });
    m_folder->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { RefreshFileList(); });
    m_folder->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { RefreshFileList(); });
    m_subFolder->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().general.batchSubFolderPerFile = m_subFolder->GetValue() ? 1 : 0;
        RefreshFileList();
    });
    m_showResult->Bind(wxEVT_CHECKBOX,
                       [this](wxCommandEvent&) { Settings().general.showResult = m_showResult->GetValue() ? 1 : 0; });
    m_showReport->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().general.batchShowReport = m_showReport->GetValue() ? 1 : 0;
    });
    m_runAddIn->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAddInClicked(m_runAddIn, AddInManager::KindWizard); });
    m_runSecondAddIn->Bind(wxEVT_CHECKBOX,
                           [this](wxCommandEvent&) { OnAddInClicked(m_runSecondAddIn, AddInManager::KindFinishing); });
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
}

void ProductionPage244::OnInitDialog()
{
    ProductionSettings& settings = Settings();
    m_folder->SetMaxLength(kMaxFolderLength);
    for (const wxString& folder : settings.general.outputFolderHistory.Entries())
        m_folder->Append(folder);
    // The newest history entry is preselected; with no history the user's documents folder stands
    // in.
    wxString latest;
    settings.general.outputFolderHistory.GetLatest(latest);
    m_folder->ChangeValue(latest.empty() ? GetUserDocumentsFolder() : latest);
    m_name->ChangeValue(Wizard().outputName);
    // Remembered for RestoreAfterAddInProduction, because ProduceFromPage overwrites both settings
    // with the state of the boxes, which choosing the add-in clears.
    Wizard().savedStillImageMode = settings.general.showResult;
    Wizard().savedShowReport = settings.general.batchShowReport;
    m_subFolder->SetValue(settings.general.batchSubFolderPerFile != 0);
    m_runSecondAddIn->SetValue(settings.general.runSecondAddIn != 0);
    if (settings.outputList.addInName.empty())
        m_runAddIn->SetLabel(LoadResourceString(WizardText::AddInNone));
    settings.tailOptions.addInFileEnabled = 1;
    // A sheet without the results page has nothing to show after the production.
    m_showReport->Show(Wizard().FindPageById(WizardPage::Results) != nullptr);
}

void ProductionPage244::PrepareChapters()
{
    StartMarker::PrepareChapters(Wizard());
}

void ProductionPage244::OnSetActive()
{
    PrepareChapters();
    ProductionSettings& settings = Settings();
    // Only an empty field gets the default, so a name typed earlier survives leaving the page and
    // coming back.
    if (m_name->GetValue().empty())
        m_name->ChangeValue(LoadResourceString(WizardText::FileUntitled));
    const OutputListSettings& list = settings.outputList;
    const bool playerWithoutList = IsPlayerOutputType(OutputTypeOf(settings)) &&
                                   PlayerControlsMode(settings.playerPage) == 0 && list.outputListOption1487 == 0;
    // Hidden in any of three cases: a companion confirmed but not requested, an output in its own
    // folder with dialog1989LastFlag zero, or a player output with controls mode 0 and no listing.
    // Hiding does not uncheck the box, and ProduceFromPage reads its value either way.
    m_showResult->Show(!((list.companionRequested == 0 && list.companionConfirmed) ||
                         (list.outputInOwnFolder && list.dialog1989LastFlag == 0) || playerWithoutList));
    // Has to come before the boxes are filled below, because all three take their state from
    // runAddInOption.
    if (OutputTypeOf(settings) == OutputType::PlayerStream && AnnotationsEnabled(settings.playerPage) &&
        list.companionConfirmed)
        settings.general.runAddInOption = 0;
    Sheet().SetWizardButtons(WizardBackFinish);
    // With the add-in on, both boxes show unchecked while the settings keep their values:
    // showResult 1 and runAddInOption 1 give an unchecked box, and showResult stays 1 until the
    // box is clicked or the production starts.
    m_showResult->SetValue(settings.general.showResult != 0 && settings.general.runAddInOption == 0);
    m_showReport->SetValue(settings.general.batchShowReport != 0 && settings.general.runAddInOption == 0);
    m_runAddIn->SetValue(settings.general.runAddInOption != 0);
    ShowAddInSettings(m_runAddIn->GetValue());
    RefreshFileList();
    Layout();
}

int ProductionPage244::OnWizardBack()
{
    return ProductionPageFlow::OutputFilePageBack(Wizard().FlowState(), Wizard().PagesPresent());
}

// Strips outer blanks and sets the extension from the current output type. That type is chosen on
// another page, so the name is worked out afresh on each call.
wxString ProductionPage244::OutputFileName() const
{
    wxString name = m_name->GetValue().Strip(wxString::both);
    SetOutputExtension(name, OutputTypeOf(Settings()), false);
    return name;
}

// Used by the live list and by PrepareOutput, so the files shown and the files checked for
// overwriting come from one rule.
void ProductionPage244::UpdateOutputNames(const wxString& name, const wxString& folder)
{
    PrepareOutputFileSet(WithTrailingSeparator(folder) + name, &Settings(), Wizard().exportJob,
                         &Wizard().outputFiles);
}

void ProductionPage244::RefreshFileList()
{
    // The list is created after the fields that feed it; a refresh before that has nowhere to
    // write.
    if (!m_files)
        return;
    wxString folder = m_folder->GetValue().Strip(wxString::both);
    // The subfolder bears the file title without its extension: folder D:\out and name demo.avi
    // put the files into D:\out\demo. PrepareOutput builds its folder the same way, and the two
    // must stay in step or the list would differ from what is produced.
    if (m_subFolder->GetValue()) {
        wxString title;
        SplitFileTitle(OutputFileName(), &title, nullptr);
        folder = WithTrailingSeparator(folder) + title;
    }
    UpdateOutputNames(OutputFileName(), folder);
    m_files->ChangeValue(Wizard().outputFiles.PrepareNames());
}

void ProductionPage244::OnBrowse()
{
    FileChoice choice;
    choice.save = true;
    wxString folder = m_folder->GetValue();
    // A folder that has been typed but does not exist yet cannot be opened in the dialog, so the
    // documents folder is offered instead.
    choice.folder = FolderExists(folder) ? folder : GetUserDocumentsFolder();
    choice.fileName = OutputFileName();
    GetOutputFileFilter(OutputTypeOf(Settings()), &choice.filter, nullptr, nullptr);
    choice.confirmOverwrite = false; // Finish asks about every file it replaces
    const std::optional<wxString> path = GetUserPrompt().ChooseFile(choice);
    if (!path)
        return;
    wxString chosenFolder, name;
    SplitFolderAndName(*path, &chosenFolder, &name);
    // Both fields are set without events and the list is refreshed once afterwards, so it is not
    // built from the new folder with the old name.
    m_folder->ChangeValue(chosenFolder);
    m_name->ChangeValue(name);
    RefreshFileList();
}

// Serves both add-in boxes. When no add-in of the wanted kind can be loaded the box is unchecked
// again, and as the setting is copied from the box at the end, a failed choice is stored as 0.
void ProductionPage244::OnAddInClicked(wxCheckBox* check, int kind)
{
    ProductionSettings& settings = Settings();
    if (check->GetValue()) {
        AddInManager& manager = *Wizard().GetAddInManager();
        if (!manager.LoadAddIns() || !manager.HasKind(kind)) {
            GetUserPrompt().Ask(LoadResourceString(WizardText::AddInMissing), PromptOk | PromptIconInformation);
            check->SetValue(false);
        } else if (check == m_runAddIn) {
            // SetValue raises no event, so only the boxes are cleared and the stored settings keep
            // their values. The user may check either box again.
            m_showResult->SetValue(false);
            m_showReport->SetValue(false);
        }
    }
    (check == m_runAddIn ? settings.general.runAddInOption : settings.general.runSecondAddIn) =
        check->GetValue() ? 1 : 0;
    // Only the wizard's add-in has a settings choice to show or hide.
    if (check == m_runAddIn)
        ShowAddInSettings(check->GetValue());
}

void ProductionPage244::ShowAddInSettings(bool show)
{
    AddInManager& manager = *Wizard().GetAddInManager();
    TailOptionSettings& tail = Settings().tailOptions;
    // The order matters: with show false no add-ins are loaded, and when Fill reports failure the
    // choice stays hidden.
    show = show && manager.LoadAddIns() && m_addInSettings->Fill(manager, tail.addInSettingsName);
    // Stored here as well as in onChosen, so the setting agrees with the shown entry even if the
    // user never picks one.
    if (show)
        tail.addInSettingsName = m_addInSettings->ChosenName();
    m_addInSettings->Show(show);
    Layout();
}

// Returning nullopt lets PrepareOutput report a problem at a field and leave in a single
// statement.
std::nullopt_t ProductionPage244::Fail(wxWindow* field, const wxString& text)
{
    ShowProblemAt(field, text);
    return std::nullopt;
}

// Stay covers more than failure: ProduceFromPage also answers false when the results page has
// taken the production over, since the wizard must remain open for it.
WizardSheetPage::FinishAnswer ProductionPage244::OnWizardFinish()
{
    if (!CheckAddInChoice())
        return FinishAnswer::Stay;
    return ProduceFromPage() ? FinishAnswer::Close : FinishAnswer::Stay;
}

// Answers false only when the add-in is not ready and the user declines to produce without it. A
// missing add-in is announced and the production goes on without it, as it does when the user
// agrees to leave out one that is not ready.
bool ProductionPage244::CheckAddInChoice()
{
    if (!m_runAddIn->GetValue())
        return true;
    AddInManager& manager = *Wizard().GetAddInManager();
    manager.LoadAddIns();
    const int index = manager.FindByKind(AddInManager::KindWizard);
    if (index < 0)
        GetUserPrompt().Ask(LoadResourceString(WizardText::AddInMissing), PromptOk | PromptIconInformation);
    else if (manager.RunAddInCommand(index, AddInManager::ReadyCommand))
        return true;
    else if (GetUserPrompt().Ask(LoadResourceString(WizardText::AddInNotReady), PromptYesNo | PromptIconQuestion) !=
             AnswerYes)
        return false;
    // Produced without the add-in.
    m_runAddIn->SetValue(false);
    // Clearing the box sends no event, so the setting has to be cleared here too.
    Settings().general.runAddInOption = 0;
    ShowAddInSettings(false);
    return true;
}

bool ProductionPage244::ProduceFromPage()
{
    // PrepareOutput also stores runAddInOption and runSecondAddIn, so the values read below are
    // valid only after it has succeeded.
    const std::optional<wxString> path = PrepareOutput();
    if (!path)
        return false;
    ProductionWizard& wizard = Wizard();
    ProductionSettings& settings = Settings();
    const bool withAddIn = settings.general.runAddInOption != 0;
    // The production follows the boxes as they are shown: handing the output to the
    // add-in clears both unless the user checks them again.
    settings.general.showResult = m_showResult->GetValue() ? 1 : 0;
    settings.general.batchShowReport = m_showReport->GetValue() ? 1 : 0;
    const bool showReport = settings.general.batchShowReport != 0;
    // The wizard's add-in is asked about only when the output is shown as well.
    const PostProductionAddIns addIns{withAddIn, settings.general.showResult != 0,
                                      settings.general.runSecondAddIn != 0};
    StartMarker::PrepareChapters(wizard);
    std::unique_ptr<ProductionSession> session = wizard.RunProduction(*path);
    if (session && showReport && wizard.FindPageById(WizardPage::Results)) {
        // The results page takes the production over and the wizard stays open on it;
        // its Finish runs the add-ins.
        wxString summary;
        // Written before the restore below, so the summary describes the settings this production
        // ran with.
        ProductionSettingsSummary(summary, settings, wizard.SummaryWritersOfSheet(), Job());
        // The session is moved into the results page, so nothing after this may use it.
        ProductionPage425::ShowProduction(wizard, summary, *path, std::move(session));
        RestoreAfterAddInProduction(withAddIn);
        return false;
    }
    // Add-ins that already ran in the production's own list do not run again.
    if (session && session->addInFinishing && !session->addInEntryQueued && wizard.GetAddInManager()->LoadAddIns())
        RunPostProductionAddIns(*session, wizard.GetAddInManager(), addIns);
    // Done without a session too, so that a failed production does not leave the two settings
    // changed. A null session then keeps the wizard open.
    RestoreAfterAddInProduction(withAddIn);
    return session != nullptr;
}

// Puts back what OnInitDialog saved, and must therefore wait until the production has run. Without
// the add-in the boxes hold the user's own choice, which stays in the settings.
void ProductionPage244::RestoreAfterAddInProduction(bool withAddIn)
{
    // Handing the output to the add-in put the results aside for this production only.
    if (!withAddIn)
        return;
    ProductionSettings& settings = Settings();
    settings.general.batchShowReport = Wizard().savedShowReport;
    settings.general.showResult = Wizard().savedStillImageMode;
}

// Works from the cheapest checks to lasting effects: name and folder first, then the questions
// about existing files, then the folders on disk, and last the history and output folder in the
// settings. Each early return gives nullopt, which ProduceFromPage takes as a reason to stay on
// the page.
std::optional<wxString> ProductionPage244::PrepareOutput()
{
    ProductionSettings& settings = Settings();
    const wxString typedName = m_name->GetValue().Strip(wxString::both);
    const bool withAddIn = m_runAddIn->GetValue();
    // The typed name is checked before the extension is added, since an empty name would no longer
    // be empty with one.
    if (const auto problem = CheckOutputName(typedName, !withAddIn))
        return Fail(m_name, problem->message);
    if (withAddIn && !CheckOutputNameCharacters(typedName)) {
        m_name->SetFocus();
        return std::nullopt;
    }
    if (withAddIn) {
        // The check works on a record taken from the settings, and the record is applied to them
        // only when the check succeeds.
        FeatureCheckRecord record = FeatureCheckRecord::From(settings, 0);
        if (!CheckOutputTypeFeatures(record))
            return std::nullopt;
        record.ApplyTo(settings);
    }
    const wxString name = OutputFileName();
    wxString folder = m_folder->GetValue().Strip(wxString::both);
    if (const auto problem = CheckOutputFolder(folder))
        return Fail(m_folder, problem->message);
    folder = WithTrailingSeparator(NormalizePath(folder));
    const wxString chosenFolder = folder;
    if (m_subFolder->GetValue()) {
        wxString title;
        SplitFileTitle(name, &title, nullptr);
        folder = WithTrailingSeparator(folder + title);
    }
    // Measured after the subfolder is appended, because it lengthens the path: demo adds five
    // characters, separator included.
    if (const auto problem = CheckOutputPathLength(folder, name))
        return Fail(m_folder, problem->message);

    // Nothing is made before the user has agreed to what would be replaced, and no
    // output may be written over one of the project's own files.
    UpdateOutputNames(name, folder);
    Wizard().outputFiles.RecomputeFiles();
    std::vector<wxString> outputs;
    for (const wxString& file : Wizard().outputFiles.Files())
        outputs.push_back(folder + file);
    // The main output is added by its full path, so it is compared with the project's media along
    // with the files of the set.
    outputs.push_back(folder + name);
    if (const auto overMedia = FindOutputOverMedia(outputs, Wizard().mediaFiles))
        return Fail(m_name, FormatResourceString(WizardText::FileOwnMedia, name, GetFileNameOfPath(*overMedia)));
    // A nonzero answer stops here, before any folder has been made.
    if (Wizard().outputFiles.ConfirmOverwrite(false) != 0)
        return std::nullopt;
    wxString why;
    // The chosen folder comes first, then the one inside it; without a subfolder both are the same
    // path.
    for (const wxString& made : {chosenFolder, folder})
        if (!CreateFolderPath(made, &why))
            return Fail(m_folder, FormatResourceString(WizardText::FileFolderNotMade, made));
    wxString title, subfolder;
    SplitOutputPath(folder + name, &title, &subfolder, &settings);
    // A listing can call for a further subfolder, named by SplitOutputPath. It is not made here
    // when outputInOwnFolder is set and dialog1989LastFlag is zero.
    if (ListingOn(settings) && !subfolder.empty() &&
        (!settings.outputList.outputInOwnFolder || settings.outputList.dialog1989LastFlag) &&
        !CreateFolderPath(folder + subfolder, &why))
        return Fail(m_folder, FormatResourceString(WizardText::FileFolderNotMade, folder + subfolder));

    settings.general.runAddInOption = withAddIn ? 1 : 0;
    settings.general.runSecondAddIn = m_runSecondAddIn->GetValue() ? 1 : 0;
    // Reached only when every check has passed and the folders exist, so an abandoned attempt does
    // not enter the history.
    settings.general.outputFolderHistory.Add(chosenFolder);
    settings.output.format.outputFolder = folder;
    return folder + name;
}
