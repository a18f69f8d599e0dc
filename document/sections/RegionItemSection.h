#pragma once
// The project's region items as a section of the project file, one element per item
// by ascending id. Written only when the project has region items, so that other
// projects' files stay as they were. A value that is missing or out of its range
// refuses the whole file with a message naming the item and the value.
class MarkupDocument;
class TimelineModel;
class wxString;

namespace RegionItemSection {

void Save(const TimelineModel& model, MarkupDocument& out);
// Replaces the model's region items by the section's; false with *error set when an
// item is damaged (the model then keeps none of them).
bool Load(TimelineModel& model, const MarkupDocument& section, wxString* error);

} // namespace RegionItemSection
