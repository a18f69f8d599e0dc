#pragma once
// The model's record lists in the project file: region keyframes, markers and
// annotation elements, each list in an element of its own. The lists live in the
// renderer; a model without one writes empty lists and reads nothing. Ids read back
// that are negative or repeated get a fresh id, so no record hides another.
#include "platform/base/HResult.h"

class AnnotationElement;
class MarkupDocument;
class TimelineModel;

class ModelListSections {
public:
    static void SaveZoomKeyframes(const TimelineModel& model, MarkupDocument& out);
    static HResult LoadZoomKeyframes(TimelineModel& model, const MarkupDocument& section);
    static void SaveMarkers(const TimelineModel& model, MarkupDocument& out);
    static HResult LoadMarkers(TimelineModel& model, const MarkupDocument& section);
    static void SaveAnnotationElements(const TimelineModel& model, MarkupDocument& out);
    static HResult LoadAnnotationElements(TimelineModel& model, const MarkupDocument& section);
    // The values of one annotation element, inside an element the caller opened, and
    // back; reading leaves what is missing as it was.
    static void WriteAnnotationValues(MarkupDocument& out, const AnnotationElement& element);
    static void ReadAnnotationValues(const MarkupDocument& stored, int& cursor, AnnotationElement& element);
};
