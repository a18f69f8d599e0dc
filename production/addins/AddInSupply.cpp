/*
 * Fills the add-in folder from two sources: a fixed set of helper libraries under the program
 * folder and the libraries waiting in the update folder. Both passes open a source through
 * TrustedLibrary, hold the descriptor in OpenFile and give it to CopyChecked, so the bytes copied
 * come from the file that was opened even if its path changes meanwhile. A file that fails adds a
 * message and the pass goes on with the next.
 */
#include "production/addins/AddInSupply.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "platform/dynlib/LibraryVersion.h"
#include "platform/dynlib/TrustedLibrary.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "production/addins/AddInProtocol.h"
#include "production/history/HistoryIds.h"
#include "resources/StringTable.h"

namespace fs = std::filesystem;

namespace {

// Compared with the path's last extension, dot included, so a name such as libx.so.1 does not
// match.
const char* const kLibraryExtension = ".so";

// Libraries that add-ins bring along and load themselves: never add-ins of their own.
const char* const kOtherExcluded[] = {"libfwaddin-runtime.so", "libfwaddin-network.so"};

// A descriptor closed when it goes.
class OpenFile {
public:
    // Takes over the descriptor. A negative one stands for a failed open: it tests as false and is
    // not closed.
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    ~OpenFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same number twice, and by then it might belong to another open file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

wxString NotCopied(const wxString& path, const wxString& reason)
{
    return FormatResourceString(IDS_ADDIN_NOT_COPIED, path, reason);
}

} // namespace

const std::vector<AddInSupply::HelperLibrary>& AddInSupply::HelperLibraries()
{
    // A row here has two effects: the library is copied into the add-in folder, and IsExcluded
    // keeps it from being taken for an add-in.
    static const std::vector<HelperLibrary> helpers = {
        {"libfwaddin-markup.so", "addin-helpers/markup/"},
        {"libfwaddin-archive.so", "addin-helpers/archive/"},
        {"libfwaddin-upload.so", "addin-helpers/upload/"},
    };
    return helpers;
}

bool AddInSupply::IsExcluded(const wxString& fileName)
{
    const auto named = [&](const char* name) { return fileName == name; };
    return std::any_of(HelperLibraries().begin(), HelperLibraries().end(),
                       [&](const HelperLibrary& helper) { return named(helper.fileName); }) ||
           std::any_of(std::begin(kOtherExcluded), std::end(kOtherExcluded), named);
}

std::vector<fs::path> AddInSupply::LibraryFiles(const wxString& folder)
{
    // A folder that cannot be read gives the files found so far, perhaps none, and no message. The
    // sort is needed because directory order is unspecified.
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(ToFsPath(folder), error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == kLibraryExtension)
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// An empty program or update folder stays empty and gains no separator, because the passes test
// for empty to know that they have nothing to do.
AddInSupply::AddInSupply(const wxString& addInFolder, const wxString& programFolder, const wxString& updateFolder)
    : m_addInFolder(WithTrailingSeparator(addInFolder)),
      m_programFolder(programFolder.empty() ? wxString() : WithTrailingSeparator(programFolder)),
      m_updateFolder(updateFolder.empty() ? wxString() : WithTrailingSeparator(updateFolder))
{
}

bool AddInSupply::CopyChecked(int source, const wxString& target, wxString* reason)
{
    AtomicWriteOptions options;
    options.newFileMode = 0755;
    return AtomicFileWriter::WriteWith(
        target,
        [source](int out, const wxString&) {
            char buffer[1 << 16];
            off_t offset = 0;
            for (;;) {
                // Reads at its own offset, so the copy starts at byte 0 wherever an earlier read,
                // such as the version check, left the descriptor's position.
                const ssize_t got = ::pread(source, buffer, sizeof buffer, offset);
                if (got < 0)
                    return false;
                if (got == 0)
                    return true;
                offset += got;
                // A write may take less than it was given: if 40000 of 65536 bytes go out, the
                // next turn writes the remaining 25536. A result of 0 counts as failure, or the
                // loop might never end.
                for (ssize_t written = 0; written < got;) {
                    const ssize_t put = ::write(out, buffer + written, static_cast<size_t>(got - written));
                    if (put <= 0)
                        return false;
                    written += put;
                }
            }
        },
        options, reason);
}

std::vector<wxString> AddInSupply::CopyHelperLibraries() const
{
    std::vector<wxString> problems;
    if (m_programFolder.empty())
        return problems;
    for (const HelperLibrary& helper : HelperLibraries()) {
        // Only our own fixed names under our own folder: no name from elsewhere.
        const wxString folder = m_programFolder + helper.subFolder;
        const wxString source = folder + helper.fileName;
        // A helper that was not shipped is passed over without a message; only one that is there
        // but cannot be opened or copied is a problem.
        if (!FileExists(source))
            continue;
        wxString reason;
        const OpenFile file(TrustedLibrary::OpenFile(source, {folder}, &reason));
        if (!file || !CopyChecked(file.Get(), m_addInFolder + helper.fileName, &reason))
            problems.push_back(NotCopied(source, reason));
    }
    return problems;
}

std::vector<wxString> AddInSupply::InstallUpdates() const
{
    std::vector<wxString> problems;
    if (m_updateFolder.empty())
        return problems;
    for (const fs::path& update : LibraryFiles(m_updateFolder)) {
        const wxString source = wxString::FromUTF8(update.string());
        const wxString target = m_addInFolder + wxString::FromUTF8(update.filename().string());
        wxString reason;
        const OpenFile file(TrustedLibrary::OpenFile(source, {m_updateFolder}, &reason));
        if (!file) {
            problems.push_back(NotCopied(source, reason));
            continue;
        }
        if (FileExists(target)) {
            // Replaced only by the same or a newer version; without versions, kept.
            const OpenFile installed(TrustedLibrary::OpenFile(target, {m_addInFolder}, &reason));
            const std::optional<LibraryVersion> newVersion = ReadLibraryVersion(file.Get(), FW_ADDIN_VERSION_SECTION);
            const std::optional<LibraryVersion> oldVersion =
                installed ? ReadLibraryVersion(installed.Get(), FW_ADDIN_VERSION_SECTION) : std::nullopt;
            if (!newVersion || !oldVersion || *newVersion < *oldVersion)
                continue;
        }
        if (!CopyChecked(file.Get(), target, &reason))
            problems.push_back(NotCopied(source, reason));
    }
    return problems;
}
