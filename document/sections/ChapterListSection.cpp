// The project's chapter list: one element per entry, in list order.
#include "document/sections/ChapterListSection.h"

#include "document/sections/ListSection.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectFormat.h"

using namespace ProjectFormat;

namespace ChapterListSection {

// Writes the list element even when there are no chapters, so an empty list is stored as an empty
// element.
void Save(MarkupDocument& out, const std::vector<ChapterEntry>& chapters)
{
    out.BeginElement(ChapterListElement);
    ListSection::WriteElements(out, ChapterElement, chapters, [](MarkupDocument& out, const ChapterEntry& chapter) {
        // Read takes the values in this same order through one cursor, so a value added or moved
        // here has to be added or moved there too.
        out.WriteText(ChapterTitleValue, chapter.title);
        out.WriteText(ChapterTargetValue, chapter.target);
        out.WriteValue(ChapterTimeValue, MarkupValueType::Int64, chapter.time);
        out.WriteValue(ChapterValue, MarkupValueType::Int64, chapter.value);
    });
    out.EndElement(ChapterListElement);
}

std::vector<ChapterEntry> Read(const MarkupDocument& element)
{
    std::vector<ChapterEntry> chapters;
    // The cursor at belongs to the entry being read, and the four reads below share it. A fresh
    // ChapterEntry per entry keeps values of the previous chapter out of this one.
    ListSection::ReadElements(element, ChapterElement, [&](const MarkupDocument& entry, int& at) {
        ChapterEntry chapter;
        entry.ReadText(ChapterTitleValue, chapter.title, at);
        entry.ReadText(ChapterTargetValue, chapter.target, at);
        entry.ReadValue64(ChapterTimeValue, chapter.time, at);
        entry.ReadValue64(ChapterValue, chapter.value, at);
        chapters.push_back(chapter);
    });
    return chapters;
}

} // namespace ChapterListSection
