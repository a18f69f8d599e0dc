/*
 * Runs the colour popup from its creation to its single result. Open builds a frame with the grid
 * window inside it, and the input handlers keep three states that OnPaint draws: m_current is the
 * sunken cell, m_hover the raised highlight that the cursor keys move and a pick key accepts, and
 * m_pressed whatever the held mouse button is over. Picks, Esc, deactivation and the colour dialog
 * all end in Close, which destroys the frame and calls the owner's handler at most once.
 */
#include "ui/toolkit/controls/GridPickerPopup.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/toolkit/controls/GridKeys.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

wxColour ToWx(RgbColour colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}

wxRect ToWx(const PixelRect& rect)
{
    return wxRect(rect.x, rect.y, rect.width, rect.height);
}

constexpr int Edge = 2; // the popup's raised outer edge

} // namespace

// The frame owns the popup and Close destroys the frame, so the caller must not delete the
// returned pointer and must drop it when onClosed runs.
GridPickerPopup* GridPickerPopup::Open(wxWindow* owner, const wxPoint& screenPoint, const wxString& title,
                                       const wxString& automaticCaption, ClosedHandler onClosed)
{
    auto* frame = new wxFrame(owner, wxID_ANY, title, screenPoint, wxSize(PopupWidth, PopupHeight),
                              wxBORDER_NONE | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT);
    auto* popup = new GridPickerPopup(frame, automaticCaption, std::move(onClosed));
    popup->m_title = title;
    frame->Show();
    frame->Raise();
    popup->SetFocus();
    return popup;
}

GridPickerPopup::GridPickerPopup(wxFrame* frame, const wxString& automaticCaption, ClosedHandler onClosed)
    : wxWindow(frame, wxID_ANY, wxDefaultPosition, frame->GetClientSize(), wxWANTS_CHARS | wxBORDER_NONE),
      m_frame(frame), m_automaticCaption(automaticCaption), m_onClosed(std::move(onClosed))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A first layout is needed to learn the grid's height. If the grid comes out 10 pixels short,
    // the frame grows by 10 and the layout is done again.
    Relayout();
    // The grid keeps at least its minimum height: a smaller popup grows to keep it.
    const int shortBy = ColourGrid::MinimumGridHeight - m_grid.Grid().height;
    if (shortBy > 0) {
        m_frame->SetSize(m_frame->GetSize() + wxSize(0, shortBy));
        // Resized directly because Relayout reads this window's client size straight afterwards.
        SetSize(m_frame->GetClientSize());
        Relayout();
    }
    Bind(wxEVT_PAINT, &GridPickerPopup::OnPaint, this);
    Bind(wxEVT_MOTION, &GridPickerPopup::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &GridPickerPopup::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &GridPickerPopup::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &GridPickerPopup::OnKeyDown, this);
    m_frame->Bind(wxEVT_ACTIVATE, &GridPickerPopup::OnFrameActivate, this);
    // The event is not skipped, so the frame's default closing doesn't run beside Close.
    m_frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Close({}); });
}

PixelRect GridPickerPopup::LayoutArea() const
{
    const wxSize size = GetClientSize();
    // A client area of 200 by 150 gives {2, 2, 196, 146}.
    return {Edge, Edge, size.x - 2 * Edge, size.y - 2 * Edge};
}

void GridPickerPopup::Relayout()
{
    m_grid.Layout(ColourGrid::PopupGridRect(LayoutArea(), GetCharHeight(), HasTopButton()));
}

void GridPickerPopup::SetColour(RgbColour colour)
{
    // Kept even when no cell has the colour, because OpenColourDialog starts from it.
    m_selected = colour;
    m_current = m_grid.FindCell(colour);
    m_pressed = {};
    Refresh();
}

void GridPickerPopup::ShowAutomaticPressed()
{
    if (HasTopButton())
        m_pressed = {GridFocus::TopButton};
    Refresh();
}

void GridPickerPopup::Close(ColourPick result)
{
    // A second call can come from a deferred close after a pick, and must not destroy the frame or
    // report again.
    if (m_closed)
        return;
    m_closed = true;
    if (HasCapture())
        ReleaseMouse();
    // Moved to a local so that the member no longer holds the handler. Destroying a frame only
    // schedules its deletion, so this object still exists while the handler runs.
    ClosedHandler onClosed = std::move(m_onClosed);
    m_frame->Destroy();
    if (onClosed)
        onClosed(result);
}

void GridPickerPopup::PickHover()
{
    switch (m_hover.kind) {
    case GridFocus::TopButton:
        Close({ColourPick::Automatic, {}});
        return;
    case GridFocus::BottomButton:
        OpenColourDialog();
        return;
    case GridFocus::Cell:
        m_current = m_hover.cell;
        Close({ColourPick::Colour, m_grid.CellColour(m_current)});
        return;
    case GridFocus::None:
        // With nothing highlighted, a pick key closes the popup without a pick.
        Close({});
        return;
    }
}

