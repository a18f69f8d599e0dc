#pragma once
// A text element with the look of a borderless toolkit button fitted to its text: its
// text in the buttons' colour (grey when disabled) with the button's room above and
// below, the button
// frame drawn under the pointer and while pressed, a focus frame while focused. Its tool
// tip is the part of the text after the line feed, or the whole text without one. Many
// of these in one window cost a fraction of as many button windows.
#include <optional>

#include "ui/panes/TextElement.h"

class FlatButtonElement : public TextElement {
public:
    // font: the container's font when empty; handCursor: the hand under the pointer.
    FlatButtonElement(PanelContainer& container, wxWindow* owner, int stringId, int commandId,
                      std::optional<wxFont> font, bool handCursor);

    void Draw(wxDC& dc) override;
    bool GetToolTip(wxString* text) const override;
    wxCursor GetCursor() const override;
    void SetHot(bool hot) override;
    // The size the element takes: its text and the padding.
    wxSize GetBestSize() const { return m_bestSize; }

    // The room a borderless button fitted to its text leaves beside and above and
    // below its text, in all.
    static constexpr int kExtraWidth = 0, kExtraHeight = 7;

protected:
    void UpdateAppearance() override;
    wxFont GetTextFont() const override;

private:
    std::optional<wxFont> m_font;
    bool m_handCursor;
    wxSize m_bestSize;
};
