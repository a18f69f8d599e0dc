/*
 * Adds the highlight bit to the owned bit: 0x1 becomes 0x5.
 */
#include "model/overlays/OverlayObjectB.h"

OverlayObjectB::OverlayObjectB(TimelineItems* host, int ownerItemId) : OverlayObject(host, ownerItemId)
{
    kind |= KindHighlight;
}
