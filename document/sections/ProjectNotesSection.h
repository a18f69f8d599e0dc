#pragma once
// The project's notes (a name, a text and when each was made and last changed) as a
// section of the project file, one element per note in list order. Written only when
// the project has notes, so that other projects' files stay as they were.
#include <vector>

#include "ui/toolkit/core/SortedListEntry.h"

class MarkupDocument;

namespace ProjectNotesSection {

void Save(MarkupDocument& out, const std::vector<SortedListEntry>& notes);
std::vector<SortedListEntry> Read(const MarkupDocument& element);

} // namespace ProjectNotesSection
