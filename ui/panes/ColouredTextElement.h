#pragma once
// A text element that is a link: blue while enabled and grey when not, underlined
// while the pointer is over it (enabled only), with the hand cursor while enabled.
#include "ui/toolkit/panels/TextElement.h"

class ColouredTextElement : public TextElement {
public:
    ColouredTextElement(PanelContainer& container, wxWindow* owner, int x, int y, int stringId, int commandId);

    void SetHot(bool hot) override;
    wxCursor GetCursor() const override;
    bool IsUnderlined() const { return IsHot() && IsEnabled(); }

protected:
    void UpdateAppearance() override;
    wxFont GetTextFont() const override;
};
