#pragma once
// A scroll bar of a plain window whose content may be larger than the window. A toolkit
// scrolled window costs much to create and to put into the window tree even while
// nothing scrolls; this bar is a child made only when the content first overflows,
// shown while it does, kept at the window's right edge (vertical) or bottom edge
// (horizontal) and always drawn in full. The owner keeps its content at -GetPosition()
// along the bar and lays it out within GetViewExtent() across it; the bar calls back
// when the user moves it. A window scrolled both ways has one of each and passes each
// the other's thickness as the corner to leave free.
#include <functional>

#include <wx/defs.h>

class wxDC;
class wxMouseEvent;
class wxRect;
class wxScrollBar;
class wxScrollEvent;
class wxWindow;

class OnDemandScrollBar {
public:
    using MovedHandler = std::function<void()>;

    // host: the window whose edge takes the bar; moved: called after the user moved the
    // bar (its arrows, trough or thumb) or the wheel scrolled.
    OnDemandScrollBar(wxWindow& host, MovedHandler moved, wxOrientation orientation = wxVERTICAL);

    // The content's length along the bar and the visible part of it; the position is held
    // within them. True when the bar came or went, so that the view's extent changed.
    bool SetContent(int contentLength, int pageLength);
    int GetPosition() const { return m_position; }
    // Moves to position, held within the content; true when it moved.
    bool ScrollTo(int position);
    // Scrolls by the wheel's turn, lineStep pixels a line; what is less than a line
    // waits for the next turn. False when the event turns along the other direction.
    bool ScrollByWheel(const wxMouseEvent& event, int lineStep);

    bool IsShown() const;
    // The bar's thickness while it shows, else 0.
    int GetShownThickness() const;
    // The host's client extent across the bar (its width for a vertical bar) less the
    // bar while it shows.
    int GetViewExtent() const;
    // Null until the content first overflows.
    wxScrollBar* GetBar() const { return m_bar; }
    // Keeps the bar at the host's edge, cornerGap pixels short of the far end (where the
    // other bar crosses); call when the host changes size.
    void Place(int cornerGap = 0);
    // Paints the square where a horizontal and a vertical bar meet as a scrolled window
    // paints it.
    static void DrawCorner(wxDC& dc, const wxRect& corner);

private:
    void MakeBar();
    bool IsVertical() const { return m_orientation == wxVERTICAL; }
    int BarThickness() const;
    void OnScroll(wxScrollEvent& event);

    wxWindow& m_host;
    MovedHandler m_moved;
    wxOrientation m_orientation;
    int m_cornerGap = 0;
    wxScrollBar* m_bar = nullptr; // child of the host
    int m_position = 0;
    int m_content = 0;
    int m_page = 0;
    int m_wheelRotation = 0; // what the wheel turned short of a whole line
};
