/*
 * Draws one marker per segment at the height the segment source reports, and turns mouse input on
 * them into calls to the listener. MarkerRect is the one place that decides where a marker lies,
 * so painting and hit testing agree. The strip changes no segment itself: a drag reports each new
 * line, and the source is asked afresh at the next motion or paint. A drag runs from OnLeftDown
 * through OnMotion to EndDrag, and m_dragSegment is -1 outside it.
 */
#include "ui/editors/captions/CaptionMarkerStrip.h"

#include <memory>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "ui/editors/captions/CaptionMarkerListener.h"
#include "ui/editors/captions/CaptionSegmentSource.h"

namespace {

const wxColour kMarkerColour(0x00, 0x00, 0xC8);
const wxColour kHoverColour(0x80, 0xFF, 0xFF);
const wxColour kPausedColour(0x00, 0xFF, 0x00);

int Edge(const wxWindow* window)
{
    const int edge = wxSystemSettings::GetMetric(wxSYS_EDGE_Y, window);
    return edge > 0 ? edge : 2;
}

} // namespace

CaptionMarkerStrip::CaptionMarkerStrip(wxWindow* parent, const CaptionSegmentSource& source,
                                       CaptionMarkerListener& listener)
    : wxWindow(parent, wxID_ANY), m_source(source), m_listener(listener)
{
    // wxAutoBufferedPaintDC requires this style, and it stops the background from being erased
    // before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CaptionMarkerStrip::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CaptionMarkerStrip::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CaptionMarkerStrip::OnMotion, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { EndDrag(); });
    // Capture can be taken away in mid-drag, in which case no button release arrives; the drag has
    // to end here too.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
    Bind(wxEVT_LEFT_DCLICK, &CaptionMarkerStrip::OnLeftDClick, this);
    Bind(wxEVT_RIGHT_UP, &CaptionMarkerStrip::OnRightUp, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { SetHover(-1); });
}

wxRect CaptionMarkerStrip::MarkerRect(int segment) const
{
    wxPoint at;
    if (!m_source.GetSegmentPos(segment, &at))
        return {};
    const int edge = Edge(this);
    return {edge, at.y, GetClientSize().x - 2 * edge, 8 * edge};
}

int CaptionMarkerStrip::MarkerAt(const wxPoint& point) const
{
    int count = m_source.GetSegmentCount();
    if (m_source.IsSyncPaused())
        --count; // the paused arrow is no marker
    // Where markers overlap the lowest index wins, and OnPaint draws that one last, on top.
    for (int i = 0; i < count; ++i) {
        if (MarkerRect(i).Contains(point))
            return i;
    }
    return -1;
}

void CaptionMarkerStrip::SetHover(int segment)
{
    // Motion events come in quick succession; only a change of marker is worth a repaint.
    if (segment == m_hoverSegment)
        return;
    m_hoverSegment = segment;
    SetCursor(segment >= 0 ? wxCursor(wxCURSOR_SIZENS) : wxNullCursor);
    Refresh();
}

void CaptionMarkerStrip::OnLeftDown(wxMouseEvent& event)
{
    if (m_dragSegment >= 0)
        return;
    const int hit = MarkerAt(event.GetPosition());
    // The first marker has no boundary above it to move, so a press selects its segment at once.
    if (hit == 0)
        m_listener.OnMarkerClicked(0);
    else if (hit > 0) {
        m_listener.OnMarkerDragStart(hit);
        m_dragSegment = hit;
        CaptureMouse();
    }
}

void CaptionMarkerStrip::OnMotion(wxMouseEvent& event)
{
    if (m_dragSegment < 0) {
        SetHover(MarkerAt(event.GetPosition()));
        return;
    }
    const int line = m_source.LineFromPoint(1, event.GetPosition().y);
    const int previous = m_source.GetSegmentLine(m_dragSegment - 1);
    const int next = m_dragSegment + 1 < m_source.GetSegmentCount() ? m_source.GetSegmentLine(m_dragSegment + 1)
                                                                     : m_source.GetLineCount();
    if (line >= 0 && line != m_source.GetSegmentLine(m_dragSegment) && line > previous && line < next) {
        m_listener.OnMarkerMoved(m_dragSegment, line);
        Refresh();
    }
}

void CaptionMarkerStrip::EndDrag()
{
    if (m_dragSegment < 0)
        return;
    // After a lost capture there is nothing to release, and wxWidgets asserts on a release without
    // capture.
    if (HasCapture())
        ReleaseMouse();
    const int segment = m_dragSegment;
    // Cleared before the listener is told, so a second call arriving meanwhile finds no drag to
    // end.
    m_dragSegment = -1;
    m_listener.OnMarkerDragEnd(segment);
}

void CaptionMarkerStrip::OnLeftDClick(wxMouseEvent& event)
{
    const int hit = MarkerAt(event.GetPosition());
    if (hit >= 0)
        m_listener.OnMarkerClicked(hit);
}

void CaptionMarkerStrip::OnRightUp(wxMouseEvent& event)
{
    const wxPoint screen = ClientToScreen(event.GetPosition());
    m_listener.OnMarkerContextMenu(MarkerAt(event.GetPosition()), screen.x, screen.y);
}

void CaptionMarkerStrip::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.GradientFillLinear(wxRect(size), highlight.ChangeLightness(160), highlight, wxEAST);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc->SetPen(wxPen(*wxBLACK, 1));
    const int count = m_source.GetSegmentCount();
    // Runs from the last segment up, so the loop can stop at the first marker above the strip:
    // those before it lie higher still.
    for (int i = count - 1; i >= 0; --i) {
        const wxRect rect = MarkerRect(i);
        if (rect.IsEmpty() || rect.y > size.y)
            continue;
        if (rect.GetBottom() < 0)
            break;
        const wxPoint centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
        if (i + 1 == count && m_source.IsSyncPaused()) {
            gc->SetBrush(wxBrush(kPausedColour));
            const wxPoint2DDouble arrow[] = {{2.0, centre.y + rect.height / 2.0},
                                             {2.0, centre.y - rect.height / 2.0},
                                             {rect.GetRight() - 1.0, static_cast<double>(centre.y)},
                                             {2.0, centre.y + rect.height / 2.0}};
            gc->DrawLines(4, arrow);
            continue;
        }
        gc->SetBrush(wxBrush(i == m_hoverSegment ? kHoverColour : kMarkerColour));
        // The division is between integers: a marker of 13 by 16 gets a radius of 4.
        const double radius = std::min(rect.width, rect.height) / 3;
        gc->DrawEllipse(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    }
}
