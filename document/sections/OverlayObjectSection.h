#pragma once
// The overlay objects of the project file: one element per object, holding the kind's
// name from the renderer's table, the common fields and what the kind adds.
// Objects read back keep their ids unless an id is negative or repeated, in which case
// the object gets a fresh one; an object of a kind the renderer does not know is
// passed over.
#include "platform/base/HResult.h"

class MarkupDocument;
class TimelineModel;

class OverlayObjectSection {
public:
    static void Save(const TimelineModel& model, MarkupDocument& out);
    // Replaces the model's objects; S_FALSE (nothing read) for a model without renderer.
    static HResult Load(TimelineModel& model, const MarkupDocument& section);
};
