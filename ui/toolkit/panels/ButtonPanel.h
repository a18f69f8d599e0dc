#pragma once
// The header strip across the top of every pane: a title bar in the highlight
// colour, an optional description line and up to four command buttons (a single
// button, a pair, and a hinted button at the left). The parts are drawn by the strip
// itself, not child windows; a click sends a wxEVT_BUTTON with the button's command
// id to the strip's parent. Parts are placed by HeaderStripLayout.
#include <array>
#include <optional>

#include <wx/window.h>

#include "ui/toolkit/core/HeaderStripLayout.h"

class ButtonPanel : public wxWindow {
public:
    enum Slot { PairMain, PairOther, Single, Hinted, kSlotCount };
    // Command ids of the buttons.
    static constexpr int kCommandMain = 494;
    static constexpr int kCommandOther = 1073;
    static constexpr int kCommandHinted = 1074;

    explicit ButtonPanel(wxWindow* parent);

    void CreateTitle() { m_hasTitle = true; }
    void SetTitle(int stringId);
    void SetTitleText(const wxString& text);
    void SetDescription(const wxString& text);
    void SetMinWidth(int width);
    void AddSingleButton();
    void AddButtonPair();
    void AddHintedButton();

    int GetPreferredHeight() const { return Measure().PreferredHeight(); }
    // Focuses the first button that exists: pair main, single, hinted backwards
    // (Shift+Tab); hinted, pair other, single otherwise. False without a button.
    bool FocusEntryButton(bool backwards);
    // The screen rectangle of a button, empty when it does not exist.
    wxRect GetButtonScreenRect(Slot slot) const;
    const wxString& GetHintText() const { return m_hintText; }
    bool HasButton(Slot slot) const { return m_buttons[slot].has_value(); }

private:
    struct Button {
        wxString caption;
        int commandId = 0;
    };

    HeaderStripLayout Measure() const;
    std::optional<PixelRect> RectOf(const HeaderStripLayout::Placement& placed, Slot slot) const;
    std::optional<Slot> SlotAt(const wxPoint& point) const;
    void AddButton(Slot slot, int captionId, int commandId);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void Click(Slot slot);

    bool m_hasTitle = false;
    wxString m_title;
    wxString m_description;
    wxString m_hintText;
    int m_layoutWidth = 0;
    std::array<std::optional<Button>, kSlotCount> m_buttons;
    std::optional<Slot> m_hovered, m_pressed, m_focused;
};
