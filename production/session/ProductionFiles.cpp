/*
 * Names, claims and removes the files a production writes on the way to its outputs. A name counts
 * as taken once an empty file exists under it, and the process id inside the name later tells
 * whose leftover it is. WriteBeside joins the helpers: it claims a name in the target's folder,
 * lets the callback fill that file, then renames it onto the target or deletes it.
 */
#include "production/session/ProductionFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "document/output/OutputTypeTable.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/ProcessFiles.h"
#include "platform/files/UserFolders.h"

wxString IntermediateExtension(uint32_t outputType)
{
    const bool readByBackEnd = outputType == 3 || outputType == 6;
    return readByBackEnd ? wxString("avi") : OutputExtension(outputType);
}

wxString IntermediateFolderOr(const wxString& fallback)
{
    // The chmod also runs on a folder that already existed, so one made earlier with wider
    // permissions is narrowed before use.
    const wxString folder = GetCacheFolder() + "renders/";
    if (!CreateFolderPath(folder) || ::chmod(PathBytes(folder).c_str(), 0700) != 0)
        return fallback;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ToFsPath(folder), error)) {
        const std::string name = entry.path().filename().string();
        // MakeTempFilePath puts the process id right after the prefix, so fwrender1234_0.avi
        // belongs to process 1234 and stays while that process runs.
        if (HasProcessEnded(ProcessIdAfter(name, kRenderTempPrefix)))
            std::filesystem::remove(entry.path(), error);
    }
    return folder;
}

wxString MakeTempFilePath(const wxString& folder, const wxString& prefix, const wxString& extension)
{
    static std::atomic<unsigned> counter{0};
    const wxString base = WithTrailingSeparator(folder.empty() ? wxString("/tmp") : folder);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const wxString path = wxString::Format("%s%s%d_%u.%s", base, prefix, static_cast<int>(getpid()),
                                               counter.fetch_add(1), extension);
        // O_EXCL makes the test and the creation one step, so two runs cannot both get the name;
        // EEXIST just moves on to the next counter value.
        const int fd = ::open(PathBytes(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return path; // the folder cannot be written; the render reports it
    }
    return base + prefix + "." + extension;
}

bool DeleteFileIfExists(const wxString& path)
{
    std::error_code error;
    std::filesystem::remove(ToFsPath(path), error);
    return !std::filesystem::exists(ToFsPath(path), error);
}

HResult WriteBeside(const wxString& target, const std::function<HResult(const wxString& temporary)>& write)
{
    wxString folder, extension;
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    SplitFolderAndName(target, &folder, nullptr);
    SplitFileTitle(target, nullptr, &extension);
    const wxString temporary = MakeTempFilePath(folder, "fw_write_", extension.empty() ? wxString("tmp") : extension);
    HResult result = write(temporary);
    if (Succeeded(result)) {
        std::error_code error;
        std::filesystem::rename(ToFsPath(temporary), ToFsPath(target), error);
        if (error)
            result = E_FAIL;
    }
    if (Failed(result))
        DeleteFileIfExists(temporary);
    return result;
}
