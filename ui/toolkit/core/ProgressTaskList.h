#pragma once
// The work behind the progress dialog, without a window: the list of tasks, the
// batch routine that runs them on a worker thread, the shares that make up the
// overall progress, the step texts, cancellation and the intermediate files. A
// production runs through it from the command line and in tests; the dialog only
// shows what it reports to its ProgressView.
//
// Threads: set-up (titles, entries, worker) happens on the UI thread before Start.
// Afterwards the batch routine and entry routines may call the entry getters,
// StartEntry, SetDetailText, SetProgress, the stop flag, the done event and the
// result from any thread. The view is told on the UI thread only (through the
// process's UiDispatcher). Every thread is joined before the list is destroyed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <wx/string.h>

#include "platform/thread/Event.h"
#include "ui/toolkit/core/ProgressDialogEntry.h"
#include "ui/toolkit/core/ProgressOwner.h"
#include "ui/toolkit/core/ProgressView.h"
#include "ui/toolkit/core/WorkerThreads.h"

// The highest rate factor a production renders at; such outputs are patched like
// those rendered at the normal rate (the batch routine uses the same limit).
inline constexpr double ProgressUpperRateFactor = 10.0;

class ProgressTaskList {
public:
    explicit ProgressTaskList(ProgressOwner* owner = nullptr);
    // Stops the run, joins every thread, and deletes the intermediate files still
    // there, except those kept because they could not be moved.
    ~ProgressTaskList();
    ProgressTaskList(const ProgressTaskList&) = delete;
    ProgressTaskList& operator=(const ProgressTaskList&) = delete;

    // Set-up, UI thread, before Start.
    void SetTitle(const wxString& title);
    void SetStatusText(const wxString& text);
    // Any thread. While the detail line is hidden (compact layout) the text is also
    // the status text.
    void SetDetailText(const wxString& text);
    void SetTotal(int64_t total);
    void SetWorker(std::function<unsigned()> batchRoutine);
    void AddOutputEntry(const ProgressDialogEntry& entry);
    void ResetCounters();
    // The compact layout shows one bar and no detail line; it applies when allowed and
    // at most one entry is a counted step.
    void SetCompactLayoutAllowed(bool allowed) { m_compactAllowed = allowed; }
    // A window showing the run appears only once it has run this long (0: at once), so
    // that work that is over in a moment shows none.
    void SetShowDelay(std::chrono::milliseconds delay) { m_showDelay = delay; }
    std::chrono::milliseconds ShowDelay() const { return m_showDelay; }
    bool UsesCompactLayout() const;
    void SetDetailLineHidden(bool hidden);
    // The workers keep the caller's priority instead of yielding to a user interface
    // (a run without a window, which the user waits for).
    void KeepWorkerPriority() { m_threads.KeepPriority(); }

    // Progress, any thread.
    void SetProgress(int64_t position);
    void SetCurrentPercent(double percent);
    void UpdateDisplay();
    ProgressDisplay CurrentDisplay() const;

    // Entry access for the batch routine, any thread. An index at or past the end
    // gives 0 or an empty text; a negative one gives 0 from the first three and
    // throws std::invalid_argument from the others.
    int GetStepCount() const;
    int GetEntryRecordsStart(int n) const;
    int GetEntryRecordsOutput(int n) const;
    int GetEntryRunMark(int n) const;
    int GetEntryAppliesTypeDefaults(int n) const;
    int GetEntryTypeCode(int n) const;
    int64_t GetEntryTotal(int n) const;
    bool EntryHasMultipleOutputs(int n) const;
    wxString GetEntryTitle(int n) const;
    int GetCurrentEntryRestores() const;
    int GetCurrentIndex() const { return m_currentIndex; }
    bool CopyCurrentSources(std::vector<wxString>* list) const;
    bool CopyCurrentTargets(std::vector<wxString>* list) const;
    bool CopyFirstSources(std::vector<wxString>* list) const;
    bool StartEntry(int n);
    bool StartNextEntry() { return StartEntry(m_currentIndex + 1); }

    // Post-processing of the current entry's files (batch routine, between entries).
    using AviPatcher = std::function<void(const wxString& path, double factor)>;
    using FinishedFileStep = std::function<void(const wxString& path)>;
    void SetAviPostProcessing(AviPatcher patcher, FinishedFileStep finish);
    // Throws std::logic_error without a current entry.
    bool PatchCurrentAviFiles(double factor);
    // A file that cannot be moved is kept where it is (never deleted with the list),
    // and the user is told where it lies.
    bool MoveCurrentOutputs();

