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

    // Like Post, but may refuse when the UI thread's queue is full; false when refused
    // (task is then left untouched). The program's queue never refuses.
    virtual bool TryPost(std::function<void()>& task)
    {
        Post(std::move(task));
        return true;
    }
    // On the UI thread, runs one piece of pending work to make room in the queue;
    // false when there was none (or on another thread).
    virtual bool RunOnePending() { return false; }
};

// The dispatcher of the process. Before one is installed, posted work is queued in a
// QueueDispatcher owned by the process, whose UI thread is the thread that started the
// process, and runs when that queue is drained.
UiDispatcher& GetUiDispatcher();
// Installs dispatcher for the process (nullptr restores the built-in queue); the
// caller keeps it alive while installed.
void SetUiDispatcher(UiDispatcher* dispatcher);
