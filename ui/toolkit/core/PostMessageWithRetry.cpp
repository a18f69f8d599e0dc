/*
 * Wraps a message in a closure and offers it to the UI dispatcher until it is taken, the attempts
 * run out or the target is gone.
 */
#include "ui/toolkit/core/PostMessageWithRetry.h"

#include <chrono>
#include <thread>

#include "platform/thread/UiDispatcher.h"

bool PostMessageWithRetry(const MessageTarget::Ref& target, unsigned message, uint64_t wParam, int64_t lParam,
                          int attempts)
{
    UiDispatcher& dispatcher = GetUiDispatcher();
    int attemptsLeft = attempts == 0 ? 1 : attempts;
    while (target.IsAlive()) {
        // The handle is captured by value and resolved only on delivery, so the closure never
        // holds a pointer to a destroyed target.
        std::function<void()> delivery = [target, message, wParam, lParam] {
            if (MessageTarget* receiver = target.Get())
                receiver->OnPostedMessage(message, wParam, lParam);
        };
        if (dispatcher.TryPost(delivery))
            return true;
        // Keep the UI thread's own queue moving so that room can appear.
        if (!dispatcher.RunOnePending())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A negative count skips the decrement, so only success or the target's end leaves the
        // loop.
        if (attemptsLeft > 0 && --attemptsLeft == 0)
            return false;
    }
    return false;
}
