#pragma once
// What the user's add-in folder receives before add-ins load: the helper libraries
// add-ins use, copied from the program's own folders by fixed name, and add-ins waiting
// in the update folder, copied when the installed one is not newer. Every file copied
// is checked like an add-in (a regular file of the user or root that nobody else may
// change, not a link, directly in its folder), read through the descriptor that was
// checked and written by one rename, so the folder never holds half a file.
#include <filesystem>
#include <vector>

#include <wx/string.h>

class AddInSupply {
public:
    struct HelperLibrary {
        const char* fileName;
        const char* subFolder; // of the program folder, where it is shipped
    };
    static const std::vector<HelperLibrary>& HelperLibraries();
    // Whether a file of the add-in folder is never loaded as an add-in: the helper
    // libraries and the other libraries add-ins bring along.
    static bool IsExcluded(const wxString& fileName);
    // The library files of folder (by extension), in name order.
    static std::vector<std::filesystem::path> LibraryFiles(const wxString& folder);

    // An empty programFolder or updateFolder is not used.
    AddInSupply(const wxString& addInFolder, const wxString& programFolder, const wxString& updateFolder);

    // Each: one message per file that could not be copied.
    std::vector<wxString> CopyHelperLibraries() const;
    std::vector<wxString> InstallUpdates() const;

private:
    // Copies the checked file source of sourceFolder as target; false with the reason.
    static bool CopyChecked(int source, const wxString& target, wxString* reason);

    wxString m_addInFolder, m_programFolder, m_updateFolder;
};
