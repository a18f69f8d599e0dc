#pragma once
// Posts work to the user-interface thread. Workers never touch a window: they copy
// what is needed into a callable and post it here. The program installs the wx
// implementation (CallAfter) at start-up; tests install a QueueDispatcher and drain it.
#include <functional>

class UiDispatcher {
public:
    virtual ~UiDispatcher() = default;
    // Runs task on the UI thread later; safe to call from any thread.
    virtual void Post(std::function<void()> task) = 0;
    // True on the thread that runs posted work.
    virtual bool IsUiThread() const = 0;
};

// The dispatcher of the process. Before one is installed, posted work is queued in a
// QueueDispatcher owned by the process and runs when that queue is drained.
UiDispatcher& GetUiDispatcher();
// Installs dispatcher for the process (nullptr restores the built-in queue); the
// caller keeps it alive while installed.
void SetUiDispatcher(UiDispatcher* dispatcher);
