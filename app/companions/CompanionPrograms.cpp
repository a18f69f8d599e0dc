/*
 * Builds candidate paths for the outside programs and tests whether the companion's can be run.
 * The same test guards what SetUpCompanion stores. Results are not cached, so a program added or
 * removed shows at the next call.
 */
#include "app/companions/CompanionPrograms.h"

#include <unistd.h>

#include <wx/stdpaths.h>

#include "platform/files/PathHelpers.h"
#include "platform/profile/ProfileStore.h"

namespace {

const wxString kPathEntry = wxT("ProgramPath");
const wxString kStateEntry = wxT("State");
const wxString kCompanionName = wxT("framewright-companion");
const wxString kHelperName = wxT("framewright-helper");

bool IsRunnable(const wxString& path)
{
    return path.StartsWith("/") && FileExists(path) && access(path.utf8_string().c_str(), X_OK) == 0;
}

} // namespace

const wxString CompanionPrograms::kSection = wxT("Companion");

CompanionPrograms::CompanionPrograms(ProfileStore& profile, const wxString& programFolder)
    : m_profile(profile), m_programFolder(WithTrailingSeparator(programFolder))
{
}

bool CompanionPrograms::GetCompanionProgramPath(wxString* path) const
{
    // The order is the priority: a configured path that can no longer be run, or an empty one,
    // falls through to the program beside the editor.
    for (const wxString& candidate : {m_profile.GetString(kSection, kPathEntry, wxString()),
                                      m_programFolder + kCompanionName}) {
        if (IsRunnable(candidate)) {
            if (path)
                *path = candidate;
            return true;
        }
    }
    return false;
}

void CompanionPrograms::SetUpCompanion(const wxString& chosen)
{
    if (IsRunnable(chosen))
        m_profile.WriteString(kSection, kPathEntry, chosen);
}

wxString CompanionPrograms::HelperProgramPath() const
{
    // Returned untested; a helper that cannot be started shows in the error number from the
    // launcher's Start.
    return m_programFolder + kHelperName;
}

void CompanionPrograms::MarkCompanionStarted()
{
    // The default of 1 makes a missing entry count as 1, so it becomes 2 as well; a stored 3 stays
    // 3.
    if (m_profile.GetInt(kSection, kStateEntry, 1) == 1)
        m_profile.WriteInt(kSection, kStateEntry, 2);
}

wxString GetInstalledProgramFolder()
{
    wxString folder;
    SplitFolderAndName(wxStandardPaths::Get().GetExecutablePath(), &folder, nullptr);
    return folder;
}
