#pragma once
// Where the editor's outside programs are: the companion program (a configured path,
// else the one installed beside the editor), the helper program in the editor's own
// folder, and the program the options command starts. Only absolute paths of
// executable files count; nothing is looked up on the search path.
#include <wx/string.h>

class ProfileStore;

class CompanionPrograms {
public:
    // The profile section of the companion's entries.
    static const wxString kSection;

    // programFolder: the folder the editor was installed to (its executable's).
    CompanionPrograms(ProfileStore& profile, const wxString& programFolder);

    // False when there is none.
    bool GetCompanionProgramPath(wxString* path) const;
    bool IsCompanionAvailable() const { return GetCompanionProgramPath(nullptr); }
    // The set-up step of a missing companion: chosen is the program the user located
    // (empty when cancelled); it is kept when it can be run.
    void SetUpCompanion(const wxString& chosen);
    // The program the options command starts: the companion itself.
    bool GetLocatedProgramPath(wxString* path) const { return GetCompanionProgramPath(path); }
    wxString HelperProgramPath() const;

    // The companion's state value: set to 2 unless it holds another value than 1.
    void MarkCompanionStarted();

private:
    ProfileStore& m_profile;
    wxString m_programFolder;
};

// The folder of the running editor's executable, with a trailing separator.
wxString GetInstalledProgramFolder();
