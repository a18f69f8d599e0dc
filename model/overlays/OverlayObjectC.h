/*
 * Adds a text and its font to the shared object properties, with a clone that keeps them.
 */
#pragma once
// A text shown over the video in a chosen font.
#include "model/overlays/OverlayObject.h"

class OverlayObjectC : public OverlayObject {
public:
    static constexpr const char* TypeName = "text";

    OverlayObjectC() : OverlayObjectC(nullptr, -1) {}
    OverlayObjectC(TimelineItems* host, int ownerItemId);

    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectC>(*this); }
    wxString GetTypeName() const override { return TypeName; }

    // CopyPropertiesFrom assigns the base part alone, so these three fields keep their values
    // there.
    wxString text;
    wxString fontFamily = wxT("Sans");
    int fontSizePixels = 24;
};
