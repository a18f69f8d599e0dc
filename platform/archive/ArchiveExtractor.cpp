#include "platform/archive/ArchiveExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <archive_entry.h>
#include <wx/tokenzr.h>

#include "platform/archive/ArchiveEngine.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/archive/ArchiveListing.h"
#include "platform/archive/LibArchiveHandles.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"

namespace {

// Opens (creating when missing) each folder of the '/'-separated path below root,
// refusing to pass through a link; the descriptor of the innermost folder.
UniqueFd OpenFolderBelow(int rootFd, const wxString& path)
{
    UniqueFd current(::dup(rootFd));
    for (const wxString& folder : wxStringTokenize(path, "/", wxTOKEN_STRTOK)) {
        const wxScopedCharBuffer name = folder.utf8_str();
        if (::mkdirat(current.Get(), name, 0755) != 0 && errno != EEXIST)
            return UniqueFd();
        UniqueFd next(::openat(current.Get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0)
            return UniqueFd();
        current = std::move(next);
    }
    return current;
}

bool IsFolderEntry(archive_entry* entry)
{
    return archive_entry_filetype(entry) == AE_IFDIR;
}

bool MatchesChecked(archive_entry* entry, const PackageEntryInfo& checked)
{
    return IsPlainEntry(entry) && IsFolderEntry(entry) == checked.isFolder && LibArchiveEntryName(entry) == checked.name;
}

// Where an entry goes below its root: the folder path ('/'-separated, empty for the
// root itself) and the file name, empty for a folder entry.
struct EntryPlace {
    wxString folder;
    wxString fileName;
};

ArchiveExtractor::WriteFunction& WriteHook()
{
    static ArchiveExtractor::WriteFunction hook;
    return hook;
}

// The path of an open folder, for messages.
wxString FolderPathOf(int folderFd)
{
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folderFd), error);
    return error ? wxString() : WithTrailingSeparator(PathFromBytes(folder.string()));
}

// Writes all of size bytes at offset; false with errno set when the file system refused.
bool WriteAllAt(int fd, const void* data, size_t size, off_t offset)
{
    return AtomicFileWriter::WriteFully({static_cast<const char*>(data), size}, [&](const char* bytes, size_t count) {
        const ssize_t written = WriteHook() ? WriteHook()(fd, bytes, count, offset) : ::pwrite(fd, bytes, count, offset);
        if (written > 0)
            offset += written;
        return written;
    });
}

EntryPlace PlaceOf(const PackageEntryInfo& info)
{
    if (info.isFolder)
        return {info.name.EndsWith("/") ? info.name.Left(info.name.length() - 1) : info.name, wxString()};
    const size_t slash = info.name.rfind('/');
    if (slash == wxString::npos)
        return {wxString(), info.name};
    return {info.name.Left(slash), info.name.Mid(slash + 1)};
}

} // namespace

void ArchiveExtractor::SetWriteFunction(WriteFunction write)
{
    WriteHook() = std::move(write);
}

int ArchiveExtractor::Run()
{
    if (m_engine.ArchivePath().empty() || m_engine.ExtractFolder().empty())
        return ArchiveNotConfigured;
    int result = ArchiveOk;
    int64_t totalBytes = 0;
    if (!CheckEntries(result, totalBytes))
        return result;
    result = WriteEntries(totalBytes);
    if (result == ArchiveOk && m_warned)
        return ArchiveFinishedWithWarnings;
    return result;
}

bool ArchiveExtractor::CheckEntries(int& result, int64_t& totalBytes)
{
    if (const ArchiveListing* given = m_engine.Listing()) {
        m_listing = *given;
    } else {
        wxString error;
        result = m_listing.Open(m_engine.ArchivePath(), error);
        if (result != ArchiveOk) {
            m_engine.SetFailureDetail(m_engine.ArchivePath() + ": " + error);
            return false;
        }
    }
    bool refused = false;
    const std::vector<PackageEntryInfo>& entries = m_listing.Entries();
    m_rootOfEntry.reserve(entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        const PackageEntryInfo& info = entries[index];
        m_rootOfEntry.push_back(m_engine.FolderOfEntry(info.name));
        if (m_rootOfEntry.back() != nullptr)
            m_entriesToRead = index + 1;
        if (!IsSafeArchiveEntryName(info.name) || !info.isPlain) {
            m_engine.ReportEntryError(info.name, ArchiveUnsafeEntry);
            if (!refused)
                m_engine.SetFailureDetail(info.name);
            refused = true;
            continue;
        }
        if (!AddClaimedSize(totalBytes, info.size)) {
            m_engine.SetFailureDetail(info.name);
            result = ArchiveClaimsTooMuch;
            return false;
        }
    }
    if (refused) {
        result = ArchiveUnsafeEntry;
        return false;
    }
    return true;
}

int ArchiveExtractor::OpenRoot(const wxString& folder)
{
    const auto known = m_roots.find(&folder);
    if (known != m_roots.end())
        return known->second.Get();
    std::error_code error;
    const std::filesystem::path root(folder.utf8_string());
    std::filesystem::create_directories(root, error);
    UniqueFd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        m_engine.SetFailureDetail(folder + ": " + wxString::FromUTF8(std::strerror(errno)));
        return -1;
    }
    return m_roots.emplace(&folder, std::move(fd)).first->second.Get();
}

