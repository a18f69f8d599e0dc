/*
 * Takes the source and package paths and decides which page comes next. A source picked from the
 * list or the browse dialog is sorted at once and sets the package path; a typed one is sorted on
 * Next and leaves the package field alone. The last successful sort stays in m_kind and
 * m_classifiedPath, and NextTemplate reads the kind from there. LeaveForward runs its checks in
 * order, and only when they pass does it record the source as recent and prepare the related-files
 * page.
 */
#include "ui/wizards/setup/SetupSourcePage.h"

#include <sys/stat.h>

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/output/FileNameText.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/AskUser.h"
#include "ui/wizards/setup/SetupExtraFilesPage.h"
#include "ui/wizards/setup/SetupRelatedFiles.h"
#include "ui/wizards/setup/SetupRelatedPage.h"
#include "ui/wizards/setup/SetupWizard.h"
#include "ui/wizards/setup/SetupWizardIds.h"

namespace {

// Slashes and colons are not in this set, because the field holds a whole path and not just a
// name.
const wxString kForbiddenPackageCharacters = wxT("*?\"<>|");

// The settings' list of recently chosen media files.
PathList& RecentMedia(ProductionSettings& settings)
{
    // A reference is returned so that adding an entry changes the settings object itself.
    return settings.general.paths43;
}

} // namespace

SetupSourcePage::SetupSourcePage(SetupWizard* wizard) : SetupWizardPage(wizard, IDD_SETUP_SOURCE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_SETUP_PAGE_SOURCE)), 0, wxBOTTOM, 4);
    m_sourceBox = new wxComboBox(this, IDC_SETUP_SOURCE, wxString(), wxDefaultPosition, wxSize(360, -1));
    AddBrowseRow(sizer, m_sourceBox, IDC_SETUP_SOURCE_BROWSE);
    sizer->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_SETUP_PAGE_PACKAGE)), 0, wxBOTTOM, 4);
    m_packageField = new wxTextCtrl(this, IDC_SETUP_PACKAGE);
    AddBrowseRow(sizer, m_packageField, IDC_SETUP_PACKAGE_BROWSE);
    SetSizerAndFit(sizer);

    Bind(wxEVT_BUTTON, &SetupSourcePage::OnBrowseSource, this, IDC_SETUP_SOURCE_BROWSE);
    Bind(wxEVT_BUTTON, &SetupSourcePage::OnBrowsePackage, this, IDC_SETUP_PACKAGE_BROWSE);
    m_sourceBox->Bind(wxEVT_COMBOBOX, &SetupSourcePage::OnSourceSelected, this);
}

wxString SetupSourcePage::SourcePath() const
{
    return TrimmedValue(m_sourceBox);
}

wxString SetupSourcePage::PackagePath() const
{
    return TrimmedValue(m_packageField);
}

int SetupSourcePage::NextTemplate() const
{
    // The answer follows the last sorted source, not the text now in the field, so LeaveForward
    // has to sort a typed source before the wizard asks for the next page.
    switch (m_kind) {
    case SetupSourceKind::ScreenVideo:
        return IDD_SETUP_PLAYER_EXTRA;
    case SetupSourceKind::OtherVideo:
        return IDD_SETUP_PLAYER;
    case SetupSourceKind::PlayerOutput:
        return IDD_SETUP_RELATED;
    case SetupSourceKind::OtherFile:
        return IDD_SETUP_EXTRA_FILES;
    case SetupSourceKind::ScreenCodecOutput:
        return IDD_SETUP_FINISH;
    }
    // Each of the five kinds returns inside the switch; this covers a value outside the enum.
    return IDD_SETUP_EXTRA_FILES;
}

void SetupSourcePage::OnSetActive()
{
    // Clearing the combo box drops its text along with its entries, so the text is saved first and
    // put back with ChangeValue, which sends no text event.
    const wxString typed = m_sourceBox->GetValue();
    m_sourceBox->Clear();
    for (const wxString& path : RecentMedia(Wizard().WorkingCopy()).Entries())
        m_sourceBox->Append(path);
    m_sourceBox->ChangeValue(typed);
}

bool SetupSourcePage::Classify(const wxString& path, bool setFields)
{
    const SetupSourceClass found = ClassifySetupSource(path);
    if (!found.classified) {
        AskUser(PromptOk, IDS_SETUP_COMPANION_MISSING, path);
        return false;
    }
    // These are set only after a successful sort, so a refused path leaves the earlier kind and
    // path in place. LeaveForward compares against this path to avoid sorting the same source
    // twice.
    m_classifiedPath = path;
    m_kind = found.kind;
    // Another kind leaves the extra-files page's fields as they were, since its route does not
    // lead there.
    if (m_kind == SetupSourceKind::OtherFile)
        Wizard().ExtraFilesPage().SetPaths(found.firstExtra, found.secondExtra);
    // With setFields, /v/talk.avi puts /v/talk.fwx in the package field, replacing what was there.
    // LeaveForward passes false so that a package name the user entered survives.
    if (setFields)
        m_packageField->ChangeValue(SetupPackagePathFor(path));
    return true;
}

