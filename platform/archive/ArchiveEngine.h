#pragma once
// One archive engine: where the archive is, which files go in or which folder it
// unpacks to, and the callback that hears of progress and problems. Pack and Extract
// run to the end on the calling thread; Cancel may be called from any thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <wx/string.h>

#include "platform/archive/ArchiveListing.h"
#include "platform/archive/ArchiveResult.h"

using ArchiveCallback = std::function<void(int event, const ArchiveEventInfo& info)>;

class ArchiveEngine {
public:
    // The engine name that writes and reads zip archives.
    static constexpr const char* ZipEngineName = "zip";

    // Null for an engine name this build does not know.
    static std::unique_ptr<ArchiveEngine> Create(const char* engineName);

    struct FileToStore {
        wxString path;      // as given; relative paths lie in the base folder
        wxString entryName; // empty: named by the option flag's rule
    };

    // Forgets any listing given for the previous path.
    void SetPath(const wxString& archivePath)
    {
        m_archivePath = archivePath;
        m_listing.reset();
    }
    // The folder against which relative file paths are resolved.
    void SetBaseFolder(const wxString& folder) { m_baseFolder = folder; }
    void SetExtractFolder(const wxString& folder) { m_extractFolder = folder; }
    // The named entry is written below folder instead of the extract folder.
    void SetEntryFolder(const wxString& entryName, const wxString& folder);
    // Only the named entries are written; the whole archive is still checked first.
    void SetOnlyEntries(std::unordered_set<wxString> entryNames) { m_onlyEntries = std::move(entryNames); }
    // The archive's entries as a listing of it found them: extraction checks these
    // instead of reading the headers once more, and stops when the archive it writes
    // from no longer matches them.
    void SetListing(ArchiveListing listing) { m_listing = std::move(listing); }
    // 1: entries keep their folders relative to the option text (or, when that is
    // empty, the base folder); 0: entries are named by their bare file names.
    void SetOptionFlag(int flag) { m_keepFolders = flag != 0; }
    void SetOptionText(const wxString& text) { m_optionText = text; }
    // 0 (the mode every caller uses) compresses; any other value stores.
    void SetMode(int mode) { m_mode = mode; }
    // Properties are kept by index; none of them changes the zip format today.
    void SetProperty(int index, const wxString& text) { m_properties[index] = text; }
    void AddFile(const wxString& path) { m_files.push_back({path, wxString()}); }
    // Stores path under entryName; false (nothing added) for an unsafe name.
    bool AddFileAs(const wxString& path, const wxString& entryName);
    void SetCallback(ArchiveCallback callback) { m_callback = std::move(callback); }

    int Pack();
    int Extract();
    void Cancel(bool cancel) { m_cancelRequested = cancel; }

    // The text of code; for a run's result it also names what failed.
    wxString ErrorText(int kind, int code) const;

    // For the pack and extract runs.
    const wxString& ArchivePath() const { return m_archivePath; }
    const wxString& BaseFolder() const { return m_baseFolder; }
    const wxString& ExtractFolder() const { return m_extractFolder; }
    // Null when no listing was given.
    const ArchiveListing* Listing() const { return m_listing ? &*m_listing : nullptr; }
    // The folder the entry is written below; null when the entry is not written.
    const wxString* FolderOfEntry(const wxString& entryName) const;
    const wxString& OptionText() const { return m_optionText; }
    bool KeepsFolders() const { return m_keepFolders; }
    bool Compresses() const { return m_mode == 0; }
    const std::vector<FileToStore>& Files() const { return m_files; }
    bool CancelRequested() const { return m_cancelRequested; }
    void ReportEntryError(const wxString& name, int code);
    // Sends a progress event when the whole percent changed since the last one.
    void ReportProgress(int64_t done, int64_t total);
    // Remembers what made the run fail, for ErrorText.
    void SetFailureDetail(const wxString& detail) { m_failureDetail = detail; }

private:
    void BeginRun();
    int EndRun(int result);
    void Send(int event, ArchiveEventInfo info);

    wxString m_archivePath;
    wxString m_baseFolder;
    wxString m_extractFolder;
    std::vector<wxString> m_entryFolders;                  // the folders named for entries
    std::unordered_map<wxString, size_t> m_folderOfEntry;  // entry name -> index in m_entryFolders
    std::unordered_set<wxString> m_onlyEntries;            // empty: every entry
    std::optional<ArchiveListing> m_listing;
    wxString m_optionText;
    bool m_keepFolders = false;
    int m_mode = 0;
    std::map<int, wxString> m_properties;
    std::vector<FileToStore> m_files;
    ArchiveCallback m_callback;
    std::atomic<bool> m_cancelRequested{false}; // set by any thread, read by the run
    int m_lastPercent = -1;
    wxString m_failureDetail;
};
