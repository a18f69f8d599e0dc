#pragma once
// Makes an overlay object of a kind from the kind's type name, as stored documents
// name it; null for a name no kind has.
#include "model/overlays/OverlayObject.h"

std::unique_ptr<OverlayObject> CreateOverlayObject(const wxString& typeName, TimelineItems* host, int ownerItemId);
