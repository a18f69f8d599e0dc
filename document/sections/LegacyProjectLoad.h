#pragma once
// Reading what only project files of earlier versions carry: their edit list, their
// object lists and the bindings that changed since. The current format never writes
// these sections.
#include "platform/base/HResult.h"

class MarkupDocument;
class TimelineModel;

// The sections of the file, as the project reader found them (null when absent).
struct LegacyProjectSections {
    const MarkupDocument* segments = nullptr;
    // The object section: read here only for files older than the item-list format.
    const MarkupDocument* objects = nullptr;
    const MarkupDocument* legacyObjects = nullptr;
    const MarkupDocument* itemExtras = nullptr;
};

namespace LegacyProjectLoad {

// Fills model from the sections of a file of the given version, after its items, and
// for current files its segments and objects, were read. Only the edit list of a file
// older than the item-list format can fail the load.
HResult LoadSections(TimelineModel& model, const LegacyProjectSections& sections, float version);

// Files below the object-item version name each object item's object by its position
// in the object list: the items are bound to the objects' ids, items without an object
// removed, and main-video items whose length no longer matches their media take their
// source times as they are.
void RebindObjectItems(TimelineModel& model);
// Region keyframes of older files hold timeline times: each moves onto the clip it
// starts in, into that clip's media time; one inside no clip stays as it is.
void ReanchorZoomKeyframes(TimelineModel& model);

} // namespace LegacyProjectLoad
