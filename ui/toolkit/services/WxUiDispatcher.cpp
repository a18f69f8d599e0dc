/*
 * Queues tasks on the application object; Post returns without waiting for the task.
 */
#include "ui/toolkit/services/WxUiDispatcher.h"

#include <wx/app.h>
#include <wx/thread.h>

void WxUiDispatcher::Post(std::function<void()> task)
{
    if (wxTheApp)
        wxTheApp->CallAfter(std::move(task));
}

bool WxUiDispatcher::IsUiThread() const
{
    return wxThread::IsMain();
}
