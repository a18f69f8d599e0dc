/*
 * Packs an engine's files into a zip archive in two passes. PlanEntries first settles the source
 * path, entry name and size of each file; WriteArchive then copies the planned files into a
 * temporary path that the atomic writer supplies. A file skipped in either pass is reported to the
 * engine and, unless it merely repeats the same file, sets m_warned, which turns the result of a
 * completed run into ArchiveFinishedWithWarnings.
 */
#include "platform/archive/ArchivePacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include <archive_entry.h>

#include "platform/archive/ArchiveEngine.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/archive/LibArchiveHandles.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"

namespace {

namespace fs = std::filesystem;

struct FdCloser {
    int fd;
    ~FdCloser() { if (fd >= 0) ::close(fd); }
};

} // namespace

int ArchivePacker::Run()
{
    if (m_engine.ArchivePath().empty())
        return ArchiveNotConfigured;
    const std::vector<PlannedEntry> entries = PlanEntries();

    // Through the atomic writer, so that a failed run leaves any earlier archive
    // untouched.
    int result = ArchiveOk;
    // The callback can only answer yes or no, so the exact code is kept in result for the branch
    // below.
    const auto write = [&](int, const wxString& temporary) {
        result = WriteArchive(temporary, entries);
        return result == ArchiveOk;
    };
    wxString reason;
    if (!AtomicFileWriter::WriteWith(m_engine.ArchivePath(), write, {.backupPath = {}, .newFileMode = 0644}, &reason)) {
        // A result other than ArchiveOk came from WriteArchive, and its code is passed on. If
        // result is still ArchiveOk, the atomic writer itself failed, and its reason becomes the
        // detail.
        if (result != ArchiveOk)
            return result;
        m_engine.SetFailureDetail(m_engine.ArchivePath() + ": " + reason);
        return ArchiveCannotCreate;
    }
    return m_warned ? ArchiveFinishedWithWarnings : ArchiveOk;
}

