/*
 * Turns the position within the current entry into an overall percentage and texts, and passes
 * them to a view on the UI thread. Setters change m_display under its mutex, UpdateDisplay derives
 * the combined figures, and PublishDisplay hands the view a copy. Start runs the batch routine on
 * a worker, StartEntry makes one entry current, and OnTimerTick asks the owner for its position. A
 * stop is only a flag that the timer and the work look at; EndRun marks the end of the whole run.
 */
#include "ui/toolkit/core/ProgressTaskList.h"

#include <stdexcept>

#include "platform/thread/UiDispatcher.h"
#include "resources/AskUser.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

// How the detail line joins the step counter with the step's own text, and how a
// tray tip shows the title with the overall percent.
const char* const DetailJoinFormat = "%s: %s";
const char* const TipFormat = "%s - %.0f%%";

} // namespace

// Reaches the view from work posted to the UI thread; cut when the list goes away.
// UI thread only.
struct ProgressTaskList::ViewLink {
    // Cleared by the destructor, so work still queued at that time finds null and does nothing.
    ProgressTaskList* list = nullptr;
    ProgressView* view = nullptr;
    std::atomic<bool> displayPosted{false};
    std::atomic<bool> runEndPosted{false};
};

ProgressTaskList::ProgressTaskList(ProgressOwner* owner)
    : m_owner(owner), m_viewLink(std::make_shared<ViewLink>())
{
    m_viewLink->list = this;
}

ProgressTaskList::~ProgressTaskList()
{
    // Release a batch routine still waiting for an entry, then wait for every worker.
    RequestStop();
    // The stop flag is set before this event, so a batch routine woken by it already sees that it
    // must stop.
    m_done.Set();
    // The join comes before the clean-up because workers may still be writing the intermediate
    // files and using the view link.
    m_threads.JoinAll();
    DeleteIntermediateFiles();
    m_viewLink->list = nullptr;
    m_viewLink->view = nullptr;
}

void ProgressTaskList::SetTitle(const wxString& title)
{
    {
        std::lock_guard lock(m_displayMutex);
        m_display.title = title;
    }
    // Called outside the lock: UpdateDisplay takes the same mutex, which is not recursive.
    UpdateDisplay();
}

void ProgressTaskList::SetStatusText(const wxString& text)
{
    {
        std::lock_guard lock(m_displayMutex);
        m_display.statusText = text;
    }
    // No derived field depends on the status text, so it is published without recomputing.
    PublishDisplay();
}

void ProgressTaskList::SetDetailText(const wxString& text)
{
    bool showNow = false;
    {
        std::lock_guard lock(m_displayMutex);
        m_detailText = text;
        // With the detail line visible the text is only stored here, and appears at the next
        // UpdateDisplay.
        if (m_detailHidden) {
            m_display.statusText = text;
            showNow = true;
        }
    }
    if (showNow)
        UpdateDisplay();
}

void ProgressTaskList::SetTotal(int64_t total)
{
    std::lock_guard lock(m_displayMutex);
    m_total = total;
}

void ProgressTaskList::SetWorker(std::function<unsigned()> batchRoutine) { m_batchRoutine = std::move(batchRoutine); }

void ProgressTaskList::AddOutputEntry(const ProgressDialogEntry& entry) { m_entries.push_back(entry); }

void ProgressTaskList::ResetCounters()
{
    m_entries.clear();
    m_batchRoutine = nullptr;
    m_stop = false;
    m_segmentIndex = -1;
    m_currentIndex = -1;
    m_result = 1;
    // Nothing is published here; the view sees the cleared figures with the next update.
    std::lock_guard lock(m_displayMutex);
    m_lastPosition = 0;
    m_total = 0;
    m_display.overallPercent = 0.0;
    m_display.currentPercent = 0.0;
}

bool ProgressTaskList::UsesCompactLayout() const { return m_compactAllowed && CountedSteps() <= 1; }

void ProgressTaskList::SetDetailLineHidden(bool hidden)
{
    std::lock_guard lock(m_displayMutex);
    m_detailHidden = hidden;
}

void ProgressTaskList::SetProgress(int64_t position)
{
    // Must be read before locking, since RangeOfCurrentEntry may take m_displayMutex itself.
    const double range = RangeOfCurrentEntry();
    {
        std::lock_guard lock(m_displayMutex);
        // With a range of 2000, position 500 gives 100 / 2000 * 500 = 25 percent.
        m_display.currentPercent = ProgressFullScale / range * static_cast<double>(position);
    }
    UpdateDisplay();
}

