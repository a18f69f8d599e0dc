#pragma once
// Reports an item change from a short-lived worker thread, one at a time: the worker
// queues EVT_REGION_ITEM_CHANGED with the item's id (the event's int) to the target,
// whose UI thread looks the item up again; no pointer to the item crosses threads.
// The worker is joined before the next one starts and when the notifier goes, which
// must be before its target goes.
#include <atomic>
#include <thread>

#include <wx/event.h>

wxDECLARE_EVENT(EVT_REGION_ITEM_CHANGED, wxThreadEvent);

class RegionItemNotifier {
public:
    explicit RegionItemNotifier(wxEvtHandler* target) : m_target(target) {}
    ~RegionItemNotifier() { Join(); }
    RegionItemNotifier(const RegionItemNotifier&) = delete;
    RegionItemNotifier& operator=(const RegionItemNotifier&) = delete;

    // Starts a worker that reports id; false (nothing started) while one still runs.
    bool Notify(int id);
    bool IsNotifying() const { return m_notifying.load(std::memory_order_acquire); }
    // Waits for the last worker to end.
    void Join();

private:
    wxEvtHandler* m_target; // not owned
    std::thread m_worker;
    std::atomic<bool> m_notifying{false};
};
