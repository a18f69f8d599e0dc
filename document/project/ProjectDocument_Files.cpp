// Opening a project file and saving one.
#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/markup/MarkupFileReader.h"
#include "document/markup/MarkupFiles.h"
#include "document/project/ProjectDocument.h"
#include "document/package/ModalProgressRun.h"
#include "document/project/ProjectFormat.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/FileSizeText.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include <wx/filename.h>

using namespace ProjectFormat;

namespace {

// How long an opening runs before its progress window shows.
constexpr std::chrono::milliseconds kOpenProgressDelay{400};

// A size for a message: with its unit, and in bytes, so that a limit reads as a number.
wxString ProjectSizeText(uint64_t bytes)
{
    return FormatResourceString(IDS_PROJECT_SIZE_IN_BYTES, FormatSizeText(bytes), FormatNumberText(bytes));
}

int KindOfSpecialFile(mode_t type)
{
    switch (type) {
    case S_IFDIR: return IDS_KIND_FOLDER;
    case S_IFIFO: return IDS_KIND_PIPE;
    case S_IFCHR:
    case S_IFBLK: return IDS_KIND_DEVICE;
    case S_IFSOCK: return IDS_KIND_SOCKET;
    default: return IDS_KIND_SPECIAL;
    }
}

} // namespace

void ProjectDocument::TellWhyNotOpened(const wxString& path, const MarkupFileReader& file) const
{
    wxString text;
    switch (file.WhyNotOpen()) {
    case MarkupFileReader::Refusal::Missing:
        text = FormatResourceString(IDS_PROJECT_FILE_MISSING, wxFileName(path).GetFullName());
        break;
    case MarkupFileReader::Refusal::NotAFile:
        text = FormatResourceString(IDS_PROJECT_NOT_A_FILE, path,
                                    LoadResourceString(KindOfSpecialFile(file.FileType())));
        break;
    default:
        text = FormatResourceString(IDS_PROJECT_UNREADABLE, path);
        if (file.SystemError() != 0)
            text << wxT("\n\n") << wxString::FromUTF8(std::strerror(file.SystemError()));
        break;
    }
    GetUserPrompt().Ask(text, PromptOk | PromptIconError);
}

bool ProjectDocument::OpenFile(const wxString& path, ProductionSettings* settings, ProjectLoadOptions options)
{
    UserPrompt& prompt = GetUserPrompt();
    auto file = std::make_unique<MarkupFileReader>(path);
    if (!file->IsOpen()) {
        TellWhyNotOpened(path, *file);
        return false;
    }
    const uint64_t size = file->Size();
    if (size > kMaxProjectFileBytes) {
        prompt.Ask(FormatResourceString(IDS_PROJECT_TOO_LARGE, path, ProjectSizeText(size),
                                        ProjectSizeText(kMaxProjectFileBytes)),
                   PromptOk | PromptIconError);
        return false;
    }
    // Where nobody can answer (the command line), No is the answer: such a file is
    // refused with both sizes named.
    if (size > options.askAboveBytes &&
        prompt.Ask(FormatResourceString(IDS_PROJECT_LARGE_ASK, path, ProjectSizeText(size),
                                        ProjectSizeText(options.askAboveBytes)),
                   PromptYesNo | PromptIconWarning | PromptDefaultSecondButton) != AnswerYes)
        return false;
    AtomicFileWriter::RemoveStaleTemporaries(wxFileName(path).GetPath());
    wxString error;
    options.projectPath = path;
    options.peekOnly = false;
    // The file goes to the parser a piece at a time, never held whole, on a worker
    // behind a progress window that shows once the opening takes more than a moment.
    // (A file whose header only its whole text tells is parsed at once, before.)
    ProgressTaskList* progress = nullptr; // the worker's, while it reads
    file->SetWatch([&progress](uint64_t done, uint64_t total) {
        if (!progress)
            return true;
        progress->SetProgress(total > 0 ? static_cast<int64_t>(done * 100 / total) : 0);
        return !progress->IsStopRequested();
    });
    const auto readBehindProgress = [&](const std::function<void()>& read) {
        bool stopped = false;
        RunBehindProgress(LoadResourceString(IDS_PROJECT_OPENING), path, [&](ProgressTaskList& tasks) {
            progress = &tasks;
            read();
            progress = nullptr;
            stopped = tasks.IsStopRequested();
        }, kOpenProgressDelay);
        return !stopped;
    };
    const HResult loaded =
        LoadWith(MarkupDocument::FromFile(std::move(file)), settings, options, &error, readBehindProgress);
    if (loaded != S_OK) {
        // Any other result is the user's own stop: the opening or the search for
        // missing media.
        if (loaded == E_FAIL) {
            const wxString unreadable = FormatResourceString(IDS_PROJECT_UNREADABLE, path);
            prompt.Ask(error.empty() ? unreadable : unreadable + wxT("\n\n") + error, PromptOk | PromptIconError);
        }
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
    if (!GetFileExtension(path).IsSameAs(ProjectExtension, false))
        path += wxT(".") + ProjectExtension;
    bool result = true;
    // The tree goes to the file as it is written, never held whole.
    const auto fill = [&](int descriptor, const wxString&) {
        if (useSnapshotTree)
            return AtomicFileWriter::WriteAll(descriptor, m_pending.projectTree.Utf8Text());
        MarkupDocument tree;
        int writeError = 0; // kept for the message: the tree's writing may change errno
        tree.SpillTo([descriptor, &writeError](std::string_view bytes) {
            const bool written = AtomicFileWriter::WriteAll(descriptor, bytes);
            writeError = written ? 0 : errno;
            return written;
        });
        result = WriteTree(&tree, {.fullPaths = fullPaths, .nameMap = nameMap, .writeAllMedia = writeAllMedia});
        if (tree.FinishSpill())
            return true;
        errno = writeError;
        return false;
    };
    wxString reason;
    if (!AtomicFileWriter::WriteWith(path, fill, {.backupPath = path + BackupSuffix, .newFileMode = 0600}, &reason)) {
        GetUserPrompt().Ask(FormatResourceString(IDS_PROJECT_SAVE_FAILED, path, reason), PromptOk | PromptIconError);
        return false;
    }
    m_savedVersion = CurrentProjectVersion;
    return result;
}
