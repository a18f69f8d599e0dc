#pragma once
// What each overlay object kind adds to the common fields when it is stored: a text
// object's text and font (a note's also its box and colours), a highlight's strength,
// a pointer's style, a slide object's size and keyframe list. Shared by object
// documents and project files.
class MarkupDocument;
class OverlayObject;

void WriteOverlayKindFields(const OverlayObject& object, MarkupDocument& document);
// Reads from the start of element; missing values keep the object's own.
void ReadOverlayKindFields(const MarkupDocument& element, OverlayObject& object);
