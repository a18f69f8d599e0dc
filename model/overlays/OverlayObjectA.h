/*
 * Gives the shared object a type name and a clone of its own, adding no data.
 */
#pragma once
// A picture shown over the video.
#include "model/overlays/OverlayObject.h"

class OverlayObjectA : public OverlayObject {
public:
    static constexpr const char* TypeName = "picture";

    OverlayObjectA() : OverlayObjectA(nullptr, -1) {}
    OverlayObjectA(TimelineItems* host, int ownerItemId);

    // Without this override a clone would be a plain OverlayObject with another type name.
    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectA>(*this); }
    wxString GetTypeName() const override { return TypeName; }
};
