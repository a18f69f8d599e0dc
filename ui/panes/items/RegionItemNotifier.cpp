#include "ui/panes/items/RegionItemNotifier.h"

wxDEFINE_EVENT(EVT_REGION_ITEM_CHANGED, wxThreadEvent);

bool RegionItemNotifier::Notify(int id)
{
    // Set here, before the worker exists, so that two ticks never start two workers.
    bool idle = false;
    if (!m_notifying.compare_exchange_strong(idle, true, std::memory_order_acq_rel))
        return false;
    Join();
    m_worker = std::thread([this, id] {
        auto* event = new wxThreadEvent(EVT_REGION_ITEM_CHANGED);
        event->SetInt(id);
        wxQueueEvent(m_target, event);
        m_notifying.store(false, std::memory_order_release);
    });
    return true;
}

void RegionItemNotifier::Join()
{
    if (m_worker.joinable())
        m_worker.join();
}
