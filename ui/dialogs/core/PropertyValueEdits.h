#pragma once
// How the production information pages read and write the property values of a
// settings record: a value shows its entry's text; a text typed for a property
// replaces its entry's text or joins the list at its end, and an empty text leaves the
// list as it was.
#include <wx/string.h>

#include "document/settings/PropertyDefinitions.h"
#include "document/settings/PropertyValueList.h"

namespace PropertyValueEdits {

// The longest text a page takes for one property.
inline constexpr size_t kLongestText = 260;

// The text of the first entry of key; empty when the list has none.
wxString Shown(const PropertyValueList& list, int key);
// Takes text (cut to the longest text) for the property of definition.
void Store(PropertyValueList& list, const PropertyDefinition& definition, const wxString& text);
// The definition whose dialog control is controlId; null when there is none.
const PropertyDefinition* DefinitionOfControl(int controlId);

} // namespace PropertyValueEdits
