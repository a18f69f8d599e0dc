#pragma once
// Where overlay objects draw themselves: the render engine gives each frame one, so
// the objects stay free of any drawing library.
#include "model/overlays/OverlayPicture.h"

#include <wx/string.h>

struct CanvasRect {
    int left = 0, top = 0, width = 0, height = 0;
};

class ObjectCanvas {
public:
    virtual ~ObjectCanvas() = default;
    virtual void DrawPicture(const OverlayPicture& picture, const CanvasRect& placement) = 0;
    virtual void DrawText(const wxString& text, const CanvasRect& area, const wxString& fontFamily,
                          int sizePixels) = 0;
};