    // Runner state, any thread.
    bool IsStopRequested() const { return m_stop; }
    void RequestStop();
    // While the work is held (the question whether to stop it is open), the work waits
    // at its next picture or block: WaitWhileHeld returns once it is released or asked
    // to stop. Hold and release from the UI thread; wait from the work's threads.
    void HoldWork();
    void ReleaseWork();
    bool IsHeld() const;
    void WaitWhileHeld() const;
    Event& DoneEvent() { return m_done; }
    // Ends the current entry: posts the end of the run when ends-by-message is set,
    // otherwise sets the done event.
    void EndCurrentEntry();
    void SetEndByMessage(bool byMessage) { m_endByMessage = byMessage; }
    void SetRenderToFile(bool toFile) { m_renderToFile = toFile; }
    void SetResult(int result) { m_result = result; }
    int GetResult() const { return m_result; }
    void SetSegmentIndex(int index) { m_segmentIndex = index; }
    int GetSegmentIndex() const { return m_segmentIndex; }
    // What a production hands the list before it runs, for its documents to read:
    // an option value, and the production's length when it is fixed in advance
    // (100 ns units; none until set).
    void SetOptionValue(int value) { m_optionValue = value; }
    int GetOptionValue() const { return m_optionValue; }
    void SetRecordedLength(int64_t length)
    {
        m_recordedLength = length;
        m_hasRecordedLength = true;
    }
    bool HasRecordedLength() const { return m_hasRecordedLength; }
    int64_t GetRecordedLength() const { return m_recordedLength; }

    // Driving, UI thread. Start runs the batch routine on a worker; the run ends (the
    // view's OnRunEnded) when it returns. A run that cannot start tells the user why
    // and ends at once; false then.
    bool Start();
    void OnTimerTick();
    bool IsPolling() const { return m_polling; }
    // The owner's render graph has events (it ended a render or a segment).
    void HandleRenderEvents();
    void AttachView(ProgressView* view);
    void DetachView() { AttachView(nullptr); }
    // Ends the run from any thread: the view closes on the UI thread. Idempotent.
    void EndRun();
    bool HasRunEnded() const { return m_runEnded.IsSet(); }
    // Waits (off the UI thread, or in tests) until the run has ended.
    bool WaitForRunEnd(std::chrono::milliseconds timeout) { return m_runEnded.WaitFor(timeout); }

private:
    struct ViewLink;

    const ProgressDialogEntry* EntryAt(int n) const;
    const ProgressDialogEntry& CheckedEntry(int n) const;
    int CountedSteps() const;
    double RangeOfCurrentEntry() const;
    void PublishDisplay();
    void TellUser(int stringId, const wxString& first, const wxString& second = wxString()) const;
    void DeleteIntermediateFiles();

    ProgressOwner* const m_owner;
    std::vector<ProgressDialogEntry> m_entries; // written before Start only
    std::function<unsigned()> m_batchRoutine;   // UI thread
    AviPatcher m_aviPatcher;
    FinishedFileStep m_finishedFileStep;
    bool m_compactAllowed = true;
    std::chrono::milliseconds m_showDelay{0};

    std::atomic<int> m_currentIndex{-1};
    std::atomic<int> m_segmentIndex{-1};
    int m_optionValue = 0;
    bool m_hasRecordedLength = false;
    int64_t m_recordedLength = 0;
    std::atomic<int> m_result{1};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_holdMutex;
    mutable std::condition_variable m_holdChanged; // a release or a stop
    bool m_held = false;                           // guarded by m_holdMutex
    std::atomic<bool> m_polling{false}; // the 100 ms poll runs (the dialog's timer)
    std::atomic<bool> m_endByMessage{false};
    std::atomic<bool> m_renderToFile{false};
    Event m_done{Event::ResetMode::Auto};
    Event m_runEnded{Event::ResetMode::Manual};

    mutable std::mutex m_displayMutex;
    ProgressDisplay m_display;    // guarded by m_displayMutex
    wxString m_detailText;        // guarded by m_displayMutex
    int64_t m_total = 0;          // guarded by m_displayMutex
    int64_t m_lastPosition = 0;   // guarded by m_displayMutex
    bool m_detailHidden = false;  // guarded by m_displayMutex

    mutable std::mutex m_keptMutex;
    std::set<wxString> m_keptFiles; // guarded by m_keptMutex

    std::shared_ptr<ViewLink> m_viewLink; // shared with work posted to the UI thread
    WorkerThreads m_threads;              // last: joined first on destruction
};
