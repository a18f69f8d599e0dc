#pragma once
// A small drop-down button showing a colour. A click, Enter or Space opens the
// colour grid popup below it; a picked colour becomes the swatch's colour and the
// parent hears EVT_COLOUR_SWATCH_CHANGED. An automatic swatch shows the automatic
// label instead of a colour. Drawn here rather than with the native colour picker,
// which has neither the grid popup nor the automatic choice.
#include <optional>

#include <wx/control.h>

#include "ui/toolkit/controls/GridPickerPopup.h"

wxDECLARE_EVENT(EVT_COLOUR_SWATCH_CHANGED, wxCommandEvent);

class ColourSwatchButton : public wxControl {
public:
    ColourSwatchButton(wxWindow* parent, wxWindowID id, const wxString& title = {},
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(64, 24));
    ~ColourSwatchButton() override;

    RgbColour Colour() const { return m_colour; }
    void SetColour(RgbColour colour);
    bool IsAutomatic() const { return m_automatic; }
    void SetAutomatic(bool automatic);
    // The colour as six hexadecimal digits; empty when automatic.
    wxString FormatColourText() const;
    void EnableSwatch(bool enable);
    // The caption of the popup's automatic button; empty for none.
    void SetAutomaticCaption(const wxString& caption) { m_automaticCaption = caption; }
    // The open popup, or null.
    GridPickerPopup* Popup() const { return m_popup; }

private:
    void OpenPopup(bool fromMouse);
    void OnPopupClosed(const ColourPick& pick);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    wxSize DoGetBestSize() const override { return wxSize(64, 24); }
    bool AcceptsFocus() const override { return true; }

    RgbColour m_colour;
    bool m_automatic = false;
    wxString m_prefix;
    wxString m_automaticCaption;
    GridPickerPopup* m_popup = nullptr;
};
