/*
 * Parses a file and takes the key and name from its record element. Each value is looked up from
 * the start, so their order does not matter, and the caller's record changes only on success.
 */
#include "document/assets/ObjectRecordFile.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"

bool ReadObjectRecordFile(const wxString& path, OverlayObjectRecord* record, int /*flag*/)
{
    wxString text;
    if (!ReadFileText(path, text))
        return false;
    const MarkupDocument document = MarkupDocument::FromText(text);
    MarkupDocument element;
    int cursor = 0;
    if (!document.IsWellFormed() || !document.FindChild(objectrecordfile::Record, element, cursor))
        return false;
    OverlayObjectRecord read;
    int at = 0;
    element.ReadText(objectrecordfile::Key, read.key, at);
    at = 0;
    element.ReadText(objectrecordfile::Name, read.displayName, at);
    if (record)
        *record = read;
    return true;
}
