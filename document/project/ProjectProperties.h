#pragma once
// The production information texts a project keeps: the entries of the output
// group's property list whose property stays with the project. Entries read from a
// file carry flag 0 and make way for the next file's; entries with a non-zero flag are
// the program's own and stay.
#include "document/settings/PropertyValueList.h"

#include <vector>

class MarkupDocument;
class OutputFormatRecord;

namespace ProjectProperties {

// One element with the persisted entries (key and text), in list order.
void Write(const PropertyValueList& list, MarkupDocument& out);
// The entries of an element as the file has them.
std::vector<PropertyValue> Read(const MarkupDocument& element);
// Drops the entries a previous file brought (the first entry always stays), takes the
// read ones, and stores the project date: the stored one when it reads as a date,
// otherwise today, in the date format of the project.
void Apply(OutputFormatRecord& format, const std::vector<PropertyValue>& read);

} // namespace ProjectProperties
