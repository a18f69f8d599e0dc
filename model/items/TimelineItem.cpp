/*
 * Copies, compares and sums up timeline items. The copy constructor goes through operator=, which
 * shares the media object but clones the segments, so a copy's segments can change without
 * touching the source. MatchesIgnoringMedia checks the same fields except media, and
 * ItemSnapshot::Take uses it to decide whether an earlier record still stands for an item.
 */
#include "model/items/TimelineItem.h"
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

// A field added to the class must be added here and in MatchesIgnoringMedia: left out here, copies
// lose it; left out there, a snapshot goes on sharing a record with the old value.
TimelineItem& TimelineItem::operator=(const TimelineItem& source)
{
    // Without this check, ClearSegments would empty the source's segments before they are cloned.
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

bool TimelineItem::MatchesIgnoringMedia(const TimelineItem& other) const
{
    // The fields operator= copies, in the same order.
    const bool fieldsMatch =
        reference == other.reference && stream == other.stream && width == other.width && height == other.height &&
        mediaKind == other.mediaKind && frameRate == other.frameRate && start == other.start && end == other.end &&
        mediaIn == other.mediaIn && mediaOut == other.mediaOut && outerIn == other.outerIn &&
        outerOut == other.outerOut && mediaDuration == other.mediaDuration && outerInOffset == other.outerInOffset &&
        outerOutOffset == other.outerOutOffset && optionalStart == other.optionalStart &&
        optionalEnd == other.optionalEnd && speed == other.speed && path == other.path &&
        alternativePath == other.alternativePath && audioFormat == other.audioFormat &&
        displayName == other.displayName && nameWord == other.nameWord && transitionType == other.transitionType &&
        lane == other.lane && flags == other.flags && hasAudio == other.hasAudio;
    if (!fieldsMatch || segments.size() != other.segments.size())
        return false;
    // Segments are compared by position, so the same ones in another order do not match. The sizes
    // are equal by now, which keeps index valid in both lists.
    for (size_t index = 0; index < segments.size(); ++index)
        if (!segments[index]->Matches(*other.segments[index]))
            return false;
    return true;
}

void TimelineItem::ClearSegments()
{
    segments.clear();
}

// One media segment is enough; hasAudio decides only when there is none.
bool TimelineItem::HasMediaSegmentOrAudio() const
{
    for (const auto& segment : segments)
        if (segment->type == SegmentMedia)
            return true;
    return hasAudio != 0;
}

// Overlapping cuts are not merged: cuts from 0 to 10 and from 5 to 15 give 20, though together
// they cover 15.
int64_t TimelineItem::CutLength() const
{
    int64_t total = 0;
    for (const auto& segment : segments)
        if (segment->type == SegmentCut)
            total = AddSaturated(total, segment->Length());
    return total;
}
