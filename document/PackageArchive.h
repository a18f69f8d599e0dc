#pragma once
// Runs the archive engine for packages behind a progress run: building one archive
// from a list of files, each stored under its own entry name, and unpacking one into
// a folder after its entries were listed and checked. Results: 0 done, 1 cancelled by
// the user, E_FAIL after a message. Called on the UI thread; the archive runs on a
// worker and its warnings reach the user through the UI dispatcher.
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"

// The extension of a package's description file, by which it is found among the entries.
inline const wxString PackageManifestExtension = wxT("fwmanifest");

struct PackageFile {
    wxString path;      // the file on disk
    wxString entryName; // its name inside the package; empty: the file's own name
};

HResult BuildPackage(const wxString& packagePath, const wxString& title, const std::vector<PackageFile>& files,
                     bool useOptionText = false, const wxString& optionText = wxString());

// Lists the package's entries into entryNames, finds its description (manifestName,
// the last entry with the manifest extension) and unpacks only the description into
// targetFolder. A package that cannot be listed, has no description, holds an entry
// that would land outside targetFolder or claims more than the folder can take is
// refused with a message before anything is written: 0 then, with manifestName empty.
HResult ExtractFromPackage(const wxString& packagePath, const wxString& targetFolder, const wxString& title,
                           std::vector<wxString>* entryNames, wxString* manifestName);

// Unpacks every entry of a package that ExtractFromPackage accepted: the entries named
// in placedEntries straight into placedFolder, the others into targetFolder. The
// entries are checked again as they are unpacked.
HResult ExtractPackageEntries(const wxString& packagePath, const wxString& targetFolder, const wxString& title,
                              const std::vector<wxString>& placedEntries, const wxString& placedFolder);
