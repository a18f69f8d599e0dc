#pragma once
// The part of a window that receives posted messages. A target may be destroyed while
// messages to it are still queued: they are then dropped, never delivered to a
// destroyed object. Targets are created, used and destroyed on the UI thread; a Ref
// may be copied to and tested on any thread.
#include <cstdint>
#include <memory>

class MessageTarget {
public:
    // A handle that outlives its target and tells whether the target still exists.
    class Ref {
    public:
        Ref() = default;
        bool IsAlive() const { return !m_anchor.expired(); }
        // The target, or null once it is gone. UI thread only.
        MessageTarget* Get() const;

    private:
        friend class MessageTarget;
        explicit Ref(std::weak_ptr<MessageTarget* const> anchor) : m_anchor(std::move(anchor)) {}
        std::weak_ptr<MessageTarget* const> m_anchor;
    };

    MessageTarget();
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    Ref GetRef() const { return Ref(m_anchor); }

    // Called on the UI thread for each message that reaches this target.
    virtual void OnPostedMessage(unsigned message, uint64_t wParam, int64_t lParam) = 0;

private:
    std::shared_ptr<MessageTarget* const> m_anchor;
};
