#include "ui/toolkit/panels/OnDemandScrollBar.h"

#include <algorithm>

#include <gtk/gtk.h>

#include <wx/scrolbar.h>
#include <wx/window.h>

OnDemandScrollBar::OnDemandScrollBar(wxWindow& host, MovedHandler moved) : m_host(host), m_moved(std::move(moved))
{
}

void OnDemandScrollBar::MakeBar()
{
    m_bar = new wxScrollBar(&m_host, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    m_bar->Hide();
    // Tab goes from the content to the next window, as past a toolkit scrolled window.
    m_bar->DisableFocusFromKeyboard();
    // A scrolled window's bar has a line between it and the content; a bar on its own
    // is drawn so only when it says which edge it stands at.
    gtk_style_context_add_class(gtk_widget_get_style_context(m_bar->GetHandle()), GTK_STYLE_CLASS_RIGHT);
    // The toolkit moves the thumb itself for every kind of request: each ends in the
    // position the bar then holds.
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_TOP,
                             wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_CHANGED})
        m_bar->Bind(type, &OnDemandScrollBar::OnScroll, this);
}

int OnDemandScrollBar::BarWidth() const
{
    // A scrolled window gives its bar a pixel more than the bar asks for.
    return m_bar->GetBestSize().x + 1;
}

bool OnDemandScrollBar::IsShown() const
{
    return m_bar != nullptr && m_bar->IsShown();
}

bool OnDemandScrollBar::SetContent(int contentHeight, int pageHeight)
{
    m_content = std::max(0, contentHeight);
    m_page = std::max(1, pageHeight);
    m_position = std::clamp(m_position, 0, std::max(0, m_content - m_page));
    const bool overflows = m_content > m_page;
    // A host not laid out yet, with no room at all, makes no bar: it may well fit.
    if (m_bar == nullptr && (!overflows || pageHeight <= 0))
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
    Place();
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
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
        return false;
    m_wheelRotation += event.GetWheelRotation();
    const int delta = std::max(1, event.GetWheelDelta());
    const int lines = m_wheelRotation / delta;
    m_wheelRotation -= lines * delta;
    if (lines != 0 && ScrollTo(m_position - lines * event.GetLinesPerAction() * lineStep) && m_moved)
        m_moved();
    return true;
}

int OnDemandScrollBar::GetViewWidth() const
{
    const int width = m_host.GetClientSize().x;
    return IsShown() ? std::max(0, width - BarWidth()) : width;
}

void OnDemandScrollBar::Place()
{
    if (!IsShown())
        return;
    const wxSize client = m_host.GetClientSize();
    const int width = BarWidth();
    m_bar->SetSize(std::max(0, client.x - width), 0, width, client.y);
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
