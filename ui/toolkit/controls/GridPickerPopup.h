#pragma once
// The colour picker's popup: a borderless window below the swatch with a grid of
// colour cells, an optional automatic button above the grid and a button below it
// that opens the platform's colour dialog. It closes when a colour is picked, on Esc
// or, when armed, on losing the focus, and then hands its result to its owner.
#include <functional>

#include <wx/frame.h>

#include "ui/toolkit/core/ColourGrid.h"

struct ColourPick {
    enum Kind { Cancelled, Colour, Automatic };
    Kind kind = Cancelled;
    RgbColour colour;
};

class GridPickerPopup : public wxWindow {
public:
    using ClosedHandler = std::function<void(const ColourPick&)>;

    static constexpr int PopupWidth = 200;
    static constexpr int PopupHeight = 150;

    // Opens the popup at screenPoint (its top-left corner). An empty automatic caption
    // leaves out the automatic button.
    static GridPickerPopup* Open(wxWindow* owner, const wxPoint& screenPoint, const wxString& title,
                                 const wxString& automaticCaption, ClosedHandler onClosed);

    // Shows colour's cell as current (none when no cell has it).
    void SetColour(RgbColour colour);
    void ShowAutomaticPressed();
    // Armed popups close when they lose the focus.
    void Arm() { m_armed = true; }
    void Close(ColourPick result);
    // Closes without telling the owner (the owner is going away).
    void Dismiss()
    {
        m_onClosed = nullptr;
        Close({});
    }

    const ColourGrid& Grid() const { return m_grid; }
    GridFocus Hover() const { return m_hover; }
    int CurrentCell() const { return m_current; }

private:
    GridPickerPopup(wxFrame* frame, const wxString& automaticCaption, ClosedHandler onClosed);

    bool HasTopButton() const { return !m_automaticCaption.empty(); }
    PixelRect LayoutArea() const;
    void Relayout();
    void PickHover();
    void OpenColourDialog();

    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFrameActivate(wxActivateEvent& event);

    wxFrame* m_frame;
    wxString m_title;
    wxString m_automaticCaption;
    ClosedHandler m_onClosed;
    ColourGrid m_grid;
    RgbColour m_selected;
    int m_current = -1;
    GridFocus m_hover;
    GridFocus m_pressed;
    bool m_armed = false;
    bool m_dialogOpen = false;
    bool m_closed = false;
};
