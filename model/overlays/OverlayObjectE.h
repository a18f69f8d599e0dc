/*
 * Defines an overlay that differs from its base only in its type name and kind bits; Clone copies
 * the whole object through the copy constructor.
 */
#pragma once
// A drawn shape over the video.
#include "model/overlays/OverlayObject.h"

class OverlayObjectE : public OverlayObject {
public:
    static constexpr const char* TypeName = "shape";

    OverlayObjectE() : OverlayObjectE(nullptr, -1) {}
    OverlayObjectE(TimelineItems* host, int ownerItemId);

    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectE>(*this); }
    wxString GetTypeName() const override { return TypeName; }
};
