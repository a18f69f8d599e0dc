/*
 * Draws the drop-down swatch and manages the popup behind it. A click or pick key goes through
 * OpenPopup, which opens a GridPickerPopup and keeps a pointer to it; the popup reports back
 * through OnPopupClosed, which clears that pointer, stores a picked colour and queues the change
 * event. OnPaint chooses between colour and automatic text from m_automatic, and a set m_popup
 * makes the arrow look pressed.
 */
#include "ui/toolkit/controls/ColourSwatchButton.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/toolkit/core/ToolkitIds.h"

wxDEFINE_EVENT(EVT_COLOUR_SWATCH_CHANGED, wxCommandEvent);

ColourSwatchButton::ColourSwatchButton(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS), m_prefix(title)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style, which also stops the background being
    // erased before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetLabel(title);
    Bind(wxEVT_PAINT, &ColourSwatchButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { OpenPopup(true); });
    Bind(wxEVT_KEY_DOWN, &ColourSwatchButton::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
}

ColourSwatchButton::~ColourSwatchButton()
{
    // Dismiss drops the popup's handler before closing, so OnPopupClosed is not called on a button
    // that is being destroyed.
    if (m_popup)
        m_popup->Dismiss();
}

void ColourSwatchButton::SetColour(RgbColour colour)
{
    m_colour = colour;
    // The label is rebuilt from m_prefix rather than from the current label, so repeated calls
    // don't pile up colour texts. m_automatic is left alone: an automatic swatch goes on showing
    // its text until that flag is cleared.
    SetLabel(m_prefix + FormatResourceString(IDS_COLOUR_RGB, colour.red, colour.green, colour.blue));
    if (m_popup)
        m_popup->SetColour(colour);
    Refresh();
}

void ColourSwatchButton::SetAutomatic(bool automatic)
{
    m_automatic = automatic;
    if (automatic)
        SetLabel(m_prefix + LoadResourceString(IDS_COLOUR_AUTOMATIC_SUFFIX));
    Refresh();
}

wxString ColourSwatchButton::FormatColourText() const
{
    return m_automatic ? wxString() : FormatColourHex(m_colour);
}

void ColourSwatchButton::EnableSwatch(bool enable)
{
    Enable(enable);
    Refresh();
}

void ColourSwatchButton::OpenPopup(bool fromMouse)
{
    if (!IsEnabled())
        return;
    // Close calls OnPopupClosed before it returns, so m_popup is null again before the new popup
    // is stored.
    if (m_popup)
        m_popup->Close({});
    const wxPoint corner = ClientToScreen(wxPoint(0, GetClientSize().y));
    m_popup = GridPickerPopup::Open(this, corner, fromMouse ? LoadResourceString(IDS_COLOUR_POPUP_TITLE) : wxString(),
                                    m_automaticCaption, [this](const ColourPick& pick) { OnPopupClosed(pick); });
    if (fromMouse) {
        if (m_automatic)
            m_popup->ShowAutomaticPressed();
        else
            m_popup->SetColour(m_colour);
        m_popup->Arm();
    }
}

// An automatic choice or a closing without a pick leaves the swatch as it was.
void ColourSwatchButton::OnPopupClosed(const ColourPick& pick)
{
    // Cleared before SetColour runs, which would otherwise pass the colour on to a popup already
    // marked for destruction.
    m_popup = nullptr;
    if (pick.kind != ColourPick::Colour) {
        Refresh();
        return;
    }
    m_automatic = false;
    SetColour(pick.colour);
    // QueueEvent takes ownership of the event and delivers it later from the event loop, after the
    // popup's Close has returned.
    auto* event = new wxCommandEvent(EVT_COLOUR_SWATCH_CHANGED, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void ColourSwatchButton::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        OpenPopup(false);
        break;
    default:
        event.Skip();
    }
}

void ColourSwatchButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const int arrowWidth = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // With a width of 64 and an arrow 17 wide, the swatch covers x 0 to 46; GetRight() is the last
    // pixel inside, so the arrow starts at 47.
    const wxRect swatch(0, 0, size.x - arrowWidth, size.y);
    const wxRect arrow(swatch.GetRight() + 1, 0, arrowWidth, size.y);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);

    dc.SetBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    const wxRect inner = wxRect(swatch).Deflate(2);
    if (!IsEnabled() || m_automatic) {
        dc.SetBrush(window);
        dc.DrawRectangle(inner);
        if (IsEnabled()) {
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
            dc.DrawLabel(LoadResourceString(IDS_COLOUR_AUTOMATIC), wxRect(inner).Deflate(2, 0),
                         wxALIGN_CENTER_VERTICAL);
        }
    } else {
        dc.SetBrush(wxColour(m_colour.red, m_colour.green, m_colour.blue));
        dc.DrawRectangle(inner);
    }
    int flags = IsEnabled() ? 0 : int{wxCONTROL_DISABLED};
    if (m_popup)
        flags |= wxCONTROL_PRESSED;
    wxRendererNative::Get().DrawComboBoxDropButton(this, dc, arrow, flags);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(arrow).Deflate(2));
}
