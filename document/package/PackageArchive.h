#pragma once
// Runs the archive engine for packages: building one archive from a list of files,
// each stored under its own entry name, behind a progress run of its own; and
// unpacking one into a folder after its entries were listed and checked, on the worker
// of the progress run that covers the whole opening. Results: 0 done, 1 cancelled by
// the user, E_FAIL after a message. Warnings reach the user through the UI dispatcher.
#include <unordered_set>
#include <vector>

#include <wx/string.h>

#include "platform/archive/ArchiveListing.h"
#include "platform/base/HResult.h"

class ProgressTaskList;

// The extension of a package's description file, by which it is found among the entries.
inline const wxString PackageManifestExtension = wxT("fwmanifest");

struct PackageFile {
    wxString path;      // the file on disk
    wxString entryName; // its name inside the package; empty: the file's own name
};

// UI thread: builds the package behind a progress run titled title.
HResult BuildPackage(const wxString& packagePath, const wxString& title, const std::vector<PackageFile>& files,
                     bool useOptionText = false, const wxString& optionText = wxString());

// The worker of an opening: lists the package's entries into entryNames (and the
// listing they came from into listing), finds its description (manifestName, the last
// entry with the manifest extension) and unpacks only the description into
// targetFolder. A package that cannot be listed, has no description, holds an entry
// that would land outside targetFolder or claims sizes that cannot be counted is
// refused with a message before anything is written: 0 then, with manifestName empty.
HResult ExtractFromPackage(ProgressTaskList& tasks, const wxString& packagePath, const wxString& targetFolder,
                           std::vector<wxString>* entryNames, wxString* manifestName, ArchiveListing* listing);

// The worker of an opening: unpacks every entry of a package that ExtractFromPackage
// accepted, checked against its listing: the entries named in placedEntries straight
// into placedFolder, the others into targetFolder. failedEntries receives the entries
// that could not be written (the user was warned of each). An entry that does not fit
// on its disk ends the run with a message saying so (E_FAIL).
HResult ExtractPackageEntries(ProgressTaskList& tasks, const wxString& packagePath, const ArchiveListing& listing,
                              const wxString& targetFolder, const std::vector<wxString>& placedEntries,
                              const wxString& placedFolder, std::unordered_set<wxString>* failedEntries);
