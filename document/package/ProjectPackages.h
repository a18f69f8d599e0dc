#pragma once
// Project packages: one archive that carries a project with the files it uses and a
// description of which entry is what. Saving names every file inside the archive
// (two media files of the same name get distinct names) and never touches the
// user's files; opening checks every name before anything is moved, and asks before
// it replaces a file in the destination folder. UI thread; the archive runs behind a
// progress run (ModalProgressRun), one for the whole opening, whose worker also asks
// the opening's questions.
#include <wx/string.h>

#include "platform/base/HResult.h"

class ProductionSettings;
class ProjectDocument;

class ProjectPackages {
public:
    // 0 when the package was written to packagePath, 1 when the user cancelled,
    // E_FAIL on failure (after a message, except for the project save's own).
    static HResult SaveAsPackage(ProjectDocument& document, const wxString& packagePath,
                                 ProductionSettings* settings, bool includeRecordings);
    // Unpacks into destinationFolder. 0 on success: projectPath is then the unpacked
    // project file, or empty when the package was refused (after a message) or its
    // description has no version. 1 when the user cancelled, E_FAIL on failure.
    static HResult OpenPackage(const wxString& packagePath, const wxString& destinationFolder,
                               ProductionSettings* settings, wxString* projectPath);
    // 0 when a package can be unpacked into folder, else the string that says why not:
    // the folder must be absolute and named, and not the one the package is staged in
    // inside the work folder (whose clean-up would take the unpacked files away).
    static int CheckUnpackFolder(const wxString& folder, const ProductionSettings& settings);
};
