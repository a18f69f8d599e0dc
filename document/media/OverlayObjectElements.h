#pragma once
// Overlay objects in element-tree documents: one element per object, holding its type
// name, placement and times, and what its kind adds (a slide object's keyframe list).
// Object documents are outside input: file names in them are reduced to one plain
// name and looked up only in the given folders.
#include "model/overlays/OverlayObject.h"

#include <memory>
#include <vector>

#include <wx/string.h>

class MarkupDocument;

void WriteOverlayObject(const OverlayObject& object, MarkupDocument& document);

// Creates the objects the document describes, by their kinds' type names, with host;
// the key files they name are looked up in folders. Unknown kinds are passed over.
void CreateObjectsFromDocument(const MarkupDocument& document, const std::vector<wxString>& folders,
                               TimelineItems* host, std::vector<std::unique_ptr<OverlayObject>>& out);

// The last path component of name, or an empty text for names that are no plain
// file name ("", ".", "..").
wxString PlainFileName(const wxString& name);
