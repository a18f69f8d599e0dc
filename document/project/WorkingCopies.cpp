#include "document/project/WorkingCopies.h"

#include "document/DocumentIds.h"
#include "document/package/FileTransfer.h"
#include "document/project/ProjectFormat.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/OwnRegularFile.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UniqueFd.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <sys/stat.h>

#include <wx/filename.h>

namespace fs = std::filesystem;

namespace {

wxString g_workingCopyPath;

fs::path StateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/')
        return fs::path(state);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".local" / "state";
}

// A name in folder made from title that no file there has yet.
wxString ReserveName(const wxString& folder, const wxString& title)
{
    for (int counter = 0; counter < 10000; ++counter) {
        const wxString name = counter == 0 ? title : wxString::Format(wxT("%s(%d)"), title, counter);
        const wxString candidate = wxFileName(folder, name + ProjectFormat::WorkingCopySuffix).GetFullPath();
        std::error_code error;
        if (!fs::exists(ToFsPath(candidate), error))
            return candidate;
    }
    return wxString();
}

bool IsLater(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

} // namespace

void GetWorkingCopyFolder(wxString* out)
{
    const fs::path folder = StateFolder() / "framewright" / "working";
    std::error_code error;
    fs::create_directories(folder, error);
    *out = wxString::FromUTF8(folder.string());
}

wxString GetWorkingCopyPath()
{
    return g_workingCopyPath;
}

void SetWorkingCopyPath(const wxString& path)
{
    g_workingCopyPath = path;
}

bool IsWorkingCopyPath(const wxString& path)
{
    if (path.empty() || !path.EndsWith(ProjectFormat::WorkingCopySuffix))
        return false;
    wxString folder;
    GetWorkingCopyFolder(&folder);
    const fs::path file = ToFsPath(path).lexically_normal();
    return file.is_absolute() && file.parent_path() == ToFsPath(folder).lexically_normal() &&
           file.filename().string().find('/') == std::string::npos;
}

wxString CreateWorkingCopyName(const wxString& projectPath)
{
    wxString folder;
    GetWorkingCopyFolder(&folder);
    std::error_code error;
    if ((!g_workingCopyPath.empty() && fs::exists(ToFsPath(g_workingCopyPath), error)) || projectPath.empty())
        return g_workingCopyPath;
    const wxString reserved = ReserveName(folder, wxFileName(projectPath).GetName());
    if (reserved.empty())
        return wxString();
    g_workingCopyPath = reserved;
    return g_workingCopyPath;
}

void DiscardWorkingCopy(const wxString& keep)
{
    if (!g_workingCopyPath.empty() && g_workingCopyPath != keep) {
        std::error_code error;
        fs::remove(ToFsPath(g_workingCopyPath), error);
    }
    g_workingCopyPath.clear();
}

bool RecoverOrCreateWorkingCopy(wxString& workingCopy, const wxString& projectPath)
{
    bool recovered = false;
    if (!IsWorkingCopyPath(workingCopy))
        workingCopy.clear();
    // Only a regular file of the user's own is a working copy: whatever else lies at its
    // name (a link, a pipe, another's file) is neither read nor followed.
    struct stat copyInfo {};
    const UniqueFd copy(workingCopy.empty() ? -1 : OpenOwnRegularFile(workingCopy, &copyInfo));
    if (copy.Get() >= 0) {
        struct stat projectInfo {};
        const bool projectKnown = ::stat(PathBytes(projectPath).c_str(), &projectInfo) == 0;
        if (projectKnown && IsLater(copyInfo.st_mtim, projectInfo.st_mtim) &&
            GetUserPrompt().Ask(FormatResourceString(IDS_WORKING_COPY_NEWER, projectPath),
                                PromptYesNo | PromptIconQuestion) == AnswerYes) {
            // Through the atomic writer, so that a failed copy leaves the project file
            // as it was.
            wxString reason;
            const auto fill = [&copy](int descriptor, const wxString&) {
                return CopyFileContent(copy.Get(), descriptor);
            };
            recovered = AtomicFileWriter::WriteWith(projectPath, fill, {}, &reason);
            if (!recovered) {
                GetUserPrompt().Ask(FormatResourceString(IDS_WORKING_COPY_NOT_TAKEN, projectPath, reason),
                                    PromptOk | PromptIconError);
                // The next auto-save goes to a copy of its own, so this one stays.
                g_workingCopyPath.clear();
                workingCopy = CreateWorkingCopyName(wxFileName(projectPath).GetFullName());
            }
        }
    } else {
        DiscardWorkingCopy(projectPath);
        workingCopy = CreateWorkingCopyName(wxFileName(projectPath).GetFullName());
    }
    // The copy that becomes current is kept: deleting it would lose the work it holds
    // before the next auto-save has written it again.
    if (g_workingCopyPath != workingCopy)
        DiscardWorkingCopy(projectPath);
    g_workingCopyPath = workingCopy;
    return recovered;
}
