/*
 * Paints and hit-tests a strip of buttons that have no windows of their own. Painting,
 * hit-testing, keyboard entry and screen rectangles each call Measure, which gathers the current
 * sizes into a HeaderStripLayout, and take the rectangles from its Place. No rectangle is cached,
 * so drawing and clicking agree after a change of text or size. The mouse and key handlers change
 * the hovered, pressed and focused slots, and a completed press or an activating key goes through
 * Click to the parent.
 */
#include "ui/toolkit/panels/ButtonPanel.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/toolkit/drawing/UiColour.h"

namespace {

constexpr int kStrPairMain = 1377;
constexpr int kStrPairOther = 1378;
constexpr int kStrSingle = 494;
constexpr int kStrHinted = 1379;
constexpr int kStrHint = 1380;
// Room around a button's caption.
constexpr int kButtonPaddingX = 12;
constexpr int kButtonPaddingY = 5;

wxRect ToWx(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

ButtonPanel::ButtonPanel(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxTAB_TRAVERSAL)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; it also stops the background from
    // being erased separately, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ButtonPanel::OnPaint, this);
    // The placement depends on the client size, so a resize repaints the whole strip, not just the
    // newly exposed part.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
    for (const auto type : {wxEVT_MOTION, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        Bind(type, &ButtonPanel::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &ButtonPanel::OnKey, this);
    // Once focus is lost no button is marked, and Return or Space does nothing here until
    // FocusEntryButton picks one again.
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        m_focused.reset();
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        Refresh();
        event.Skip();
    });
}

void ButtonPanel::SetTitle(int stringId)
{
    SetTitleText(LoadResourceString(stringId));
}

// The text is kept even without a title bar, but is drawn only once CreateTitle has been called.
void ButtonPanel::SetTitleText(const wxString& text)
{
    m_title = text;
    Refresh();
}

void ButtonPanel::SetDescription(const wxString& text)
{
    m_description = text;
    Refresh();
}

// The width is passed to the layout only; the window's own minimum size is not touched.
void ButtonPanel::SetMinWidth(int width)
{
    m_layoutWidth = width;
    Refresh();
}

void ButtonPanel::AddSingleButton()
{
    AddButton(Single, kStrSingle, kCommandMain);
}

void ButtonPanel::AddButtonPair()
{
    AddButton(PairOther, kStrPairOther, kCommandOther);
    AddButton(PairMain, kStrPairMain, kCommandMain);
}

// The hint text is not painted by the strip; it is kept for callers of GetHintText.
void ButtonPanel::AddHintedButton()
{
    m_hintText = LoadResourceString(kStrHint);
    AddButton(Hinted, kStrHinted, kCommandHinted);
}

// Adding to a slot already in use replaces its button.
void ButtonPanel::AddButton(Slot slot, int captionId, int commandId)
{
    m_buttons[slot] = Button{LoadResourceString(captionId), commandId};
    Refresh();
}

HeaderStripLayout ButtonPanel::Measure() const
{
    HeaderStripLayout strip;
    const wxSize client = GetClientSize();
    strip.clientWidth = client.x;
    strip.clientHeight = client.y;
    // GetMetric returns -1 where the platform lacks the metric, so the edge is held to at least 1.
    strip.edge = std::max(1, wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this));
    strip.layoutWidth = m_layoutWidth;
    strip.hasTitle = m_hasTitle;
    if (!m_description.empty()) {
        const wxSize text = GetTextExtent(m_description);
        strip.description = {text.x, text.y};
    }
    // An empty slot gives no size. A caption of 40 x 16 gives a button of 40 + 2 * 12 = 64 by 16 +
    // 2 * 5 = 26.
    const auto measure = [this](Slot slot) -> std::optional<StripSize> {
        if (!m_buttons[slot])
            return std::nullopt;
        const wxSize text = GetTextExtent(m_buttons[slot]->caption);
        return StripSize{text.x + 2 * kButtonPaddingX, text.y + 2 * kButtonPaddingY};
    };
    strip.single = measure(Single);
    strip.pairMain = measure(PairMain);
    strip.pairOther = measure(PairOther);
    strip.hinted = measure(Hinted);
    return strip;
}

std::optional<PixelRect> ButtonPanel::RectOf(const HeaderStripLayout::Placement& placed, Slot slot) const
{
    switch (slot) {
    case PairMain: return placed.pairMain;
    case PairOther: return placed.pairOther;
    case Single: return placed.single;
    case Hinted: return placed.hinted;
    case kSlotCount: break;
    }
    return std::nullopt;
}

