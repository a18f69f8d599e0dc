#pragma once
// A highlighted area of the frame; its strength starts at full.
#include "model/overlays/OverlayObject.h"

class OverlayObjectB : public OverlayObject {
public:
    static constexpr const char* TypeName = "highlight";

    OverlayObjectB() : OverlayObjectB(nullptr, -1) {}
    OverlayObjectB(TimelineItems* host, int ownerItemId);

    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectB>(*this); }
    wxString GetTypeName() const override { return TypeName; }

    // The highlight's opacity is its strength.
    float GetOpacityFraction() const override { return strength; }
    void SetOpacityFraction(float fraction) override { strength = fraction; }
    float strength = 1.0f;
};
