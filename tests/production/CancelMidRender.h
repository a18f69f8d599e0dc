#pragma once
// A modal loop for production tests that stops the run once the render of the given
// segment has begun, as the dialog's Cancel does, and runs posted work (the keep
// question) like the dialog's own loop.
#include <chrono>
#include <functional>

#include "platform/thread/UiDispatcher.h"
#include "production/session/ProductionExportJob.h"
#include "ui/toolkit/core/ProgressTaskList.h"

// segment -1: whichever render is under way.
inline std::function<void(ProgressTaskList&)> CancelMidRender(ProductionExportJob& job, int segment = -1)
{
    return [&job, segment](ProgressTaskList& list) {
        list.Start();
        bool stopped = false;
        while (!list.HasRunEnded()) {
            while (GetUiDispatcher().RunOnePending()) {
            }
            int64_t position = 0;
            job.GetProgress(position);
            if (!stopped && position > 0 && (segment < 0 || list.GetSegmentIndex() == segment)) {
                list.RequestStop();
                stopped = true;
            }
            list.OnTimerTick();
            list.WaitForRunEnd(std::chrono::milliseconds(5));
        }
    };
}
