#pragma once
// The element names under which overlay objects are stored, one row per object kind,
// read in both directions: every kind that is written under a name is made again from
// that name.
#include <memory>

#include <wx/string.h>

#include "model/overlays/OverlayObject.h"

class TimelineItems;

namespace OverlayKindNames {

// The element name of the object's kind; false for a kind without a row (the caller
// names it then).
bool NameOf(const OverlayObject& object, wxString* name);
// A new object of the kind stored under the name, with its host and owner; null for
// a name without a row.
std::unique_ptr<OverlayObject> Create(const wxString& name, TimelineItems* host, int ownerItemId);

} // namespace OverlayKindNames
