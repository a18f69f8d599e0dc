#pragma once
// A pointer shape drawn over the video, in the pointer style the kind starts with.
#include "model/overlays/OverlayObject.h"

class OverlayObjectF : public OverlayObject {
public:
    static constexpr const char* TypeName = "pointer";

    OverlayObjectF() : OverlayObjectF(nullptr, -1) {}
    OverlayObjectF(TimelineItems* host, int ownerItemId);

    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectF>(*this); }
    wxString GetTypeName() const override { return TypeName; }

    static constexpr uint32_t DefaultStyle = 1;
    uint32_t style = DefaultStyle;
};
