/*
 * Builds the shape overlay, adding its kind bit to the base's.
 */
#include "model/overlays/OverlayObjectE.h"

OverlayObjectE::OverlayObjectE(TimelineItems* host, int ownerItemId) : OverlayObject(host, ownerItemId)
{
    kind |= KindShape;
}