// Tests the slots in enum order against a fresh placement; the first rectangle holding the point
// wins.
std::optional<ButtonPanel::Slot> ButtonPanel::SlotAt(const wxPoint& point) const
{
    const auto placed = Measure().Place();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto rect = RectOf(placed, static_cast<Slot>(slot));
        if (rect && ToWx(*rect).Contains(point))
            return static_cast<Slot>(slot);
    }
    return std::nullopt;
}

wxRect ButtonPanel::GetButtonScreenRect(Slot slot) const
{
    const auto rect = RectOf(Measure().Place(), slot);
    if (!rect)
        return {};
    wxRect screen = ToWx(*rect);
    // Only the position differs between client and screen coordinates; the size carries over.
    screen.SetPosition(ClientToScreen(screen.GetPosition()));
    return screen;
}

bool ButtonPanel::FocusEntryButton(bool backwards)
{
    // Row 0 is the order for entering forwards, row 1 for entering backwards.
    const Slot order[2][3] = {{Hinted, PairOther, Single}, {PairMain, Single, Hinted}};
    const auto placed = Measure().Place();
    for (const Slot slot : order[backwards ? 1 : 0]) {
        if (m_buttons[slot] && RectOf(placed, slot)) {
            m_focused = slot;
            SetFocus();
            Refresh();
            return true;
        }
    }
    return false;
}

// The slot must hold a button, as its command id is read without a check. The parent's handlers
// run before this returns, and OnMouse goes on using the strip afterwards, so a handler must not
// delete it directly.
void ButtonPanel::Click(Slot slot)
{
    Refresh();
    wxCommandEvent click(wxEVT_BUTTON, m_buttons[slot]->commandId);
    click.SetEventObject(this);
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(click);
}

// A click needs the press and the release on the same button: pressing one and releasing on
// another, or outside them, sends nothing.
void ButtonPanel::OnMouse(wxMouseEvent& event)
{
    const std::optional<Slot> at = event.Leaving() ? std::nullopt : SlotAt(event.GetPosition());
    if (event.LeftDown()) {
        m_pressed = at;
    } else if (event.LeftUp()) {
        // Without the first test, a release outside the buttons with nothing pressed would count
        // as a click, since two empty optionals compare equal.
        const bool clicked = m_pressed && m_pressed == at;
        // Cleared before Click, so that the parent's handlers already find the button released.
        m_pressed.reset();
        if (clicked)
            Click(*at);
    } else if (event.Leaving()) {
        // Leaving drops the press, so coming back with the mouse button still down and releasing
        // does not click.
        m_pressed.reset();
    }
    m_hovered = at;
    SetCursor(at ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    Refresh();
    event.Skip();
}

void ButtonPanel::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // An activating key is used up here only while a button is focused; otherwise it is skipped on
    // like other keys.
    if (m_focused && (key == WXK_RETURN || key == WXK_SPACE || key == WXK_NUMPAD_ENTER)) {
        Click(*m_focused);
        return;
    }
    event.Skip();
}

void ButtonPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetFont(GetFont());
    const auto placed = Measure().Place();
    if (m_hasTitle) {
        const wxRect title = ToWx(placed.title);
        dc.GradientFillLinear(title, DeriveUiColour(highlight, UiColourMode::Lighter, 0.2),
                              DeriveUiColour(highlight, UiColourMode::Darker, 0.1), wxSOUTH);
        dc.SetTextForeground(highlightText);
        dc.DrawLabel(m_title, title, wxALIGN_CENTER);
    }
    if (!m_description.empty()) {
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
        dc.DrawText(m_description, placed.description.x, placed.description.y);
    }
    for (int index = 0; index < kSlotCount; ++index) {
        const Slot slot = static_cast<Slot>(index);
        const auto rect = RectOf(placed, slot);
        if (!rect || !m_buttons[slot])
            continue;
        // Pressed takes precedence over hovered. A highlight channel of 55 is drawn as 55 when
        // pressed, 85 when hovered and 115 at rest.
        const double shade = m_pressed == slot ? 0.0 : m_hovered == slot ? 0.15 : 0.3;
        const wxRect area = ToWx(*rect);
        dc.SetPen(wxPen(DeriveUiColour(highlight, UiColourMode::Darker, 0.2)));
        dc.SetBrush(wxBrush(DeriveUiColour(highlight, UiColourMode::Lighter, shade)));
        dc.DrawRoundedRectangle(area, 4);
        dc.SetTextForeground(highlightText);
        dc.DrawLabel(m_buttons[slot]->caption, area, wxALIGN_CENTER);
        // The slot alone is not enough: the focus mark is drawn only while the strip itself has
        // the keyboard focus.
        if (m_focused == slot && HasFocus())
            wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(area).Deflate(2));
    }
}
