/*
 * Adds the shape bit to the kind the base constructor set.
 */
#include "model/overlays/OverlayObjectF.h"

OverlayObjectF::OverlayObjectF(TimelineItems* host, int ownerItemId) : OverlayObject(host, ownerItemId)
{
    kind |= KindShape;
}
