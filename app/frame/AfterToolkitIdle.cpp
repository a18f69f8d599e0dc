/*
 * Schedules one call as a GLib idle source and keeps the source's id, where 0 means that nothing
 * is waiting.
 */
#include "app/frame/AfterToolkitIdle.h"

#include <glib.h>

void AfterToolkitIdle::Call(std::function<void()> call)
{
    Cancel();
    m_call = std::move(call);
    // Below the toolkit's idle priority: its pending idle work runs first.
    m_source = g_idle_add_full(G_PRIORITY_LOW, reinterpret_cast<GSourceFunc>(&AfterToolkitIdle::Run), this, nullptr);
}

void AfterToolkitIdle::Cancel()
{
    if (m_source != 0)
        g_source_remove(m_source);
    m_source = 0;
}

int AfterToolkitIdle::Run(void* self)
{
    auto& waiting = *static_cast<AfterToolkitIdle*>(self);
    // Cleared first and the function moved to a local, so the call may schedule another one,
    // cancel, or destroy the holder while it runs.
    waiting.m_source = 0;
    const std::function<void()> call = std::move(waiting.m_call);
    call();
    return G_SOURCE_REMOVE;
}
