#pragma once
// A title: a note whose text is centred on a box that is left unfilled unless a fill
// colour is given.
#include "model/overlays/OverlayObjectG.h"

class OverlayObjectH : public OverlayObjectG {
public:
    static constexpr const char* TypeName = "title";

    OverlayObjectH() : OverlayObjectH(nullptr, -1) {}
    OverlayObjectH(TimelineItems* host, int ownerItemId);

    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectH>(*this); }
    wxString GetTypeName() const override { return TypeName; }
};
