#pragma once
// Reads the per-edit section of project files older than the item-list format into
// the items' segments, media ranges and speeds.
#include "platform/base/HResult.h"

class MarkupDocument;
class TimelineModel;

class LegacyItemEditReader {
public:
    // E_FAIL when an edit lacks one of its leading values.
    static HResult LoadLegacyItemEdits(TimelineModel& model, const MarkupDocument& section, float version);
};
