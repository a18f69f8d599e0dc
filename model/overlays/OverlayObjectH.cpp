/*
 * Overrides the note's defaults after its constructor has run.
 */
#include "model/overlays/OverlayObjectH.h"

OverlayObjectH::OverlayObjectH(TimelineItems* host, int ownerItemId) : OverlayObjectG(host, ownerItemId)
{
    fillColour = 0;
    centred = true;
    fontSizePixels = 36;
}
