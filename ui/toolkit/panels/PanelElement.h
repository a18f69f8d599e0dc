#pragma once
// A windowless element of a PanelContainer: a rectangle of the container that draws
// itself, shows a cursor and a tool tip, lights up under the pointer, takes the
// keyboard focus and reports a click as a command of its id to its owner window.
#include <wx/cursor.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class PanelContainer;
class wxDC;
class wxWindow;

class PanelElement {
public:
    // owner receives the element's command (a menu command of commandId).
    PanelElement(PanelContainer& container, wxWindow* owner, int commandId);
    virtual ~PanelElement() = default;
    PanelElement(const PanelElement&) = delete;
    PanelElement& operator=(const PanelElement&) = delete;

    int GetCommandId() const { return m_commandId; }
    const wxRect& GetRect() const { return m_rect; }
    // Where the element is on the screen.
    wxRect GetScreenRect() const;
    void SetPosition(int x, int y, bool redraw);
    void SetSize(int width, int height, bool redraw);
    bool IsHot() const { return m_hot; }
    bool IsPressed() const { return m_pressed; }
    bool IsFocused() const;
    virtual bool IsEnabled() const { return m_enabled; }
    virtual void Enable(bool enable);
    // A hidden element is neither drawn nor hit, nor takes the focus; it keeps its state.
    bool IsShown() const { return m_shown; }
    void Show(bool show);
    // Shown and enabled: the pointer and the keys reach it.
    bool IsUsable() const { return m_shown && IsEnabled(); }
    // Repaints the element's rectangle.
    void Invalidate();

    virtual void Draw(wxDC& dc) = 0;
    // The tool tip's text; false for none.
    virtual bool GetToolTip(wxString*) const { return false; }
    virtual wxCursor GetCursor() const { return *wxSTANDARD_CURSOR; }
    // The pointer came in or went out.
    virtual void SetHot(bool hot);
    void SetPressed(bool pressed) { m_pressed = pressed; }
    // Sends the element's command to its owner.
    virtual void Click();

protected:
    // Changes the element's look after its state changed (a font, a colour).
    virtual void UpdateAppearance() {}
    PanelContainer& GetContainer() const { return m_container; }

private:
    PanelContainer& m_container;
    wxWindow* m_owner;
    int m_commandId;
    wxRect m_rect;
    bool m_hot = false;
    bool m_pressed = false;
    bool m_enabled = true;
    bool m_shown = true;
};
