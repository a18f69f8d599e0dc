#pragma once
// A note: a text on a filled box at its placement. Notes are made without an owner
// item and keep plain timeline times.
#include "model/overlays/OverlayObjectC.h"

#include <cstdint>

class OverlayObjectG : public OverlayObjectC {
public:
    static constexpr const char* TypeName = "note";

    OverlayObjectG() : OverlayObjectG(nullptr, -1) {}
    OverlayObjectG(TimelineItems* host, int ownerItemId);

    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectG>(*this); }
    wxString GetTypeName() const override { return TypeName; }

    // The colour as shown: its alpha scaled by the note's opacity (0 invisible to 1).
    uint32_t ShownColour(uint32_t argb) const;
    uint32_t textColour = 0xFFFFFFFF;  // ARGB
    uint32_t fillColour = 0xC0202020;  // ARGB; alpha 0 leaves the box unfilled
    bool centred = false;              // the text centred in the box, else from its left
};
