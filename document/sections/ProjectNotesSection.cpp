/*
 * Turns the project's notes into child elements of one list element and back. Save and Read each
 * hand ListSection a lambda that deals with a single note. Both lambdas name the four values in
 * the same order, so a new value belongs at the same place in each.
 */
#include "document/sections/ProjectNotesSection.h"

#include "document/sections/ListSection.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectFormat.h"

using namespace ProjectFormat;

namespace ProjectNotesSection {

void Save(MarkupDocument& out, const std::vector<SortedListEntry>& notes)
{
    out.BeginElement(NoteListElement);
    ListSection::WriteElements(out, NoteElement, notes, [](MarkupDocument& out, const SortedListEntry& note) {
        out.WriteText(NoteNameValue, note.firstText);
        out.WriteText(NoteTextValue, note.secondText);
        out.WriteValue(NoteCreatedValue, MarkupValueType::Int64, note.created);
        out.WriteValue(NoteChangedValue, MarkupValueType::Int64, note.changed);
    });
    out.EndElement(NoteListElement);
}

std::vector<SortedListEntry> Read(const MarkupDocument& element)
{
    std::vector<SortedListEntry> notes;
    ListSection::ReadElements(element, NoteElement, [&](const MarkupDocument& entry, int& at) {
        // Made anew for each element, so a value that is missing keeps its initial state and does
        // not take over the previous note's.
        SortedListEntry note;
        entry.ReadText(NoteNameValue, note.firstText, at);
        entry.ReadText(NoteTextValue, note.secondText, at);
        entry.ReadValue64(NoteCreatedValue, note.created, at);
        entry.ReadValue64(NoteChangedValue, note.changed, at);
        notes.push_back(note);
    });
    return notes;
}

} // namespace ProjectNotesSection
