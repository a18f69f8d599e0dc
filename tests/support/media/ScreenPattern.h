#pragma once
// A known picture on the test's X display ($DISPLAY) for screen capture tests: a
// window red on its left half and blue on its right, kept in place above the others
// (override-redirect) while the object lives.
class ScreenPattern {
public:
    ScreenPattern(int left, int top, int width, int height);
    ~ScreenPattern();
    ScreenPattern(const ScreenPattern&) = delete;
    ScreenPattern& operator=(const ScreenPattern&) = delete;

    // False without a display.
    bool IsShown() const { return m_display != nullptr; }
    // Moves the pattern, so that the screen under it changes.
    void MoveTo(int left, int top);

private:
    struct _XDisplay* m_display = nullptr;
    unsigned long m_window = 0;
};
