#include "ui/toolkit/panels/OnDemandScrollBar.h"

#include <algorithm>

#include <gtk/gtk.h>

#include <wx/dc.h>
#include <wx/scrolbar.h>
#include <wx/window.h>

OnDemandScrollBar::OnDemandScrollBar(wxWindow& host, MovedHandler moved, wxOrientation orientation)
    : m_host(host), m_moved(std::move(moved)), m_orientation(orientation)
{
}

void OnDemandScrollBar::MakeBar()
{
    m_bar = new wxScrollBar(&m_host, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            IsVertical() ? wxSB_VERTICAL : wxSB_HORIZONTAL);
    m_bar->Hide();
    // Tab goes from the content to the next window, as past a toolkit scrolled window.
    m_bar->DisableFocusFromKeyboard();
    // A scrolled window's bar has a line between it and the content; a bar on its own
    // is drawn so only when it says which edge it stands at.
    gtk_style_context_add_class(gtk_widget_get_style_context(m_bar->GetHandle()),
                                IsVertical() ? GTK_STYLE_CLASS_RIGHT : GTK_STYLE_CLASS_BOTTOM);
    // The toolkit moves the thumb itself for every kind of request: each ends in the
    // position the bar then holds.
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_TOP,
                             wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_CHANGED})
        m_bar->Bind(type, &OnDemandScrollBar::OnScroll, this);
}

int OnDemandScrollBar::BarThickness() const
{
    // A scrolled window gives its bar a pixel more than the bar asks for.
    const wxSize best = m_bar->GetBestSize();
    return (IsVertical() ? best.x : best.y) + 1;
}

int OnDemandScrollBar::GetShownThickness() const
{
    return IsShown() ? BarThickness() : 0;
}

bool OnDemandScrollBar::IsShown() const
{
    return m_bar != nullptr && m_bar->IsShown();
}

bool OnDemandScrollBar::SetContent(int contentLength, int pageLength)
{
    m_content = std::max(0, contentLength);
    m_page = std::max(1, pageLength);
    m_position = std::clamp(m_position, 0, std::max(0, m_content - m_page));
    const bool overflows = m_content > m_page;
    // A host not laid out yet, with no room at all, makes no bar: it may well fit.
    if (m_bar == nullptr && (!overflows || pageLength <= 0))
        return false;
    if (m_bar == nullptr)
        MakeBar();
    const bool wasShown = m_bar->IsShown();
    // Every setting costs the toolkit a round of work, many while the window is laid out.
    if (overflows && (m_bar->GetThumbPosition() != m_position || m_bar->GetThumbSize() != m_page ||
                      m_bar->GetRange() != m_content))
        m_bar->SetScrollbar(m_position, m_page, m_content, m_page);
    if (wasShown == overflows)
        return false;
    m_bar->Show(overflows);
    Place(m_cornerGap);
    return true;
}

bool OnDemandScrollBar::ScrollTo(int position)
{
    const int clamped = std::clamp(position, 0, std::max(0, m_content - m_page));
    if (clamped == m_position)
        return false;
    m_position = clamped;
    if (IsShown())
        m_bar->SetThumbPosition(m_position);
    return true;
}

bool OnDemandScrollBar::ScrollByWheel(const wxMouseEvent& event, int lineStep)
{
    if (event.GetWheelAxis() != (IsVertical() ? wxMOUSE_WHEEL_VERTICAL : wxMOUSE_WHEEL_HORIZONTAL))
        return false;
    m_wheelRotation += event.GetWheelRotation();
    const int delta = std::max(1, event.GetWheelDelta());
    const int lines = m_wheelRotation / delta;
    m_wheelRotation -= lines * delta;
    // A turn away from the user goes up; one to the right goes right.
    const int towardsStart = IsVertical() ? lines : -lines;
    if (lines != 0 && ScrollTo(m_position - towardsStart * event.GetLinesPerAction() * lineStep) && m_moved)
        m_moved();
    return true;
}

int OnDemandScrollBar::GetViewExtent() const
{
    const wxSize client = m_host.GetClientSize();
    return std::max(0, (IsVertical() ? client.x : client.y) - GetShownThickness());
}

void OnDemandScrollBar::Place(int cornerGap)
{
    m_cornerGap = cornerGap;
    if (!IsShown())
        return;
    const wxSize client = m_host.GetClientSize();
    const int thickness = BarThickness();
    if (IsVertical())
        m_bar->SetSize(std::max(0, client.x - thickness), 0, thickness, std::max(0, client.y - cornerGap));
    else
        m_bar->SetSize(0, std::max(0, client.y - thickness), std::max(0, client.x - cornerGap), thickness);
}

void OnDemandScrollBar::OnScroll(wxScrollEvent& event)
{
    event.Skip(false);
    if (m_bar->GetThumbPosition() != m_position) {
        m_position = m_bar->GetThumbPosition();
        if (m_moved)
            m_moved();
    }
}

void OnDemandScrollBar::DrawCorner(wxDC& dc, const wxRect& corner)
{
    auto* cairo = static_cast<cairo_t*>(dc.GetHandle());
    if (cairo == nullptr || corner.IsEmpty())
        return;
    // The theme's own drawing of a scrolled window's junction, its style made once.
    static GtkStyleContext* const junction = [] {
        GtkWidgetPath* path = gtk_widget_path_new();
        gtk_widget_path_append_type(path, GTK_TYPE_SCROLLED_WINDOW);
        gtk_widget_path_iter_set_object_name(path, -1, "scrolledwindow");
        gtk_widget_path_append_type(path, G_TYPE_NONE);
        gtk_widget_path_iter_set_object_name(path, -1, "junction");
        GtkStyleContext* context = gtk_style_context_new();
        gtk_style_context_set_path(context, path);
        gtk_widget_path_unref(path);
        return context;
    }();
    gtk_render_background(junction, cairo, corner.x, corner.y, corner.width, corner.height);
    gtk_render_frame(junction, cairo, corner.x, corner.y, corner.width, corner.height);
}
