#include "platform/files/AtomicFileWriter.h"

#include "platform/files/PathHelpers.h"
#include "platform/files/ProcessFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Temporary files are named ".<target name>.<pid>.<random>.fwtmp", so that the owner
// of a left-over one can be told apart from a write still running.
const std::string kTemporarySuffix = ".fwtmp";

AtomicFileWriter::RenameFunction& RenameHook()
{
    static AtomicFileWriter::RenameFunction hook;
    return hook;
}

int RenameFile(const char* from, const char* to)
{
    return RenameHook() ? RenameHook()(from, to) : std::rename(from, to);
}

bool Fail(wxString* reason, int error)
{
    if (reason)
        *reason = wxString::FromUTF8(std::strerror(error ? error : EIO));
    errno = error ? error : EIO;
    return false;
}

void SyncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Keeps the current target as the backup: a hard link costs nothing and survives the
// rename; where links are not possible, a copy.
void KeepBackup(const fs::path& target, const fs::path& backup)
{
    std::error_code error;
    if (!fs::exists(target, error))
        return;
    fs::remove(backup, error);
    fs::create_hard_link(target, backup, error);
    if (error)
        fs::copy_file(target, backup, fs::copy_options::overwrite_existing, error);
}

// The target's name of a temporary file of a write whose process no longer runs;
// empty for any other name.
std::string StaleTemporaryTarget(const std::string& name)
{
    if (name.size() <= kTemporarySuffix.size() + 1 || name[0] != '.' || !name.ends_with(kTemporarySuffix))
        return {};
    // ".<name>.<pid>.XXXXXX.fwtmp": the pid is the third field from the end.
    const size_t randomDot = name.rfind('.', name.size() - kTemporarySuffix.size() - 1);
    const size_t pidDot =
        randomDot == std::string::npos || randomDot == 0 ? std::string::npos : name.rfind('.', randomDot - 1);
    if (pidDot == std::string::npos || pidDot == 0)
        return {};
    char* pidEnd = nullptr;
    const long pid = std::strtol(name.c_str() + pidDot + 1, &pidEnd, 10);
    if (pid <= 0 || pidEnd != name.c_str() + randomDot)
        return {}; // not one of ours
    return HasProcessEnded(pid) ? name.substr(1, pidDot - 1) : std::string();
}

fs::path FolderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Fills a fresh temporary file beside target and flushes it to disk; its path, or
// empty with error set.
std::string FillTemporary(const fs::path& target, const AtomicFileWriter::Fill& fill, int* error)
{
    std::string temporary = (FolderOf(target) / ("." + target.filename().string() + "." +
                                                 std::to_string(::getpid()) + ".XXXXXX" + kTemporarySuffix))
                                .string();
    const int descriptor = ::mkstemps(temporary.data(), static_cast<int>(kTemporarySuffix.size()));
    if (descriptor < 0) {
        *error = errno;
        return {};
    }
    errno = 0;
    bool written = fill(descriptor, PathFromBytes(temporary));
    *error = written ? 0 : errno;
    if (written && ::fsync(descriptor) != 0) {
        *error = errno;
        written = false;
    }
    if (::close(descriptor) != 0 && written) {
        *error = errno;
        written = false;
    }
    if (written)
        return temporary;
    ::unlink(temporary.c_str());
    return {};
}

// Renames a filled temporary file onto target; false with error set.
bool PutInPlace(const std::string& temporary, const fs::path& target, const AtomicWriteOptions& options, int* error)
{
    // A replaced file keeps its permissions, a new one gets those asked for.
    struct stat old {};
    ::chmod(temporary.c_str(), ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : options.newFileMode);
    if (!options.backupPath.empty())
        KeepBackup(target, ToFsPath(options.backupPath));
    if (RenameFile(temporary.c_str(), target.c_str()) == 0)
        return true;
    *error = errno;
    return false;
}

} // namespace

bool AtomicFileWriter::WriteAll(int descriptor, std::string_view bytes)
{
    return WriteFully(bytes, [descriptor](const char* data, size_t size) { return ::write(descriptor, data, size); });
}

bool AtomicFileWriter::WriteFully(std::string_view bytes, const WriteSome& writeSome)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = writeSome(bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

bool AtomicFileWriter::Write(const wxString& path, std::string_view bytes, const AtomicWriteOptions& options,
                             wxString* reason)
{
    return WriteWith(
        path, [bytes](int descriptor, const wxString&) { return WriteAll(descriptor, bytes); }, options, reason);
}

bool AtomicFileWriter::WriteWith(const wxString& path, const Fill& fill, const AtomicWriteOptions& options,
                                 wxString* reason)
{
    return WriteGroup({{path, fill, options}}, reason);
}

bool AtomicFileWriter::WriteGroup(const std::vector<GroupFile>& files, wxString* reason)
{
    std::vector<std::string> temporaries;
    const auto fail = [&](int error) {
        for (const std::string& temporary : temporaries)
            ::unlink(temporary.c_str()); // those renamed already are not there any more
        return Fail(reason, error);
    };
    int error = 0;
    for (const GroupFile& file : files) {
        const fs::path target = ToFsPath(file.path);
        if (target.filename().empty())
            return fail(EISDIR);
        temporaries.push_back(FillTemporary(target, file.fill, &error));
        if (temporaries.back().empty())
            return fail(error);
    }
    for (size_t index = 0; index < files.size(); ++index)
        if (!PutInPlace(temporaries[index], ToFsPath(files[index].path), files[index].options, &error))
            return fail(error);
    for (const GroupFile& file : files)
        SyncFolder(FolderOf(ToFsPath(file.path)));
    return true;
}

int AtomicFileWriter::RemoveStaleTemporaries(const wxString& folder, std::vector<wxString>* unfinished)
{
    int removed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ToFsPath(folder), error)) {
        const std::string target = StaleTemporaryTarget(entry.path().filename().string());
        if (target.empty() || !fs::remove(entry.path(), error))
            continue;
        ++removed;
        if (unfinished)
            unfinished->push_back(PathFromBytes((entry.path().parent_path() / target).string()));
    }
    return removed;
}

void AtomicFileWriter::SetRenameFunction(RenameFunction rename)
{
    RenameHook() = std::move(rename);
}
