#pragma once
// A call made once the toolkit has run its own idle work (the work that follows a
// change such as new menu shortcuts, which the toolkit takes in only then). Dropped
// when the holder goes first; a second call replaces a waiting one.
#include <functional>

class AfterToolkitIdle {
public:
    AfterToolkitIdle() = default;
    ~AfterToolkitIdle() { Cancel(); }
    AfterToolkitIdle(const AfterToolkitIdle&) = delete;
    AfterToolkitIdle& operator=(const AfterToolkitIdle&) = delete;

    void Call(std::function<void()> call);
    void Cancel();

private:
    static int Run(void* self);

    unsigned m_source = 0;
    std::function<void()> m_call;
};
