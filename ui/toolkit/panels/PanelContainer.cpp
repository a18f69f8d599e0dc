/*
 * Hosts many light elements in one real window and does for them what the toolkit does for child
 * windows: painting, hit testing, hover, clicks and Tab order. The container owns the elements in
 * m_elements, whose order is also the Tab order, and keeps plain pointers to the hot, pressed and
 * focused ones. Mouse handlers find their element with HitTest and key handlers use m_focused;
 * both end in the element's Click. A pointer must be dropped through ForgetElement before its
 * element dies.
 */
#include "ui/toolkit/panels/PanelContainer.h"

#include <algorithm>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

const wxWindow* TopWindowOf(const wxWindow* window)
{
    while (window && !window->IsTopLevel())
        window = window->GetParent();
    return window;
}

} // namespace

PanelContainer::PanelContainer(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PanelContainer::OnPaint, this);
    Bind(wxEVT_MOTION, &PanelContainer::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &PanelContainer::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &PanelContainer::OnLeftDown, this);
    // The second press of a fast pair arrives as a double click instead of a press, so it is
    // handled alike; otherwise every second quick click would be lost.
    Bind(wxEVT_LEFT_DCLICK, &PanelContainer::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &PanelContainer::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &PanelContainer::OnKeyDown, this);
    // Without a pressed element, a release that still arrives makes no click.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_pressed = nullptr; });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        // Tab brings the focus to the first element, Shift+Tab from a later window to
        // the last; a click has chosen its element already.
        if (!m_focused)
            m_focused = NextFocusable(!ComesAfter(event.GetWindow()));
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        // Back from another window of the same top window, the focus enters afresh;
        // back from another program, it returns to the element it left.
        const wxWindow* next = event.GetWindow();
        if (next && TopWindowOf(next) == TopWindowOf(this))
            m_focused = nullptr;
        Refresh();
        event.Skip();
    });
}

PanelContainer::~PanelContainer()
{
    // A window must not be destroyed while it holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

void PanelContainer::ForgetElement(const PanelElement* element)
{
    // Goes through SetHot rather than just clearing the pointer, so that the tool tip and cursor
    // go too. SetHot calls the old element, which must therefore still be alive.
    if (m_hot == element)
        SetHot(nullptr);
    for (PanelElement** pointer : {&m_pressed, &m_focused})
        if (*pointer == element)
            *pointer = nullptr;
}

void PanelContainer::RemoveElement(const PanelElement* element)
{
    // Has to come before the erase, which destroys the element; the caller's pointer is dead after
    // that.
    ForgetElement(element);
    std::erase_if(m_elements, [element](const auto& held) { return held.get() == element; });
    Refresh();
}

PanelElement* PanelContainer::HitTest(wxPoint point) const
{
    // Where usable elements overlap, the first in the list gets the pointer.
    for (const auto& element : m_elements)
        if (element->IsUsable() && element->GetRect().Contains(point))
            return element.get();
    return nullptr;
}

bool PanelContainer::AcceptsFocus() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](const auto& element) { return element->IsUsable(); });
}

void PanelContainer::FocusElement(PanelElement* element)
{
    // Set before SetFocus, so that the focus handler finds an element chosen and does not pick the
    // first or last one itself.
    m_focused = element;
    SetFocus();
    Refresh();
}

void PanelContainer::PaintBackground(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
}

void PanelContainer::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintBackground(dc);
    for (const auto& element : m_elements)
        if (element->IsShown())
            element->Draw(dc);
}

void PanelContainer::SetHot(PanelElement* element)
{
    // Motion events call this all the time; repainting and setting the tip and cursor are needed
    // only when the element changes.
    if (element == m_hot)
        return;
    if (m_hot) {
        m_hot->SetHot(false);
        m_hot->Invalidate();
    }
    m_hot = element;
    wxString tip;
    if (m_hot) {
        m_hot->SetHot(true);
        m_hot->Invalidate();
        m_hot->GetToolTip(&tip);
    }
    SetCursor(m_hot ? m_hot->GetCursor() : *wxSTANDARD_CURSOR);
    if (tip.empty())
        UnsetToolTip();
    else
        SetToolTip(tip);
}

void PanelContainer::OnMotion(wxMouseEvent& event)
{
    SetHot(HitTest(event.GetPosition()));
    event.Skip();
}

void PanelContainer::OnLeave(wxMouseEvent& event)
{
    // While a press holds the capture, motion outside the window still arrives, and OnMotion keeps
    // the hot element up to date.
    if (!HasCapture())
        SetHot(nullptr);
    event.Skip();
}

void PanelContainer::OnLeftDown(wxMouseEvent& event)
{
    PanelElement* element = HitTest(event.GetPosition());
    SetHot(element);
    // Also set when nothing was hit, so a press on empty ground leaves no earlier element waiting
    // for a release.
    m_pressed = element;
    if (element) {
        element->SetPressed(true);
        FocusElement(element);
        if (!HasCapture())
            CaptureMouse();
    }
    event.Skip();
}

void PanelContainer::OnLeftUp(wxMouseEvent& event)
{
    // The capture and m_pressed are given up before the click, so whatever the click starts finds
    // no press in progress. Click is the last step, and the element is not touched after it.
    if (HasCapture())
        ReleaseMouse();
    PanelElement* pressed = std::exchange(m_pressed, nullptr);
    if (!pressed)
        return;
    pressed->SetPressed(false);
    pressed->Invalidate();
    // Released away from where it was pressed: no click.
    if (HitTest(event.GetPosition()) == pressed)
        pressed->Click();
}

// Tells whether the focus came from a window later in the parent's child order. With siblings A,
// this container and B, coming from B gives true and the focus enters at the last usable element;
// from A it gives false and enters at the first. A null window, or one outside the parent, also
// gives false.
bool PanelContainer::ComesAfter(const wxWindow* window) const
{
    // The window itself or its ancestor among this container's siblings.
    while (window && window->GetParent() != GetParent())
        window = window->GetParent();
    if (!window || window == this)
        return false;
    for (const wxWindow* sibling : GetParent()->GetChildren()) {
        if (sibling == this)
            return true;
        if (sibling == window)
            return false;
    }
    return false;
}

PanelElement* PanelContainer::NextFocusable(bool forward) const
{
    const auto focused = std::find_if(m_elements.begin(), m_elements.end(),
                                      [this](const auto& element) { return element.get() == m_focused; });
    const int count = static_cast<int>(m_elements.size());
    // With nothing focused the search starts just outside the list, at -1 or count, so the first
    // step lands on an end. With three elements, the second unusable and the first focused, going
    // forward tries 1, skips it and returns 2; one more step reaches 3 and gives null. It does not
    // wrap round.
    int index = focused == m_elements.end() ? (forward ? -1 : count) : static_cast<int>(focused - m_elements.begin());
    for (index += forward ? 1 : -1; index >= 0 && index < count; index += forward ? 1 : -1)
        if (m_elements[static_cast<size_t>(index)]->IsUsable())
            return m_elements[static_cast<size_t>(index)].get();
    return nullptr;
}

void PanelContainer::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_TAB) {
        // Past the last element the focus leaves the container.
        if (PanelElement* next = NextFocusable(!event.ShiftDown())) {
            FocusElement(next);
            return;
        }
        // The container asked for all keys with wxWANTS_CHARS, so Tab does not leave by itself and
        // has to be passed on here.
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    // Without a focused element these keys are skipped like any other, so they can still serve the
    // surrounding window.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_SPACE) && m_focused) {
        m_focused->Click();
        return;
    }
    event.Skip();
}
