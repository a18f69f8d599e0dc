/*
 * Copies timeline items and answers questions about their segments. The copy constructor goes
 * through the assignment operator, which lists the fields by hand, so a field left out of that
 * list is not carried over to a copy. Segments are cloned one by one, which gives the copy its own
 * list to extend or clear.
 */
#include "model/TimelineItem.h"
#include "model/TimeValues.h"

wxString DefaultItemDisplayName()
{
    return wxT("Clip");
}

TimelineItem::TimelineItem() : displayName(DefaultItemDisplayName()) {}

TimelineItem::~TimelineItem() = default;

TimelineItem::TimelineItem(const TimelineItem& source)
{
    *this = source;
}

TimelineItem& TimelineItem::operator=(const TimelineItem& source)
{
    // Without this test, assigning an item to itself would clear its segments before they could be
    // cloned.
    if (this == &source)
        return *this;
    ClearSegments();
    reference = source.reference;
    stream = source.stream;
    width = source.width;
    height = source.height;
    mediaKind = source.mediaKind;
    frameRate = source.frameRate;
    start = source.start;
    end = source.end;
    mediaIn = source.mediaIn;
    mediaOut = source.mediaOut;
    outerIn = source.outerIn;
    outerOut = source.outerOut;
    mediaDuration = source.mediaDuration;
    outerInOffset = source.outerInOffset;
    outerOutOffset = source.outerOutOffset;
    optionalStart = source.optionalStart;
    optionalEnd = source.optionalEnd;
    media = source.media;
    speed = source.speed;
    path = source.path;
    alternativePath = source.alternativePath;
    audioFormat = source.audioFormat;
    displayName = source.displayName;
    nameWord = source.nameWord;
    transitionType = source.transitionType;
    lane = source.lane;
    flags = source.flags;
    hasAudio = source.hasAudio;
    segments.reserve(source.segments.size());
    for (const auto& segment : source.segments)
        segments.push_back(segment->Clone());
    return *this;
}

void TimelineItem::ClearSegments()
{
    segments.clear();
}

bool TimelineItem::HasMediaSegmentOrAudio() const
{
    for (const auto& segment : segments)
        if (segment->type == SegmentMedia)
            return true;
    return hasAudio != 0;
}

int64_t TimelineItem::CutLength() const
{
    // Cut lengths are added up one by one, so a stretch that two cuts cover counts twice. An item
    // without cuts gives 0.
    int64_t total = 0;
    for (const auto& segment : segments)
        if (segment->type == SegmentCut)
            total = AddSaturated(total, segment->Length());
    return total;
}
