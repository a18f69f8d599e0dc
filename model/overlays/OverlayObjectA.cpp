/*
 * Hands host and owner to the base, leaving kind as KindOwned.
 */
#include "model/overlays/OverlayObjectA.h"

OverlayObjectA::OverlayObjectA(TimelineItems* host, int ownerItemId) : OverlayObject(host, ownerItemId)
{
}
