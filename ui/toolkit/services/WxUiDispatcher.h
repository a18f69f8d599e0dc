#pragma once
// The program's UiDispatcher: posted work runs in the wx event loop (CallAfter on the
// application object), so it runs on the main thread between events.
#include "platform/thread/UiDispatcher.h"

class WxUiDispatcher : public UiDispatcher {
public:
    // Dropped when the application object is already gone (the program is ending).
    void Post(std::function<void()> task) override;
    bool IsUiThread() const override;
};
