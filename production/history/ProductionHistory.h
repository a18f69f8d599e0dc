#pragma once
// The production history: one folder per production under the history folder, each
// holding the production's outputs and one record file that describes it. The list of
// records is read on a worker thread when the history is made; readers and writers on
// the UI thread wait for that load first (WaitForLoad), and the destructor joins it.
//
// A record file that cannot be read (truncated, damaged, too big, a link) is left out
// of the list with a message (TakeLoadProblems) and is never written over: new
// productions always get a new folder of their own.
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <wx/string.h>

#include "platform/thread/Event.h"
#include "production/history/ProductionRecord.h"

class ProductionExportJob;
class TimelineModel;

class ProductionHistory {
public:
    // The record file of every production folder.
    static const wxString kRecordFileName;
    // The largest record file that is read.
    static constexpr uint64_t kMaxRecordFileBytes = 16u << 20;

    // Starts reading historyFolder on a worker thread.
    explicit ProductionHistory(const wxString& historyFolder);
    ~ProductionHistory();
    ProductionHistory(const ProductionHistory&) = delete;
    ProductionHistory& operator=(const ProductionHistory&) = delete;

    // $XDG_DATA_HOME/framewright/history/.
    static wxString DefaultFolder();
    const wxString& Folder() const { return m_folder; }

    // True once the load has ended; never waits.
    bool IsLoaded() const { return m_loaded.IsSet(); }

    // ----- UI thread; each waits for the load first -----
    void WaitForLoad();
    const std::vector<ProductionRecord>& Records();
    // Throws std::invalid_argument for an index outside the list.
    const ProductionRecord& GetRecord(size_t index);
    void AppendRecord(const ProductionRecord& record);
    void RemoveRecord(size_t index);
    void ClearRecords();
    // The messages about record files the load left out, once.
    std::vector<wxString> TakeLoadProblems();
    // Deletes the production folder of record index with everything in it, but only
    // when it is a folder directly inside the history folder (not a link) that holds
    // the record file; the record leaves the list in any case. False when no folder
    // was deleted.
    bool DeleteProduction(size_t index);

    // ----- The store -----
    // Rebuilds records from the production folders of folder, in name order; problems
    // receives a message per record file left out.
    static void Merge(std::vector<ProductionRecord>& records, const wxString& folder,
                      std::vector<wxString>& problems);
    // Appends every record of one record file; false, with a message, when the file is
    // left out.
    static bool LoadFile(std::vector<ProductionRecord>& records, const wxString& path, wxString* problem);
    // Writes one record as a record file, atomically.
    static bool SaveFile(const ProductionRecord& record, const wxString& path, wxString* reason = nullptr);

    // ----- Produce and record -----
    // What the caller sets up on the session before it runs: its progress list, back
    // ends and modal run.
    using PrepareSession = std::function<void(class ProductionSession&)>;
    // Presents a produced output (the caller's result view); may be empty.
    using ShowResult = std::function<void(const wxString& path, const ProductionSettings& settings)>;
    // Produces the project into a new production folder and records it; true when the
    // run succeeded and the record was written and listed.
    bool ProduceAndRecord(const wxString& outputName, ProductionSettings& settings, TimelineModel* model,
                          ProductionExportJob& exportJob, const PrepareSession& prepare,
                          const ShowResult& showResult = {});
    // Records a production that ran elsewhere (its outputs stay where the session put
    // them) in a new production folder; true when the record was written and listed.
    bool RecordProduction(const class ProductionSession& session, const TimelineModel* model,
                          const wxString& outputName);
    // The production folder's name (output name, rate, type, local time and, when that
    // folder exists, a counter) and the display name (the same without the time).
    static void ComposeProductionFolderName(const ProductionSettings& settings, const wxString& outputName,
                                            const wxString& historyFolder, wxString* folderName,
                                            wxString* displayName);

    // The record the current production fills.
    ProductionRecord current;
    // The column the history dialog sorted by last.
    int sortColumn = 0;

private:
    void LoadAll();
    // Makes a new production folder for settings and outputName; its path.
    wxString MakeProductionFolder(const ProductionSettings& settings, const wxString& outputName,
                                  wxString* folderName, wxString* displayName);
    // Fills current from the session, writes it into productionFolder and lists it.
    bool Record(const class ProductionSession& session, const TimelineModel* model, const wxString& productionFolder,
                const wxString& displayName, const wxString& outputName);

    const wxString m_folder;
    // Written by the load thread until m_loaded is set; the UI thread's afterwards.
    std::vector<ProductionRecord> m_records;
    std::vector<wxString> m_problems;
    Event m_loaded{Event::ResetMode::Manual, false};
    std::thread m_loader;
};