void SetupSourcePage::OnBrowseSource(wxCommandEvent&)
{
    FileChoice choice;
    choice.title = LoadResourceString(IDS_SETUP_SOURCE_BROWSE_TITLE);
    choice.filter = LoadResourceString(IDS_SETUP_SOURCE_FILTER);
    wxString latest;
    if (RecentMedia(Wizard().WorkingCopy()).GetLatest(latest))
        SplitFolderAndName(latest, &choice.folder, nullptr);
    else
        choice.folder = GetUserDocumentsFolder();
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return;
    // The result is not needed here: a refused file still appears in the field, and LeaveForward
    // checks it before the page can be left.
    Classify(*chosen, true);
    m_sourceBox->ChangeValue(*chosen);
}

void SetupSourcePage::OnBrowsePackage(wxCommandEvent&)
{
    FileChoice choice;
    choice.save = true;
    choice.title = LoadResourceString(IDS_SETUP_PACKAGE_BROWSE_TITLE);
    choice.filter = LoadResourceString(IDS_SETUP_PACKAGE_FILTER);
    choice.fileName = GetFileNameOfPath(PackagePath());
    choice.confirmOverwrite = false; // Next asks
    // A name that has an extension is kept even if it is the wrong one; demo.zip stays as chosen
    // and is refused on Next.
    if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice))
        m_packageField->ChangeValue(HasFileExtension(*chosen) ? *chosen : SetupPackagePathFor(*chosen));
}

void SetupSourcePage::OnSourceSelected(wxCommandEvent& event)
{
    Classify(event.GetString(), true);
}

bool SetupSourcePage::Refuse(int stringId, wxWindow* field, const wxString& argument)
{
    // The answer is false in every case, so a check can return this call directly. An empty
    // argument selects the prompt without one, and a null field leaves the focus alone.
    if (argument.empty())
        AskUser(PromptOk, stringId);
    else
        AskUser(PromptOk, stringId, argument);
    if (field)
        field->SetFocus();
    return false;
}

bool SetupSourcePage::ConfirmPackagePath(const wxString& package)
{
    struct stat info {};
    // ENOENT is the good case, as there is nothing to replace. Another failure, such as ENOTDIR
    // when a plain file stands where a folder is needed, is refused.
    if (stat(package.utf8_str(), &info) != 0)
        return errno == ENOENT || Refuse(IDS_SETUP_PACKAGE_NOT_A_FILE, m_packageField);
    if (!S_ISREG(info.st_mode))
        return Refuse(IDS_SETUP_PACKAGE_NOT_A_FILE, m_packageField);
    // Only the question is settled here; the existing file is not touched. An answer other than
    // yes keeps the page and returns the focus to the package field.
    if (AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, IDS_SETUP_PACKAGE_REPLACE, package) ==
        AnswerYes)
        return true;
    m_packageField->SetFocus();
    return false;
}

bool SetupSourcePage::LeaveForward()
{
    const wxString source = SourcePath();
    const wxString package = PackagePath();
    // A typed source is sorted when the page is left; a player output without its
    // page keeps the page.
    if (source != m_classifiedPath && FileExists(source) && !Classify(source, false))
        return false;
    // A missing file skipped the sort above, so m_kind may still describe an earlier source.
    // Refusing here keeps that stale kind from choosing the next page.
    if (source.empty() || !FileExists(source))
        return Refuse(IDS_SETUP_SOURCE_MISSING, m_sourceBox);
    if (package.empty())
        return Refuse(IDS_SETUP_PACKAGE_EMPTY, m_packageField);
    if (package.find_first_of(kForbiddenPackageCharacters) != wxString::npos)
        return Refuse(IDS_SETUP_PACKAGE_BAD_CHARACTER, m_packageField);
    // Case is ignored, so demo.FWX passes.
    if (!GetFileExtension(package).IsSameAs(SetupPackageExtension, false))
        return Refuse(IDS_SETUP_PACKAGE_EXTENSION, m_packageField);
    const wxString companion = SetFileExtension(source, SetupCompanionExtension);
    // A source equal to m_classifiedPath is not sorted again, so its page may have been removed
    // since; this second look catches that.
    if (m_kind == SetupSourceKind::PlayerOutput && !FileExists(companion))
        return Refuse(IDS_SETUP_COMPANION_MISSING, nullptr, source);
    // Asked last, so the user is not asked about replacing a file when another field would be
    // refused anyway.
    if (!ConfirmPackagePath(package))
        return false;

    RecentMedia(Wizard().WorkingCopy()).Add(source);
    // This has to happen before the page change, because the related page fills its list from
    // these values when shown. The folder is searched anew on each Next.
    if (m_kind == SetupSourceKind::PlayerOutput)
        Wizard().RelatedPage().Prepare(source, companion, FindSetupRelatedFiles(source));
    return true;
}
