#pragma once
// Writes the item list and segment list sections of a project file from a model.
class MarkupDocument;
class MediaNameMap;
class TimelineModel;

class ItemListWriter {
public:
    // keepPaths writes each media path as it is; otherwise only the file name, made
    // distinct through names when one is given.
    static int SaveItemList(const TimelineModel& model, MarkupDocument& document, bool keepPaths, MediaNameMap* names);
    // Segments of the items of every stream but 3 and 11.
    static int SaveItemSegments(const TimelineModel& model, MarkupDocument& document);
};
