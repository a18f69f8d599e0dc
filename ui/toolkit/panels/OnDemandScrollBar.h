#pragma once
// The vertical scroll bar of a plain window whose content may be taller than the
// window. A toolkit scrolled window costs much to create and to put into the window
// tree even while nothing scrolls; this bar is a child made only when the content first
// overflows, shown while it does, kept at the window's right edge and always drawn in
// full. The owner keeps its content at -GetPosition() and lays it out within
// GetViewWidth(); the bar calls back when the user moves it.
#include <functional>

class wxMouseEvent;
class wxScrollBar;
class wxScrollEvent;
class wxWindow;

class OnDemandScrollBar {
public:
    using MovedHandler = std::function<void()>;

    // host: the window whose right edge takes the bar; moved: called after the user
    // moved the bar (its arrows, trough or thumb) or the wheel scrolled.
    OnDemandScrollBar(wxWindow& host, MovedHandler moved);

    // The content's height and the visible part of it; the position is held within
    // them. True when the bar came or went, so that the view's width changed.
    bool SetContent(int contentHeight, int pageHeight);
    int GetPosition() const { return m_position; }
    // Moves to position, held within the content; true when it moved.
    bool ScrollTo(int position);
    // Scrolls by the wheel's turn, lineStep pixels a line; what is less than a line
    // waits for the next turn. False when the event is no vertical turn.
    bool ScrollByWheel(const wxMouseEvent& event, int lineStep);

    bool IsShown() const;
    // The host's client width less the bar while it shows.
    int GetViewWidth() const;
    // Null until the content first overflows.
    wxScrollBar* GetBar() const { return m_bar; }
    // Keeps the bar at the host's right edge; call when the host changes size.
    void Place();

private:
    void MakeBar();
    int BarWidth() const;
    void OnScroll(wxScrollEvent& event);

    wxWindow& m_host;
    MovedHandler m_moved;
    wxScrollBar* m_bar = nullptr; // child of the host
    int m_position = 0;
    int m_content = 0;
    int m_page = 0;
    int m_wheelRotation = 0; // what the wheel turned short of a whole line
};
