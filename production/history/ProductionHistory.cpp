/*
 * Reads the record files of the history folder into a list on a worker thread, then lets the UI
 * thread read, change and delete its entries. The event m_loaded is the hand-over between the two
 * threads: the worker fills the lists before it sets the event, and the calls that use the lists
 * wait for it, so no lock is needed. Merge walks the folders and LoadFile checks and parses one
 * record file; a file that fails adds a message and no records. SaveFile writes the form that
 * LoadFile reads.
 */
#include "production/history/ProductionHistory.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/thread/ThreadName.h"
#include "production/history/HistoryIds.h"
#include "resources/StringTable.h"

namespace fs = std::filesystem;

const wxString ProductionHistory::kRecordFileName = "production-record.xml";

namespace {

wxString FromFsPath(const fs::path& path) { return wxString::FromUTF8(path.string()); }

// The folder without a trailing separator, lexically normal, so that two spellings of
// one folder compare equal.
fs::path Normal(const wxString& folder)
{
    fs::path path = ToFsPath(folder).lexically_normal();
    // A path such as /h/a/ has an empty file name after its last separator; its parent path is
    // /h/a.
    if (!path.has_filename())
        path = path.parent_path();
    return path;
}

bool IsPlainFile(const fs::path& path)
{
    // symlink_status looks at the entry itself, so a link never counts as a plain file; on an
    // error the type is not regular and the answer is false.
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

bool IsPlainFolder(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

} // namespace

ProductionHistory::ProductionHistory(const wxString& historyFolder) : m_folder(WithTrailingSeparator(historyFolder))
{
    // The thread starts in the body, when every member it touches has been constructed.
    m_loader = std::thread([this] {
        NameCurrentThread("history load");
        LoadAll();
        m_loaded.Set();
    });
}

ProductionHistory::~ProductionHistory()
{
    if (m_loader.joinable())
        m_loader.join();
}

wxString ProductionHistory::DefaultFolder() { return GetDataFolder() + "history/"; }

void ProductionHistory::LoadAll()
{
    Merge(m_records, m_folder, m_problems);
}

void ProductionHistory::WaitForLoad() { m_loaded.Wait(); }

const std::vector<ProductionRecord>& ProductionHistory::Records()
{
    WaitForLoad();
    return m_records;
}

const ProductionRecord& ProductionHistory::GetRecord(size_t index)
{
    WaitForLoad();
    if (index >= m_records.size())
        throw std::invalid_argument("no production record at that index");
    return m_records[index];
}

void ProductionHistory::AppendRecord(const ProductionRecord& record)
{
    // Merge clears the list before it fills it, so a record added during the load could be lost.
    WaitForLoad();
    m_records.push_back(record);
}

void ProductionHistory::RemoveRecord(size_t index)
{
    WaitForLoad();
    if (index < m_records.size())
        m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
}

void ProductionHistory::ClearRecords()
{
    WaitForLoad();
    m_records.clear();
}

std::vector<wxString> ProductionHistory::TakeLoadProblems()
{
    WaitForLoad();
    return std::exchange(m_problems, {});
}

bool ProductionHistory::DeleteProduction(size_t index)
{
    WaitForLoad();
    if (index >= m_records.size())
        return false;
    wxString outputFolder;
    // Read before RemoveRecord, which erases the entry this path comes from.
    SplitFolderAndName(m_records[index].outputPath, &outputFolder, nullptr);
    RemoveRecord(index);
    if (outputFolder.empty())
        return false;
    const fs::path folder = Normal(outputFolder);
    // With a history folder /h/, an output /h/Trip/Trip.mp4 gives the folder /h/Trip, whose parent
    // matches. An output in /h/ itself or in /videos/ fails on the parent, so only the list entry
    // goes.
    const bool isProductionFolder = folder.parent_path() == Normal(m_folder) &&
                                    IsPlainFileName(FromFsPath(folder.filename())) && IsPlainFolder(folder) &&
                                    IsPlainFile(folder / ToFsPath(kRecordFileName));
    if (!isProductionFolder)
        return false;
    std::error_code error;
    // On an error remove_all returns the largest count rather than 0, so the error code has to be
    // tested as well.
    return fs::remove_all(folder, error) > 0 && !error; // links inside are removed, not followed
}

void ProductionHistory::Merge(std::vector<ProductionRecord>& records, const wxString& folder,
                              std::vector<wxString>& problems)
{
    // A missing folder leaves records as it was, since this comes before the clear.
    if (folder.empty() || !FolderExists(folder))
        return;
    records.clear();
    std::vector<fs::path> productionFolders;
    std::error_code error;
    for (fs::directory_iterator it(ToFsPath(folder), error), end; !error && it != end; it.increment(error))
        if (IsPlainFolder(it->path()))
            productionFolders.push_back(it->path());
    std::sort(productionFolders.begin(), productionFolders.end());
    for (const fs::path& production : productionFolders) {
        const fs::path recordFile = production / ToFsPath(kRecordFileName);
        std::error_code missing;
        // The entry itself is asked, so a dangling link goes on to LoadFile and is reported rather
        // than passed over.
        if (!fs::exists(fs::symlink_status(recordFile, missing)))
            continue; // a folder without a record contributes nothing
        wxString problem;
        if (!LoadFile(records, FromFsPath(recordFile), &problem))
            problems.push_back(FormatResourceString(IDS_HISTORY_DAMAGED, FromFsPath(recordFile), problem));
    }
}

bool ProductionHistory::LoadFile(std::vector<ProductionRecord>& records, const wxString& path, wxString* problem)
{
    if (!IsPlainFile(ToFsPath(path))) {
        *problem = "it is not a plain file";
        return false;
    }
    std::string bytes;
    uint64_t size = 0;
    // size tells a file above the limit of 16,777,216 bytes from one that could not be read.
    if (!ReadFileBytes(path, kMaxRecordFileBytes, bytes, &size)) {
        *problem = size > kMaxRecordFileBytes ? wxString("it is too large") : wxString("it cannot be read");
        return false;
    }
    const MarkupDocument document = MarkupDocument::FromUtf8(std::move(bytes));
    if (!document.IsWellFormed()) {
        *problem = "it is truncated or not a record file";
        return false;
    }
    // All of a file's records, or none of them.
    std::vector<ProductionRecord> read;
    MarkupDocument element;
    int cursor = 0;
    while (document.FindChild(ProductionRecord::kElementName, element, cursor)) {
        ProductionRecord record;
        if (!record.ReadFrom(element, problem))
            return false;
        read.push_back(std::move(record));
    }
    if (read.empty()) {
        *problem = "it holds no production";
        return false;
    }
    // Reached only when every element was read, so a damaged third record also keeps the first two
    // out of the list.
    std::move(read.begin(), read.end(), std::back_inserter(records));
    return true;
}

bool ProductionHistory::SaveFile(const ProductionRecord& record, const wxString& path, wxString* reason)
{
    MarkupDocument document;
    record.WriteTo(document);
    return AtomicFileWriter::Write(path, document.Utf8Text(), {}, reason);
}
