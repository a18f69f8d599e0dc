/*
 * Writes an overlay object as one element of named values and builds objects back from such
 * elements. The values common to all kinds come first in a fixed order, followed by what
 * OverlayKindFields adds. Reading goes through the common values in that same order with one
 * cursor, so both sides must change together. Key files are stored without their folder and
 * searched for again on reading.
 */
#include "document/media/OverlayObjectElements.h"

#include "document/markup/MarkupDocument.h"
#include "document/sections/OverlayKindFields.h"
#include "document/media/OverlayObjectFactory.h"
#include "platform/files/PathHelpers.h"

namespace {

// These names are stored in documents; after a change here, values written under the old name are
// no longer found.
const wxString ObjectElement = wxT("object");
const wxString TypeValue = wxT("type");
const wxString NameValue = wxT("name");
const wxString LaneValue = wxT("lane");
const wxString KindValue = wxT("kind");
const wxString StartValue = wxT("start");
const wxString EndValue = wxT("end");
const wxString LeadInValue = wxT("leadIn");
const wxString TailValue = wxT("tail");
const wxString KeyValue = wxT("key");

// The key file's path in the first folder that has it; the plain name when none does.
wxString FindKeyFile(const wxString& stored, const std::vector<wxString>& folders)
{
    // The folder part is dropped before a folder is put in front, so a stored "../x/a.png" can
    // only lead to a.png directly inside one of the folders.
    const wxString name = PlainFileName(stored);
    if (name.empty())
        return wxString();
    for (const wxString& folder : folders) {
        const wxString candidate = WithTrailingSeparator(folder) + name;
        if (FileExists(candidate))
            return candidate;
    }
    return name;
}

} // namespace

wxString PlainFileName(const wxString& name)
{
    wxString plain = name;
    // Both separators count on every platform, so "a/b\c.png" gives "c.png". A name that ends in a
    // separator gives an empty text.
    const size_t separator = plain.find_last_of(wxT("/\\"));
    if (separator != wxString::npos)
        plain = plain.Mid(separator + 1);
    // Tested after the cut, so that "dir/.." is caught as well as a bare "..".
    if (plain == wxT(".") || plain == wxT(".."))
        return wxString();
    return plain;
}

void WriteOverlayObject(const OverlayObject& object, MarkupDocument& document)
{
    document.BeginElement(ObjectElement);
    document.WriteText(TypeValue, object.GetTypeName());
    document.WriteText(NameValue, object.name);
    document.WriteValue(LaneValue, MarkupValueType::Int32, object.lane);
    // Stored as an unsigned word and cast back to int on reading, which keeps the bit pattern.
    document.WriteValue(KindValue, MarkupValueType::Word, static_cast<uint32_t>(object.kind));
    document.WriteValue(StartValue, MarkupValueType::Int64, object.coreStart);
    document.WriteValue(EndValue, MarkupValueType::Int64, object.coreEnd);
    document.WriteValue(LeadInValue, MarkupValueType::Int64, object.leadIn);
    document.WriteValue(TailValue, MarkupValueType::Int64, object.tailLength);
    document.WriteText(KeyValue, PlainFileName(object.key));
    WriteOverlayKindFields(object, document);
    document.EndElement(ObjectElement);
}

void CreateObjectsFromDocument(const MarkupDocument& document, const std::vector<wxString>& folders,
                               TimelineItems* host, std::vector<std::unique_ptr<OverlayObject>>& out)
{
    MarkupDocument element;
    int cursor = 0;
    while (document.FindChild(ObjectElement, element, cursor)) {
        int at = 0;
        wxString type;
        element.ReadText(TypeValue, type, at);
        // The type has to be read before anything else, as it decides which class is created to
        // receive the other values.
        std::unique_ptr<OverlayObject> object = CreateOverlayObject(type, host, -1);
        if (!object)
            continue;
        // Back to the element's start; from here one position runs through the values in the order
        // WriteOverlayObject gave them.
        at = 0;
        element.ReadText(NameValue, object->name, at);
        element.ReadValue(LaneValue, object->lane, at, MarkupValueType::Int32);
        // Starts from the kind the new object already has, so a missing value leaves that one in
        // place.
        uint32_t kind = static_cast<uint32_t>(object->kind);
        element.ReadValue(KindValue, kind, at, MarkupValueType::Word);
        object->kind = static_cast<int>(kind);
        element.ReadValue64(StartValue, object->coreStart, at);
        element.ReadValue64(EndValue, object->coreEnd, at);
        element.ReadValue64(LeadInValue, object->leadIn, at);
        element.ReadValue64(TailValue, object->tailLength, at);
        wxString key;
        element.ReadText(KeyValue, key, at);
        // A missing key leaves the text empty, and FindKeyFile then answers an empty text without
        // searching.
        object->key = FindKeyFile(key, folders);
        // Comes last, so the kind's own fields are read into an object whose common values are
        // already set.
        ReadOverlayKindFields(element, *object);
        out.push_back(std::move(object));
    }
}
