#pragma once
// Reading what only project files of earlier versions carry: their edit list, their
// object lists and the bindings that changed since. The current format never writes
// these sections.
#include "platform/base/HResult.h"

class MarkupDocument;
class ProductionSettings;
class TimelineModel;

// The sections of an older file, as the project reader found them (null when absent).
struct LegacyProjectSections {
    const MarkupDocument* segments = nullptr;
    const MarkupDocument* objects = nullptr;
    const MarkupDocument* legacyObjects = nullptr;
    const MarkupDocument* itemExtras = nullptr;
};

namespace LegacyProjectLoad {

// Fills model from the sections of a file of the given version, after its items were
// read. Only the edit list can fail the load.
HResult LoadSections(TimelineModel& model, const LegacyProjectSections& sections, float version);

} // namespace LegacyProjectLoad
