#pragma once
// A link text in a font of its own (the command links' large header links): bold
// and 10 point unless another font is given, underlined while hot and enabled.
#include "ui/panes/ColouredTextElement.h"

class FontTextElement : public ColouredTextElement {
public:
    FontTextElement(PanelContainer& container, wxWindow* owner, int x, int y, int stringId, int commandId,
                    const wxFont* font = nullptr);

protected:
    wxFont GetTextFont() const override;

private:
    wxFont m_font;
};
