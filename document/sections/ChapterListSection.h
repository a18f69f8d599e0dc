#pragma once
// The chapter list of a project file: title, target file title, time and value of each
// entry, in list order. Missing values read as empty or 0.
#include <vector>

#include "model/markers/ChapterEntry.h"

class MarkupDocument;

namespace ChapterListSection {

void Save(MarkupDocument& out, const std::vector<ChapterEntry>& chapters);
std::vector<ChapterEntry> Read(const MarkupDocument& element);

} // namespace ChapterListSection
