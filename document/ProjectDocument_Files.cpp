// Opening a project file and saving one.
#include "document/DocumentIds.h"
#include "document/FileNameText.h"
#include "document/MarkupFiles.h"
#include "document/ProjectDocument.h"
#include "document/ProjectFormat.h"
#include "platform/files/AtomicFileWriter.h"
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
    std::string bytes;
    uint64_t size = 0;
    if (!ReadFileBytes(path, kMaxProjectFileBytes, bytes, &size)) {
        prompt.Ask(size > kMaxProjectFileBytes
                       ? FormatResourceString(IDS_PROJECT_TOO_LARGE, path, wxFileName::GetHumanReadableSize(wxULongLong(size)),
                                              wxFileName::GetHumanReadableSize(wxULongLong(kMaxProjectFileBytes)))
                       : unreadable,
                   PromptOk | PromptIconError);
        return false;
    }
    AtomicFileWriter::RemoveStaleTemporaries(wxFileName(path).GetPath());
    wxString error;
    options.projectPath = path;
    options.peekOnly = false;
    // The file's bytes go to the parser as they are, parsed once where they lie.
    const HResult loaded =
        LoadFromTree(MarkupDocument::FromUtf8(Text8ToUtf8(std::move(bytes))), settings, options, &error);
    if (loaded != S_OK) {
        // Any other result is the user's own stop while missing media were looked for.
        if (loaded == E_FAIL)
            prompt.Ask(error.empty() ? unreadable : unreadable + wxT("\n\n") + error, PromptOk | PromptIconError);
        return false;
    }
    if (options.offerConvertedCopy && m_fileVersion < CurrentProjectVersion &&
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
    if (!AtomicFileWriter::Write(path, tree.Utf8Text(), {.backupPath = path + BackupSuffix, .newFileMode = 0600}, &reason)) {
        GetUserPrompt().Ask(FormatResourceString(IDS_PROJECT_SAVE_FAILED, path, reason), PromptOk | PromptIconError);
        return false;
    }
    m_savedVersion = CurrentProjectVersion;
    return result;
}
