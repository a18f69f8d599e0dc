// Opening a project file and saving one.
#include "document/DocumentIds.h"
#include "document/FileNameText.h"
#include "document/MarkupFiles.h"
#include "document/ProjectDocument.h"
#include "document/ProjectFormat.h"
#include "document/SafeFileWriter.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

#include <wx/filename.h>

using namespace ProjectFormat;

bool ProjectDocument::OpenFile(const wxString& path, ProductionSettings* settings, ProjectLoadOptions options)
{
    UserPrompt& prompt = GetUserPrompt();
    if (!wxFileName::FileExists(path)) {
        prompt.Ask(FormatResourceString(IDS_PROJECT_FILE_MISSING, wxFileName(path).GetFullName()), PromptOk | PromptIconError);
        return false;
    }
    const wxString unreadable = FormatResourceString(IDS_PROJECT_UNREADABLE, path);
    wxString text;
    if (!ReadFileText(path, text)) {
        prompt.Ask(unreadable, PromptOk | PromptIconError);
        return false;
    }
    SafeFileWriter::RemoveStaleTemporaries(wxFileName(path).GetPath());
    wxString error;
    options.projectPath = path;
    options.peekOnly = false;
    const HResult loaded = LoadFromTree(MarkupDocument::FromText(text), settings, options, &error);
    if (loaded != S_OK) {
        // Any other result is the user's own stop while missing media were looked for.
        if (loaded == E_FAIL)
            prompt.Ask(error.empty() ? unreadable : unreadable + wxT("\n\n") + error, PromptOk | PromptIconError);
        return false;
    }
    if (m_fileVersion < CurrentProjectVersion &&
        prompt.Ask(FormatResourceString(IDS_PROJECT_CONVERTED_COPY, path), PromptYesNo | PromptIconQuestion) == AnswerYes) {
        const wxFileName original(path);
        const wxString converted =
            wxFileName(original.GetPath(), original.GetName() + wxT("-converted"), ProjectExtension).GetFullPath();
        SaveToFile(converted, true, nullptr, true, false);
    }
    return true;
}

bool ProjectDocument::SaveToFile(wxString path, bool fullPaths, MediaNameMap* nameMap, bool writeAllMedia,
                                 bool useSnapshotTree)
{
    if (!m_model)
        return false;
    MarkupDocument tree;
    bool result = true;
    if (useSnapshotTree)
        tree = m_pending.projectTree;
    else
        result = WriteTree(&tree, {.fullPaths = fullPaths, .nameMap = nameMap, .writeAllMedia = writeAllMedia});
    if (!GetFileExtension(path).IsSameAs(ProjectExtension, false))
        path += wxT(".") + ProjectExtension;
    wxString reason;
    if (!SafeFileWriter::Write(path, tree.Text(), &reason)) {
        GetUserPrompt().Ask(FormatResourceString(IDS_PROJECT_SAVE_FAILED, path, reason), PromptOk | PromptIconError);
        return false;
    }
    m_savedVersion = CurrentProjectVersion;
    return result;
}