void ProgressTaskList::SetCurrentPercent(double percent)
{
    {
        std::lock_guard lock(m_displayMutex);
        m_display.currentPercent = percent;
    }
    UpdateDisplay();
}

// The result is always above zero, so SetProgress can divide by it. Before the first entry the
// list's own total counts; an entry without a total has range 1, so position 1 means 100 percent.
double ProgressTaskList::RangeOfCurrentEntry() const
{
    const int current = m_currentIndex;
    if (const ProgressDialogEntry* entry = EntryAt(current))
        return entry->total > 0 ? static_cast<double>(entry->total) : 1.0;
    std::lock_guard lock(m_displayMutex);
    return current < 0 && m_total > 0 ? static_cast<double>(m_total) : 1.0;
}

void ProgressTaskList::UpdateDisplay()
{
    // Read once, so that the sum of shares, the step number and the entry agree even if another
    // thread starts the next entry meanwhile.
    const int current = m_currentIndex;
    const int countedSteps = CountedSteps();
    int stepNumber = 1;
    double sharesBefore = 0.0;
    for (int i = 0; i < current && i < static_cast<int>(m_entries.size()); ++i) {
        // With shares 20, 50 and 30 and the second entry at 40 percent, the overall figure is 20 +
        // 50 / 100 * 40 = 40. Entries without a total add their share but no step number.
        sharesBefore += m_entries[i].share;
        if (m_entries[i].total > 0)
            ++stepNumber;
    }
    {
        std::lock_guard lock(m_displayMutex);
        const ProgressDialogEntry* entry = EntryAt(current);
        m_display.overallPercent = entry ? sharesBefore + entry->share / ProgressFullScale * m_display.currentPercent
                                         : m_display.currentPercent;
        if (countedSteps <= 1)
            m_display.detailLine = m_detailText;
        else if (m_detailText.empty())
            m_display.detailLine.clear();
        else
            m_display.detailLine = wxString::Format(DetailJoinFormat,
                                                    FormatResourceString(IDS_PROGRESS_STEP_OF, stepNumber, countedSteps),
                                                    m_detailText);
        m_display.tip = m_display.title.empty()
                            ? wxString()
                            : wxString::Format(TipFormat, m_display.title, m_display.overallPercent);
    }
    PublishDisplay();
}

ProgressDisplay ProgressTaskList::CurrentDisplay() const
{
    std::lock_guard lock(m_displayMutex);
    return m_display;
}

void ProgressTaskList::AttachView(ProgressView* view) { m_viewLink->view = view; }

void ProgressTaskList::PublishDisplay()
{
    // The closure shares ownership of the link, so the link outlives the list for as long as the
    // work is queued.
    const std::shared_ptr<ViewLink> link = m_viewLink;
    UiDispatcher& dispatcher = GetUiDispatcher();
    if (dispatcher.IsUiThread()) {
        if (link->view)
            link->view->ShowProgress(CurrentDisplay());
        return;
    }
    // One pending update is enough: it shows the latest state when it runs.
    if (link->displayPosted.exchange(true))
        return;
    // The flag is cleared before the state is read: a change made after the read then posts its
    // own update. In the other order that change could be lost.
    dispatcher.Post([link] {
        link->displayPosted = false;
        if (link->list && link->view)
            link->view->ShowProgress(link->list->CurrentDisplay());
    });
}

void ProgressTaskList::EndRun()
{
    m_polling = false;
    const std::shared_ptr<ViewLink> link = m_viewLink;
    // Queue the view's notice before the run counts as ended, so whoever waits
    // for the end finds the notice already on its way.
    if (!link->runEndPosted.exchange(true)) {
        GetUiDispatcher().Post([link] {
            if (link->list && link->view)
                link->view->OnRunEnded();
        });
    }
    // A manual-reset event, so it stays set for later waits and for HasRunEnded.
    m_runEnded.Set();
}

void ProgressTaskList::EndCurrentEntry()
{
    if (m_endByMessage)
        EndRun();
    else
        m_done.Set();
}

void ProgressTaskList::TellUser(int stringId, const wxString& first, const wxString& second) const
{
    // The texts are captured by value because the posted work may run after the caller's strings
    // are gone.
    GetUiDispatcher().Post([stringId, first, second] {
        AskUser(PromptOk | PromptIconWarning, stringId, first, second);
    });
}

