/*
 * Stores and restores the values that belong to one concrete kind of overlay object, picked by
 * casting the object to its class. The writer adds them to the element the caller has open. The
 * reader runs its own cursor from the front of that element and asks for the values in the order
 * they were written, so a field added on one side needs its match at the same place on the other.
 * An object that fits none of the casts writes nothing and is left unchanged. Slide keyframes sit
 * deeper, in a list element, with their pictures left to the picture field functions.
 */
#include "document/sections/OverlayKindFields.h"

#include "document/markup/MarkupDocument.h"
#include "document/sections/OverlayPictureFields.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectF.h"
#include "model/overlays/OverlayObjectG.h"

namespace {

// These names are part of the stored form: under a changed name, a value in an existing file
// counts as missing and the object keeps what it had. TextValue serves both a text object and a
// keyframe, which cannot clash because a keyframe has an element of its own.
const wxString TextValue = wxT("text");
const wxString FontValue = wxT("font");
const wxString FontSizeValue = wxT("fontSize");
const wxString StrengthValue = wxT("strength");
const wxString StyleValue = wxT("style");
const wxString SizeValue = wxT("size");
const wxString KeyframeList = wxT("keyframes");
const wxString KeyframeElement = wxT("keyframe");
const wxString TimeValue = wxT("time");
const wxString TextColourValue = wxT("textColour");
const wxString FillColourValue = wxT("fillColour");
const wxString OpacityValue = wxT("opacity");
const wxString CentredValue = wxT("centred");

// A note's colours, after the text fields.
void WriteNoteFields(const OverlayObjectG& note, MarkupDocument& document)
{
    document.WriteValue(TextColourValue, MarkupValueType::Word, note.textColour);
    document.WriteValue(FillColourValue, MarkupValueType::Word, note.fillColour);
    document.WriteReal(OpacityValue, note.opacity);
    document.WriteValue(CentredValue, MarkupValueType::Int32, note.centred ? 1 : 0);
}

void ReadNoteFields(const MarkupDocument& element, OverlayObjectG& note, int& cursor)
{
    element.ReadValue(TextColourValue, note.textColour, cursor, MarkupValueType::Word);
    element.ReadValue(FillColourValue, note.fillColour, cursor, MarkupValueType::Word);
    element.ReadValueEx(OpacityValue, note.opacity, cursor);
    // The flag is stored as a number. Starting from the note's present setting keeps it when the
    // value is missing; any number other than 0 reads as true.
    int centred = note.centred ? 1 : 0;
    element.ReadValue(CentredValue, centred, cursor, MarkupValueType::Int32);
    note.centred = centred != 0;
}

} // namespace

void WriteOverlayKindFields(const OverlayObject& object, MarkupDocument& document)
{
    if (const auto* text = dynamic_cast<const OverlayObjectC*>(&object)) {
        document.WriteText(TextValue, text->text);
        document.WriteText(FontValue, text->fontFamily);
        document.WriteValue(FontSizeValue, MarkupValueType::Int32, text->fontSizePixels);
        // A note passes the text cast as well, so it is looked for in here: it gets the text
        // fields first and its colours after them.
        if (const auto* note = dynamic_cast<const OverlayObjectG*>(text))
            WriteNoteFields(*note, document);
    } else if (const auto* highlight = dynamic_cast<const OverlayObjectB*>(&object)) {
        document.WriteReal(StrengthValue, highlight->strength);
    } else if (const auto* pointer = dynamic_cast<const OverlayObjectF*>(&object)) {
        document.WriteValue(StyleValue, MarkupValueType::Word, pointer->style);
    } else if (const auto* slides = dynamic_cast<const OverlayObjectD*>(&object)) {
        document.WriteValue(SizeValue, MarkupValueType::Int32, slides->sizePercent);
        document.BeginElement(KeyframeList);
        for (const auto& keyframe : slides->Keyframes()) {
            document.BeginElement(KeyframeElement);
            document.WriteValue(TimeValue, MarkupValueType::Int64, keyframe->time);
            document.WriteText(TextValue, keyframe->text);
            if (keyframe->picture)
                WriteOverlayPictureFields(*keyframe->picture, document);
            document.EndElement(KeyframeElement);
        }
        document.EndElement(KeyframeList);
    }
}

void ReadOverlayKindFields(const MarkupDocument& element, OverlayObject& object)
{
    int cursor = 0;
    if (auto* text = dynamic_cast<OverlayObjectC*>(&object)) {
        element.ReadText(TextValue, text->text, cursor);
        element.ReadText(FontValue, text->fontFamily, cursor);
        element.ReadValue(FontSizeValue, text->fontSizePixels, cursor, MarkupValueType::Int32);
        if (auto* note = dynamic_cast<OverlayObjectG*>(text))
            ReadNoteFields(element, *note, cursor);
    } else if (auto* highlight = dynamic_cast<OverlayObjectB*>(&object)) {
        element.ReadValueEx(StrengthValue, highlight->strength, cursor);
    } else if (auto* pointer = dynamic_cast<OverlayObjectF*>(&object)) {
        element.ReadValue(StyleValue, pointer->style, cursor, MarkupValueType::Word);
    } else if (auto* slides = dynamic_cast<OverlayObjectD*>(&object)) {
        element.ReadValue(SizeValue, slides->sizePercent, cursor, MarkupValueType::Int32);
        MarkupDocument list, keyframe;
        // Without a list element the object's present keyframes stay as they are; an empty list
        // adds none.
        if (!element.FindChild(KeyframeList, list, cursor))
            return;
        int at = 0;
        // The position in the list is kept across rounds so that the search moves on to the next
        // keyframe, while the field cursor starts again at 0 because it counts inside one
        // keyframe.
        while (list.FindChild(KeyframeElement, keyframe, at)) {
            auto entry = std::make_unique<OverlayKeyframe>();
            int field = 0;
            keyframe.ReadValue64(TimeValue, entry->time, field);
            keyframe.ReadText(TextValue, entry->text, field);
            // A null result is normal here: it means a keyframe without a picture, or one whose
            // stored picture was refused.
            entry->picture = ReadOverlayPictureFields(keyframe, field);
            slides->AddKeyframe(std::move(entry));
        }
    }
}
