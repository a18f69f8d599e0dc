#pragma once
// An element with the look of a toolkit button: a borderless button fitted to its text
// (its text in the buttons' colour, grey when disabled, with the button's room above
// and below, the button frame drawn under the pointer and while pressed), or a button
// showing a picture, borderless or framed as a bordered button is in every state (its
// picture dimmed while disabled); a focus frame while focused. A text button's tool tip
// is the part of the text after the line feed, or the whole text without one. Many of
// these in one window cost a fraction of as many button windows.
#include <optional>

#include <wx/bitmap.h>

#include "ui/toolkit/panels/TextElement.h"

class FlatButtonElement : public TextElement {
public:
    // font: the container's font when empty; handCursor: the hand under the pointer.
    FlatButtonElement(PanelContainer& container, wxWindow* owner, int stringId, int commandId,
                      std::optional<wxFont> font, bool handCursor);
    // A button showing picture (none: the text given later with SetLabel), with the text
    // of tipId as its tool tip (0: none); framed: the button's frame in every state.
    FlatButtonElement(PanelContainer& container, wxWindow* owner, int tipId, int commandId, const wxBitmap& picture,
                      bool framed);

    void Draw(wxDC& dc) override;
    bool GetToolTip(wxString* text) const override;
    wxCursor GetCursor() const override;
    void SetHot(bool hot) override;
    // The size the element takes: its text and the padding.
    wxSize GetBestSize() const { return m_bestSize; }
    const wxBitmap& GetPicture() const { return m_picture; }
    // Shows text instead of what the element showed; the best size follows.
    void SetLabel(const wxString& text);
    // The text's colour while enabled, instead of the buttons' text colour.
    void SetInk(const wxColour& ink);

    // The room a borderless button fitted to its text leaves beside and above and
    // below its text, in all.
    static constexpr int kExtraWidth = 0, kExtraHeight = 7;

protected:
    void UpdateAppearance() override;
    wxFont GetTextFont() const override;

private:
    void FitToText();

    std::optional<wxFont> m_font;
    std::optional<wxColour> m_ink;
    bool m_handCursor = false;
    bool m_framed = false;
    bool m_textIsTip = true;
    wxBitmap m_picture;
    wxBitmap m_dimmedPicture; // made the first time it is drawn
    wxSize m_bestSize;
};