std::vector<ArchivePacker::PlannedEntry> ArchivePacker::PlanEntries()
{
    std::vector<PlannedEntry> planned;
    std::map<wxString, wxString> sourceOfName;
    for (const ArchiveEngine::FileToStore& file : m_engine.Files()) {
        const wxString source = SourcePathOf(file.path);
        const wxString name = EntryNameOf(source, file.entryName);
        const auto known = sourceOfName.find(name);
        if (known != sourceOfName.end()) {
            // Without kept folders, a/x.txt and b/x.txt are both named x.txt: the second is left
            // out as ArchiveDuplicateName and warns. Adding a/x.txt twice gives
            // ArchiveSameFileTwice and no warning.
            const bool sameFile = known->second == source;
            m_engine.ReportEntryError(name, sameFile ? ArchiveSameFileTwice : ArchiveDuplicateName);
            m_warned = m_warned || !sameFile;
            continue;
        }
        struct stat info {};
        // stat follows symbolic links, so a link to a regular file is stored as that file, while
        // folders and devices are refused.
        if (::stat(source.utf8_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            m_engine.ReportEntryError(source, ArchiveSourceUnreadable);
            m_warned = true;
            continue;
        }
        // Recorded only after the file passed the check, so an unreadable file does not reserve
        // its name against a later one.
        sourceOfName.emplace(name, source);
        // This size only feeds the progress total; the entry's header takes its size from the
        // opened file.
        planned.push_back({source, name, static_cast<int64_t>(info.st_size)});
    }
    return planned;
}

wxString ArchivePacker::SourcePathOf(const wxString& path) const
{
    const fs::path given = ToFsPath(path);
    // Normalizing works on the text alone and resolves no links. It makes spellings such as a/./b
    // and a/b equal, which the same-file test in PlanEntries relies on.
    if (given.is_absolute() || m_engine.BaseFolder().empty())
        return wxString::FromUTF8(given.lexically_normal().string());
    // With the base folder /data, the path sub/../x.txt becomes /data/x.txt.
    return wxString::FromUTF8((ToFsPath(m_engine.BaseFolder()) / given).lexically_normal().string());
}

wxString ArchivePacker::EntryNameOf(const wxString& sourcePath, const wxString& givenName) const
{
    // A name given by the caller wins and is used unchanged; the kept folder path comes next and
    // the bare file name last.
    if (!givenName.empty())
        return givenName;
    if (m_engine.KeepsFolders()) {
        // The option text, when set, replaces the base folder as the root that names are relative
        // to. If no relative name results, the bare file name below is used.
        const wxString root = m_engine.OptionText().empty() ? m_engine.BaseFolder() : m_engine.OptionText();
        const wxString relative = EntryNameRelativeTo(sourcePath, root);
        if (!relative.empty())
            return relative;
    }
    return wxString::FromUTF8(ToFsPath(sourcePath).filename().string());
}

int ArchivePacker::WriteArchive(const wxString& tempPath, const std::vector<PlannedEntry>& entries)
{
    LibArchiveWriter writer(archive_write_new());
    if (!writer)
        return ArchiveCannotCreate;
    // The format has to be set before its compression and options, and all of them before the
    // output is opened.
    archive_write_set_format_zip(writer.get());
    if (m_engine.Compresses())
        archive_write_zip_set_compression_deflate(writer.get());
    else
        archive_write_zip_set_compression_store(writer.get());
    archive_write_set_options(writer.get(), "zip:hdrcharset=UTF-8");
    if (archive_write_open_filename(writer.get(), tempPath.utf8_str()) != ARCHIVE_OK) {
        m_engine.SetFailureDetail(LibArchiveMessage(writer.get(), "cannot open"));
        return ArchiveCannotCreate;
    }

    int64_t totalBytes = 0;
    for (const PlannedEntry& entry : entries)
        totalBytes += entry.size;
    int64_t bytesDone = 0;
    m_engine.ReportProgress(0, totalBytes);
    std::vector<char> buffer(256 * 1024);

    for (const PlannedEntry& entry : entries) {
        const int fd = ::open(entry.sourcePath.utf8_str(), O_RDONLY | O_CLOEXEC);
        // Closes the descriptor at the end of each round, also on the early returns and the
        // continue; a failed open leaves -1, which is skipped.
        FdCloser closer{fd};
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            m_engine.ReportEntryError(entry.sourcePath, ArchiveSourceUnreadable);
            m_warned = true;
            // Counts the skipped file as done so that the progress keeps pace with the total: with
            // files of 100 and 300 bytes and the first one gone, the second starts at 100 of 400.
            bytesDone += entry.size;
            continue;
        }
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> header(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(header.get(), entry.entryName.utf8_str());
        archive_entry_set_filetype(header.get(), AE_IFREG);
        archive_entry_set_perm(header.get(), 0644);
        // Taken from the open descriptor and not from the plan, because the file may have changed
        // since it was planned.
        archive_entry_set_size(header.get(), info.st_size);
        archive_entry_set_mtime(header.get(), info.st_mtime, 0);
        if (archive_write_header(writer.get(), header.get()) != ARCHIVE_OK) {
            m_engine.SetFailureDetail(entry.entryName + ": " + LibArchiveMessage(writer.get(), "header"));
            return ArchiveWriteFailed;
        }
        for (;;) {
            // Asked before each block of at most 256 KiB, so a cancellation also takes effect in
            // the middle of a large file.
            if (m_engine.CancelRequested())
                return ArchiveCancelled;
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                m_engine.SetFailureDetail(entry.sourcePath + ": " + wxString::FromUTF8(std::strerror(errno)));
                return ArchiveWriteFailed;
            }
            if (got == 0)
                break;
            // A short count is a failure too, since the rest of the block would be missing from
            // the entry.
            if (archive_write_data(writer.get(), buffer.data(), static_cast<size_t>(got)) != got) {
                m_engine.SetFailureDetail(LibArchiveMessage(writer.get(), "write"));
                return ArchiveWriteFailed;
            }
            bytesDone += got;
            m_engine.ReportProgress(bytesDone, totalBytes);
        }
    }
    // Closing writes the zip's central directory, so an error such as a full disk may show up only
    // here. Leaving it to the handle's deleter would lose the status.
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        m_engine.SetFailureDetail(LibArchiveMessage(writer.get(), "close"));
        return ArchiveWriteFailed;
    }
    // Ends at the full total even if files changed size after planning and bytesDone differs from
    // it.
    m_engine.ReportProgress(totalBytes, totalBytes);
    return ArchiveOk;
}
