/*
 * Adapts the base object for notes and fades their colours by opacity.
 */
#include "model/overlays/OverlayObjectG.h"

#include <algorithm>
#include <cmath>

OverlayObjectG::OverlayObjectG(TimelineItems* host, int ownerItemId) : OverlayObjectC(host, ownerItemId)
{
    kind &= ~KindOwned; // no stream-4 item stands for a note
}

uint32_t OverlayObjectG::ShownColour(uint32_t argb) const
{
    // A non-finite opacity counts as opaque; 0.5 turns 0xC0202020 into 0x60202020.
    const float factor = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 1.0f;
    const auto alpha = static_cast<uint32_t>(std::lround(static_cast<float>(argb >> 24) * factor));
    return (alpha << 24) | (argb & 0x00FFFFFFu);
}