bool ProgressTaskList::Start()
{
    // Set before the worker starts; set afterwards, it could undo a change made by StartEntry or
    // EndRun on that thread.
    m_polling = true;
    if (!m_batchRoutine) {
        if (m_owner)
            return true; // the owner's render ends the run
        TellUser(IDS_PROGRESS_NOTHING_TO_RUN, CurrentDisplay().title);
        EndRun();
        return false;
    }
    // The thread works on its own copy of the routine, so clearing or replacing m_batchRoutine
    // does not affect a running one.
    const bool started = m_threads.Start("fw-progress", [this, routine = m_batchRoutine] {
        routine();
        EndRun();
    });
    if (!started) {
        TellUser(IDS_PROGRESS_CANNOT_START, CurrentDisplay().title);
        EndRun();
    }
    return started;
}

bool ProgressTaskList::StartEntry(int n)
{
    const ProgressDialogEntry* entry = EntryAt(n);
    if (entry == nullptr)
        return false;
    // Must precede the display calls below, which compute step number, range and share from the
    // current index.
    m_currentIndex = n;
    // Polling then stays off after this call too. OnTimerTick returns at once in that state and
    // does not act on a stop, so the entry's work has to look at the flag itself.
    if (!entry->pollProgress)
        m_polling = false;
    if (entry->total > 0) {
        SetDetailText(entry->stepText);
        SetProgress(0);
    }
    if (!entry->sources.empty() && m_owner)
        m_owner->SetCurrentOutputPath(entry->sources.front());
    const wxString name = entry->title.empty() ? entry->stepText : entry->title;
    if (entry->routine) {
        // On the caller's thread this blocks until the work is done. On its own thread StartEntry
        // returns at once, and the thread does not signal the end of the entry by itself.
        if (!entry->ownThread)
            entry->routine();
        else if (!m_threads.Start("fw-progress-step", [routine = entry->routine] { routine(); })) {
            TellUser(IDS_PROGRESS_CANNOT_START, name);
            RequestStop();
            EndCurrentEntry();
        }
    } else if (!m_owner) {
        // Nothing would ever end this entry: fail it instead of waiting for ever.
        TellUser(IDS_PROGRESS_STEP_WITHOUT_WORK, name);
        // The stop comes first, so that a batch routine woken by the end of the entry finds the
        // flag set.
        RequestStop();
        EndCurrentEntry();
    }
    if (entry->pollProgress)
        m_polling = true;
    // True says that the entry exists, not that its work could start; a failed start shows as a
    // stop request and an ended entry.
    return true;
}

void ProgressTaskList::RequestStop()
{
    {
        std::lock_guard lock(m_holdMutex);
        // Although the flag is atomic, it is changed under the mutex: otherwise a waiter that had
        // just tested its condition could miss the notification and sleep on.
        m_stop = true;
    }
    m_holdChanged.notify_all();
}

void ProgressTaskList::HoldWork()
{
    std::lock_guard lock(m_holdMutex);
    m_held = true;
}

void ProgressTaskList::ReleaseWork()
{
    {
        std::lock_guard lock(m_holdMutex);
        m_held = false;
    }
    m_holdChanged.notify_all();
}

bool ProgressTaskList::IsHeld() const
{
    std::lock_guard lock(m_holdMutex);
    return m_held;
}

void ProgressTaskList::WaitWhileHeld() const
{
    std::unique_lock lock(m_holdMutex);
    // Returns at once when nothing is held. A stop frees the waiters even while the hold lasts, so
    // cancelled work can finish and be joined.
    m_holdChanged.wait(lock, [this] { return !m_held || m_stop; });
}

void ProgressTaskList::OnTimerTick()
{
    if (!m_polling)
        return;
    if (m_stop) {
        // Turning polling off first means the owner is told to stop once, not again at each tick.
        m_polling = false;
        if (m_owner)
            m_owner->Stop();
        EndCurrentEntry();
        return;
    }
    if (!m_owner)
        return;
    int64_t position = 0;
    const int code = m_owner->GetProgress(position);
    // The owner reports a position within the segment: 500 in a segment starting at 3000 becomes
    // 3500. Index 0 and the initial -1 need no offset.
    if (m_segmentIndex > 0 && code == 0)
        position += m_owner->GetSegmentStart(m_segmentIndex);
    else if (code < 0 || code == 1)
        return;
    // A zero is still shown below, but does not overwrite the last known position.
    if (position != 0) {
        std::lock_guard lock(m_displayMutex);
        m_lastPosition = position;
    }
    SetProgress(position);
}
