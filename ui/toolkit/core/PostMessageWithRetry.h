#pragma once
// Posting a message to a window through the UI dispatcher, retrying while the UI
// thread's queue refuses it.
#include <cstdint>

#include "ui/toolkit/core/MessageTarget.h"

// Posts (message, wParam, lParam) to target. While the queue refuses the post, runs
// one piece of pending UI work (on the UI thread; elsewhere it waits a moment) and
// counts an attempt down; false once attempts posts were refused. A negative count
// retries until the post succeeds; 0 still makes one attempt. Stops with false as soon
// as the target is gone, and a message still queued when its target goes is dropped.
bool PostMessageWithRetry(const MessageTarget::Ref& target, unsigned message, uint64_t wParam, int64_t lParam,
                          int attempts);
