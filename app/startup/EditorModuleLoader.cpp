// Part of the executable, not of the module: finds the editor module and runs it.
#include "app/startup/EditorModule.h"

#include <cstdio>
#include <memory>

#include <wx/filefn.h>

#include "platform/dynlib/TrustedLibrary.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"

int RunEditorModule(int argc, char** argv, const char* usage)
{
    const wxString programFolder = GetExecutableFolder();
    // Beside the executable in a build tree, in the library folder once installed. The
    // module is code: only a file in one of these folders that nobody else may change
    // is loaded.
    const wxString folders[] = {programFolder, programFolder + FW_EDITOR_MODULE_DIR};
    wxString reason;
    for (const wxString& folder : folders) {
        const wxString path = folder + kEditorModuleName;
        if (!wxFileExists(path))
            continue;
        // Kept loaded to the end of the process: the editor's threads and static
        // objects may outlive its entry.
        TrustedLibrary* module = TrustedLibrary::Load(path, {folder}, &reason).release();
        auto* const editorMain = module ? module->Find<EditorMainFunction>(kEditorMainSymbol) : nullptr;
        if (editorMain)
            return editorMain(argc, argv, usage);
        std::fprintf(stderr, "framewright: the editor cannot be loaded from %s: %s\n", PathBytes(path).c_str(),
                     module ? "it has no entry" : PathBytes(reason).c_str());
        return 1;
    }
    std::fprintf(stderr, "framewright: the editor (%s) is missing beside the program\n", kEditorModuleName);
    return 1;
}