void GridPickerPopup::OpenColourDialog()
{
    if (HasCapture())
        ReleaseMouse();
    // Set before hiding the frame: hiding deactivates it, and OnFrameActivate would otherwise
    // close an armed popup under the dialog.
    m_dialogOpen = true;
    m_frame->Hide();
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(ToWx(m_selected));
    // The dialog's parent is the popup's owner, since the popup's own frame is hidden by now.
    wxColourDialog dialog(m_frame->GetParent(), &data);
    const bool chosen = dialog.ShowModal() == wxID_OK;
    m_dialogOpen = false;
    if (!chosen) {
        // Cancelling the dialog ends the popup as well; the grid doesn't come back.
        Close({});
        return;
    }
    const wxColour colour = dialog.GetColourData().GetColour();
    Close({ColourPick::Colour, {colour.Red(), colour.Green(), colour.Blue()}});
}

void GridPickerPopup::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxSize size = GetClientSize();
    dc.SetBrush(face);
    dc.SetPen(shadow);
    dc.DrawRectangle(0, 0, size.x, size.y);

    // Light comes from the top left: a raised edge is light at the left and top and dark at the
    // right and bottom, and a sunken one the reverse.
    const auto drawEdge = [&](const wxRect& r, bool sunken) {
        dc.SetPen(sunken ? shadow : light);
        dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
        dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
        dc.SetPen(sunken ? light : shadow);
        dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
        dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft(), r.GetBottom());
    };
    for (int cell = 0; cell < m_grid.CellCount(); ++cell) {
        const wxRect rect = ToWx(m_grid.CellRect(cell));
        // The current cell stays sunken even when the highlight is on it too.
        if (cell == m_current)
            drawEdge(rect, true);
        else if (m_hover == GridFocus::OnCell(cell))
            drawEdge(rect, false);
        dc.SetPen(shadow);
        dc.SetBrush(ToWx(m_grid.CellColour(cell)));
        // The 3-pixel inset keeps the colour clear of the edge drawn around the cell.
        dc.DrawRectangle(wxRect(rect).Deflate(3));
    }

    const PixelRect area = LayoutArea();
    const PixelRect grid = m_grid.Grid();
    const auto drawButton = [&](const wxRect& rect, const wxString& text, GridFocus::Kind kind) {
        dc.SetBrush(face);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
        if (m_pressed.kind == kind || m_hover.kind == kind)
            drawEdge(rect, m_pressed.kind == kind);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(shadow);
        dc.DrawRectangle(wxRect(rect).Deflate(5));
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        dc.DrawLabel(text, rect, wxALIGN_CENTER);
    };
    // The buttons take the strips the grid leaves free in the layout area: with the area starting
    // at y 2 and the grid at y 30, the top button is 28 high.
    if (HasTopButton())
        drawButton(wxRect(grid.x, area.y, grid.width, grid.y - area.y), m_automaticCaption, GridFocus::TopButton);
    drawButton(wxRect(grid.x, grid.Bottom(), grid.width, area.Bottom() - grid.Bottom()),
               LoadResourceString(IDS_COLOUR_MORE), GridFocus::BottomButton);
}

void GridPickerPopup::OnMotion(wxMouseEvent& event)
{
    const GridFocus hit = m_grid.PopupHit(LayoutArea(), event.GetX(), event.GetY());
    // Dragging with the button held moves the pressed state instead of the highlight, so a release
    // picks the cell now under the pointer, not the one first pressed.
    if (event.LeftIsDown()) {
        m_hover = {};
        m_pressed = hit;
    } else {
        m_hover = hit;
    }
    Refresh();
}

void GridPickerPopup::OnLeftDown(wxMouseEvent& event)
{
    const GridFocus hit = m_grid.PopupHit(LayoutArea(), event.GetX(), event.GetY());
    SetFocus();
    m_pressed = hit;
    if (hit.kind == GridFocus::Cell) {
        m_current = hit.cell;
        const RgbColour colour = m_grid.CellColour(hit.cell);
        // Built from m_title each time, so the colour text replaces the previous one.
        m_frame->SetTitle(m_title +
                          FormatResourceString(IDS_COLOUR_RGB, colour.red, colour.green, colour.blue));
    }
    Refresh();
    // The dialog opens on the press, which is why OnLeftUp has no case for this button.
    if (hit.kind == GridFocus::BottomButton)
        OpenColourDialog();
}

void GridPickerPopup::OnLeftUp(wxMouseEvent&)
{
    const GridFocus pressed = m_pressed;
    m_pressed = {};
    if (pressed.kind == GridFocus::TopButton)
        Close({ColourPick::Automatic, {}});
    else if (pressed.kind == GridFocus::Cell)
        Close({ColourPick::Colour, m_grid.CellColour(pressed.cell)});
}

void GridPickerPopup::OnKeyDown(wxKeyEvent& event)
{
    const int keyCode = event.GetKeyCode();
    if (const std::optional<GridKey> key = ToGridKey(keyCode)) {
        m_hover = m_grid.Move(m_hover, *key, HasTopButton());
        Refresh();
    } else if (keyCode == WXK_ESCAPE) {
        Close({});
    } else if (IsPickKey(keyCode)) {
        PickHover();
    } else {
        event.Skip();
    }
}

void GridPickerPopup::OnFrameActivate(wxActivateEvent& event)
{
    event.Skip();
    // Closing is deferred until the activation event has been handled. Should the popup close some
    // other way first, m_closed turns the late call into nothing.
    if (!event.GetActive() && m_armed && !m_dialogOpen)
        CallAfter([this] { Close({}); });
}
