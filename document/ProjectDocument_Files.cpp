// Opening a project file and saving one.
#include "document/DocumentIds.h"
#include "document/FileNameText.h"
#include "document/MarkupFileReader.h"
#include "document/MarkupFiles.h"
#include "document/ProjectDocument.h"
#include "document/ProjectFormat.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

#include <cerrno>
#include <memory>

#include <wx/filename.h>

using namespace ProjectFormat;

// Checks that the file exists, opens and is not too large before any parsing, then loads it into
// this document. Failures are reported here, so a caller getting false need not show a message; a
// stop by the user returns false silently.
bool ProjectDocument::OpenFile(const wxString& path, ProductionSettings* settings, ProjectLoadOptions options)
{
    UserPrompt& prompt = GetUserPrompt();
    if (!wxFileName::FileExists(path)) {
        prompt.Ask(FormatResourceString(IDS_PROJECT_FILE_MISSING, wxFileName(path).GetFullName()), PromptOk | PromptIconError);
        return false;
    }
    const wxString unreadable = FormatResourceString(IDS_PROJECT_UNREADABLE, path);
    auto file = std::make_unique<MarkupFileReader>(path);
    const uint64_t size = file->Size();
    if (!file->IsOpen() || size > kMaxProjectFileBytes) {
        prompt.Ask(size > kMaxProjectFileBytes
                       ? FormatResourceString(IDS_PROJECT_TOO_LARGE, path, wxFileName::GetHumanReadableSize(wxULongLong(size)),
                                              wxFileName::GetHumanReadableSize(wxULongLong(kMaxProjectFileBytes)))
                       : unreadable,
                   PromptOk | PromptIconError);
        return false;
    }
    // Clears what interrupted saves left in the project's folder.
    AtomicFileWriter::RemoveStaleTemporaries(wxFileName(path).GetPath());
    wxString error;
    // options is a copy, so these two values override the caller's without changing the caller's
    // object.
    options.projectPath = path;
    options.peekOnly = false;
    // The file goes to the parser a piece at a time, never held whole.
    const HResult loaded = LoadFromTree(MarkupDocument::FromFile(std::move(file)), settings, options, &error);
    if (loaded != S_OK) {
        // Any other result is the user's own stop while missing media were looked for.
        if (loaded == E_FAIL)
            prompt.Ask(error.empty() ? unreadable : unreadable + wxT("\n\n") + error, PromptOk | PromptIconError);
        return false;
    }
    // Tested after the load, because m_fileVersion has to describe the file just read.
    if (options.offerConvertedCopy && m_fileVersion < CurrentProjectVersion &&
        prompt.Ask(FormatResourceString(IDS_PROJECT_CONVERTED_COPY, path), PromptYesNo | PromptIconQuestion) == AnswerYes) {
        const wxFileName original(path);
        // "/work/film" with its extension becomes "/work/film-converted" with the project
        // extension, in the same folder.
        const wxString converted =
            wxFileName(original.GetPath(), original.GetName() + wxT("-converted"), ProjectExtension).GetFullPath();
        // A failed copy shows its own message and does not undo the opening, so the result is not
        // used.
        SaveToFile(converted, true, nullptr, true, false);
    }
    return true;
}

// Returns false without a model, when the file cannot be written, or when WriteTree reports
// failure. Only the first two leave the file unreplaced.
bool ProjectDocument::SaveToFile(wxString path, bool fullPaths, MediaNameMap* nameMap, bool writeAllMedia,
                                 bool useSnapshotTree)
{
    if (!m_model)
        return false;
    // The extension is appended, never swapped: "film.v2" keeps its ".v2" and gains the project
    // extension after it. Case does not matter in the comparison.
    if (!GetFileExtension(path).IsSameAs(ProjectExtension, false))
        path += wxT(".") + ProjectExtension;
    bool result = true;
    // The tree goes to the file as it is written, never held whole.
    const auto fill = [&](int descriptor, const wxString&) {
        // The snapshot is written as it stands, so fullPaths, nameMap and writeAllMedia have no
        // effect in this mode.
        if (useSnapshotTree)
            return AtomicFileWriter::WriteAll(descriptor, m_pending.projectTree.Utf8Text());
        MarkupDocument tree;
        int writeError = 0; // kept for the message: the tree's writing may change errno
        tree.SpillTo([descriptor, &writeError](std::string_view bytes) {
            const bool written = AtomicFileWriter::WriteAll(descriptor, bytes);
            writeError = written ? 0 : errno;
            return written;
        });
        // This result goes to the caller but does not stop the file from being put in place; that
        // depends on FinishSpill alone.
        result = WriteTree(&tree, {.fullPaths = fullPaths, .nameMap = nameMap, .writeAllMedia = writeAllMedia});
        if (tree.FinishSpill())
            return true;
        // Restored as the last step, so that errno again holds the cause of the failed write when
        // the writer gets control back.
        errno = writeError;
        return false;
    };
    wxString reason;
    // A file that did not exist before is created readable and writable by its owner only.
    if (!AtomicFileWriter::WriteWith(path, fill, {.backupPath = path + BackupSuffix, .newFileMode = 0600}, &reason)) {
        GetUserPrompt().Ask(FormatResourceString(IDS_PROJECT_SAVE_FAILED, path, reason), PromptOk | PromptIconError);
        return false;
    }
    // Reached only once the file is in place, so a failed save leaves the recorded version alone.
    m_savedVersion = CurrentProjectVersion;
    return result;
}
