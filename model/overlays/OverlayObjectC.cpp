/*
 * Hands host and owner to the base; the text starts empty.
 */
#include "model/overlays/OverlayObjectC.h"

OverlayObjectC::OverlayObjectC(TimelineItems* host, int ownerItemId) : OverlayObject(host, ownerItemId)
{
}