int ArchiveExtractor::WriteEntries(int64_t totalBytes)
{
    if (OpenRoot(m_engine.ExtractFolder()) < 0)
        return ArchiveCannotWriteFile;
    wxString openError;
    LibArchiveReader reader = OpenZipReader(m_engine.ArchivePath(), openError);
    if (!reader) {
        m_engine.SetFailureDetail(openError);
        return ArchiveCannotRead;
    }

    int64_t bytesDone = 0;
    m_engine.ReportProgress(0, totalBytes);
    // Entries of one folder mostly follow each other: its descriptor is kept for the next.
    const wxString* lastRoot = nullptr;
    wxString lastFolder;
    UniqueFd lastFolderFd;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    // The check covered the archive to its end; the entries after the last one written
    // need not be read again.
    const std::vector<PackageEntryInfo>& checked = m_listing.Entries();
    for (size_t index = 0; index < m_entriesToRead; ++index) {
        if (!IsUsableHeader(status = archive_read_next_header(reader.get(), &entry)))
            break;
        if (m_engine.CancelRequested())
            return ArchiveCancelled;
        const wxString* root = m_rootOfEntry[index];
        if (root == nullptr)
            continue;
        // The archive may have been replaced since it was checked: only what was
        // checked is written, and no entry writes more than was counted for it.
        const PackageEntryInfo& info = checked[index];
        if (!MatchesChecked(entry, info)) {
            m_engine.SetFailureDetail(m_engine.ArchivePath() + ": " + LibArchiveEntryName(entry));
            return ArchiveChangedSinceCheck;
        }
        const EntryPlace place = PlaceOf(info);
        if (lastFolderFd.Get() < 0 || root != lastRoot || place.folder != lastFolder) {
            const int rootFd = OpenRoot(*root);
            if (rootFd < 0)
                return ArchiveCannotWriteFile;
            lastFolderFd = place.folder.empty() ? UniqueFd(::dup(rootFd)) : OpenFolderBelow(rootFd, place.folder);
            lastRoot = root;
            lastFolder = place.folder;
        }
        if (lastFolderFd.Get() < 0) {
            m_engine.ReportEntryError(info.name, ArchiveCannotWriteFile);
            m_warned = true;
            continue;
        }
        if (place.fileName.empty())
            continue;
        const int result = WriteEntry(reader.get(), info.size, lastFolderFd.Get(), info.name,
                                      place.fileName.utf8_string(), bytesDone, totalBytes);
        if (result != ArchiveOk)
            return result;
    }
    if (!IsUsableHeader(status) && status != ARCHIVE_EOF) {
        m_engine.SetFailureDetail(m_engine.ArchivePath() + ": " + LibArchiveMessage(reader.get(), "damaged"));
        return ArchiveCannotRead;
    }
    if (status == ARCHIVE_EOF) {
        // Fewer entries than were checked: the archive was cut short since.
        m_engine.SetFailureDetail(m_engine.ArchivePath());
        return ArchiveChangedSinceCheck;
    }
    m_engine.ReportProgress(totalBytes, totalBytes);
    return ArchiveOk;
}

int ArchiveExtractor::WriteEntry(archive* reader, int64_t claimed, int folderFd, const wxString& name,
                                 const std::string& finalName, int64_t& bytesDone, int64_t totalBytes)
{
    // A new name is written where it will stay, created afresh so that no file or link
    // is written through. A name that exists goes through a temporary name and a
    // rename, which replaces a file or link but never writes through one, and leaves
    // the old file intact when the entry fails.
    std::string writtenName = finalName;
    UniqueFd out(::openat(folderFd, finalName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    const bool replacing = out.Get() < 0 && errno == EEXIST;
    if (replacing) {
        writtenName = "." + finalName + ".part";
        ::unlinkat(folderFd, writtenName.c_str(), 0);
        out = UniqueFd(::openat(folderFd, writtenName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    }
    const auto discard = [&] {
        if (out.Get() >= 0)
            ::unlinkat(folderFd, writtenName.c_str(), 0);
    };
    bool written = out.Get() >= 0;
    // An entry may write no more than it claimed when checked, so the checks made on
    // the claims hold.
    const void* block = nullptr;
    size_t blockSize = 0;
    la_int64_t offset = 0;
    int readStatus = ARCHIVE_OK;
    while (written && (readStatus = archive_read_data_block(reader, &block, &blockSize, &offset)) == ARCHIVE_OK) {
        if (m_engine.CancelRequested()) {
            discard();
            return ArchiveCancelled;
        }
        if (offset < 0 || static_cast<uint64_t>(offset) + blockSize > static_cast<uint64_t>(claimed)) {
            discard();
            m_engine.SetFailureDetail(name);
            return ArchiveEntryOverrun;
        }
        if (blockSize == 0)
            continue;
        written = WriteAllAt(out.Get(), block, blockSize, static_cast<off_t>(offset));
        if (!written && (errno == ENOSPC || errno == EDQUOT)) {
            discard();
            m_engine.SetFailureDetail(FolderPathOf(folderFd) + wxString::FromUTF8(finalName));
            return ArchiveDiskFull;
        }
        bytesDone += static_cast<int64_t>(blockSize);
        m_engine.ReportProgress(bytesDone, totalBytes);
    }
    if (written && readStatus != ARCHIVE_EOF) {
        m_engine.SetFailureDetail(name + ": " + LibArchiveMessage(reader, "damaged"));
        discard();
        return ArchiveCannotRead;
    }
    if (!written || (replacing && ::renameat(folderFd, writtenName.c_str(), folderFd, finalName.c_str()) != 0)) {
        discard();
        m_engine.ReportEntryError(name, ArchiveCannotWriteFile);
        m_warned = true;
    }
    return ArchiveOk;
}
