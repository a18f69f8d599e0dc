/*
 * Lets the user pick how the finished output is handed on and carries that choice out when the
 * wizard finishes. ShowFields loads the controls from the settings, the handlers bound in
 * CreateControls store each click at once, and OnWizardFinish reads the controls again before it
 * acts. From there control goes either to StartHelper, fed by Outputs, or to WriteLauncherFile
 * when asked for and then to the output folder. A helper or launcher file that fails brings a
 * message, and the wizard closes all the same.
 */
#include "ui/wizards/goals/LauncherDestinationPage.h"

#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "document/settings/FolderLocations.h"
#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"
#include "document/output/ResultLauncher.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/DestinationLauncher.h"

namespace {
constexpr int kLauncherSubtitle = 28549, kFolderChoice = 28544, kHelperChoice = 28537, kLauncherFile = 28538,
              kHelperForEveryOutput = 986, kLauncherNotWritten = 28550, kHelperNotStarted = 28551;
} // namespace

LauncherDestinationPage::LauncherDestinationPage(ProductionWizard* wizard)
    : DestinationPage(wizard, WizardPage::DestinationLauncher, kLauncherSubtitle)
{
}

void LauncherDestinationPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_folder = new wxRadioButton(this, IDC_DEST_CHOICE_FOLDER, LoadResourceString(kFolderChoice),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_launcherFile = new wxCheckBox(this, IDC_DEST_LAUNCHER_FILE, LoadResourceString(kLauncherFile));
    // Without wxRB_GROUP this button joins the group that the folder button starts, so checking
    // one clears the other.
    m_helper = new wxRadioButton(this, IDC_DEST_CHOICE_HELPER, LoadResourceString(kHelperChoice));
    top->Add(m_folder, 0, wxBOTTOM, 4);
    top->Add(m_launcherFile, 0, wxLEFT | wxBOTTOM, 20);
    top->Add(m_helper, 0);
    SetSizer(top);
    m_folder->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        Settings().tailOptions.launcherNoFolder = 0;
        m_launcherFile->Enable(!OneOutputPerItem());
    });
    m_helper->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        Settings().tailOptions.launcherNoFolder = 1;
        m_launcherFile->Disable();
    });
    m_launcherFile->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().general.writeLauncherFile = m_launcherFile->GetValue() ? 1 : 0;
    });
}

void LauncherDestinationPage::OnInitDialog()
{
    if (OneOutputPerItem()) {
        m_launcherFile->Disable();
        m_helper->SetLabel(LoadResourceString(kHelperForEveryOutput));
    }
    m_folder->SetValue(true);
}

void LauncherDestinationPage::ShowFields()
{
    ProductionSettings& settings = Settings();
    // A disabled helper button cannot stay the stored choice, so the setting falls back to the
    // folder before it is read below.
    if (!m_helper->IsEnabled())
        settings.tailOptions.launcherNoFolder = 0;
    const bool helper = settings.tailOptions.launcherNoFolder != 0;
    // SetValue raises no event in wxWidgets, so the radio handlers do not run here and the check
    // has to be enabled or disabled by hand.
    m_launcherFile->Enable(!helper && !OneOutputPerItem());
    (helper ? m_helper : m_folder)->SetValue(true);
    m_launcherFile->SetValue(settings.general.writeLauncherFile != 0);
}

bool LauncherDestinationPage::OneOutputPerItem() const
{
    return Settings().outputList.companionConfirmed != 0;
}

std::vector<wxString> LauncherDestinationPage::Outputs() const
{
    if (!OneOutputPerItem())
        return {OutputPath()};
    // The names come in the order of the wizard's output file set, each joined to the output
    // folder; an empty set gives an empty list.
    std::vector<wxString> outputs;
    const OutputFileSet& files = Wizard().outputFiles;
    for (int i = 0; i < files.GetCount(); ++i)
        outputs.push_back(wxFileName(OutputFolder(), files.GetOutputName(i)).GetFullPath());
    return outputs;
}

WizardSheetPage::FinishAnswer LauncherDestinationPage::OnWizardFinish()
{
    ProductionSettings& settings = Settings();
    settings.tailOptions.launcherNoFolder = m_helper->GetValue() ? 1 : 0;
    if (m_helper->GetValue()) {
        StartHelper();
        return FinishAnswer::Close;
    }
    // A disabled check counts as off even if it shows a tick. With one output per item and
    // writeLauncherFile at 1, ShowFields ticks the disabled box, and finishing stores 0 and writes
    // no file. The helper branch has returned before this, so it leaves the setting as it was.
    settings.general.writeLauncherFile = m_launcherFile->IsEnabled() && m_launcherFile->GetValue() ? 1 : 0;
    if (settings.general.writeLauncherFile)
        WriteLauncherFile();
    OpenOutputFolder();
    return FinishAnswer::Close;
}

bool LauncherDestinationPage::WriteLauncherFile() const
{
    const wxString path = wxFileName(OutputFolder(), LauncherFileName).GetFullPath();
    const wxString target = LauncherTarget(Settings().tailOptions.goalOutputType, OutputPath(),
                                           Wizard().outputFiles.Files());
    wxFFile file;
    // The chain stops at the first step that fails. Close is part of the test because buffered
    // text may reach the disk only then, so a full disk can show up this late.
    const bool written = !OutputFolder().empty() && file.Open(path, wxT("w")) &&
                         file.Write(LauncherFileText(wxFileName(target).GetFullName(), target)) && file.Close();
    if (!written)
        GetUserPrompt().Ask(FormatResourceString(kLauncherNotWritten, path), PromptOk | PromptIconWarning);
    else if (Settings().tailOptions.goalOutputType == static_cast<int>(OutputType::Render))
        CopyRenderNote();
    return written;
}

bool LauncherDestinationPage::CopyRenderNote() const
{
    const wxFileName source(GetShippedDataFolder() + LauncherRenderNoteFile);
    const wxString copy = wxFileName(OutputFolder(), source.GetFullName()).GetFullPath();
    // A note already in the folder counts as success and is left as it is; the copy is tried only
    // when there is none.
    return wxFileExists(copy) || wxCopyFile(source.GetFullPath(), copy, false);
}

bool LauncherDestinationPage::StartHelper() const
{
    const wxString helper = wxFileName(GetProgramFolder(), LauncherHelperName).GetFullPath();
    const bool started = GetResultLauncher().StartProgram(helper, LauncherHelperArguments(Outputs()));
    if (!started)
        GetUserPrompt().Ask(FormatResourceString(kHelperNotStarted, helper), PromptOk | PromptIconWarning);
    return started;
}
