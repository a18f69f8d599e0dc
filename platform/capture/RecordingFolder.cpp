/*
 * Names the recording folder and creates new empty files in it, or in a folder the caller gives.
 * The file is created here rather than just named, so its name is taken before anything is written
 * to it.
 */
#include "platform/capture/RecordingFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"

wxString GetRecordingFolder()
{
    return GetDataFolder() + "recordings/";
}

wxString CreateRecordingFile(const wxString& extension, wxString* error, const wxString& folder)
{
    const wxString target = WithTrailingSeparator(folder.empty() ? GetRecordingFolder() : folder);
    if (!CreateFolderPath(target, error))
        return {};
    ::chmod(PathBytes(target).c_str(), 0700);
    std::random_device seed;
    std::mt19937 numbers(seed());
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    // The time stamp stays the same across attempts; only the random number is drawn anew.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const wxString path =
            target + wxString::Format("recording-%lld-%08x.%s", static_cast<long long>(stamp),
                                      static_cast<unsigned>(numbers()), extension);
        // O_EXCL makes the call fail when the name exists, even as a link, so an existing file is
        // never opened or emptied.
        const int fd = ::open(PathBytes(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another try.
        if (errno != EEXIST) {
            if (error)
                *error = wxString::FromUTF8(std::strerror(errno));
            return {};
        }
    }
    if (error)
        *error = "no free file name";
    return {};
}
