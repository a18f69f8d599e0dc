#pragma once
// A panel element that shows a line of text, drawn in its colour and font, framed
// while it has the keyboard focus. A text of the table with a line feed before its end
// shows the part before it and has the part after it as its tool tip.
#include <wx/colour.h>

#include "ui/toolkit/panels/PanelElement.h"

class TextElement : public PanelElement {
public:
    TextElement(PanelContainer& container, wxWindow* owner, int x, int y, int stringId, int commandId);

    const wxString& GetText() const { return m_text; }
    const wxString& GetToolTipText() const { return m_toolTipText; }
    const wxColour& GetTextColour() const { return m_textColour; }

    void Draw(wxDC& dc) override;
    bool GetToolTip(wxString* text) const override;

protected:
    void SetTextColour(const wxColour& colour) { m_textColour = colour; }
    void SetText(const wxString& text) { m_text = text; }
    void SetToolTipText(const wxString& text) { m_toolTipText = text; }
    // The font the text is drawn and measured in.
    virtual wxFont GetTextFont() const;
    // Sizes the element to its text.
    void Measure();

private:
    wxString m_text;
    wxString m_toolTipText;
    wxColour m_textColour;
};
