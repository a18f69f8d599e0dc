/*
 * Converts an object's times between its owner's media time and the timeline, and holds the
 * editing steps that the object kinds share. Setters store through ToStoredTime and getters read
 * back through ToTimelineTime, so a moved owner carries the object along without its stored times
 * changing. Both conversions ask the host for the owner's current range on each call.
 */
#include "model/overlays/OverlayObject.h"

#include "model/overlays/OverlayObjectRecord.h"

#include "model/TimeValues.h"
#include "model/timeline/TimelineItems.h"

#include <algorithm>

// Takes a time relative to the owner's start, not a timeline time: with an outer in of 30, 20 is
// stored as 50. Negative times count as 0.
int64_t OverlayObject::ToStoredTime(int64_t time) const
{
    if (!IsPlaced())
        return std::max<int64_t>(time, 0);
    int64_t outerIn = 0, outerOut = 0;
    host->GetItemOuterRange(ownerItemId, &outerIn, &outerOut);
    return outerIn + std::max<int64_t>(time, 0);
}

// With an owner starting at 100 and an outer in of 30, stored 50 gives 50 - 30 + 100 = 120.
int64_t OverlayObject::ToTimelineTimeUnclamped(int64_t stored) const
{
    if (!IsPlaced())
        return stored;
    int64_t start = 0, end = 0, outerIn = 0, outerOut = 0;
    host->GetItemTimes(ownerItemId, &start, &end);
    host->GetItemOuterRange(ownerItemId, &outerIn, &outerOut);
    return stored - outerIn + start;
}

int64_t OverlayObject::ToTimelineTime(int64_t stored) const
{
    if (!IsPlaced())
        return stored;
    int64_t start = 0, end = 0;
    host->GetItemTimes(ownerItemId, &start, &end);
    // The object always lies inside its owner.
    return std::min(end, std::max(ToTimelineTimeUnclamped(stored), start));
}

int64_t OverlayObject::GetDisplayStart() const
{
    int64_t leadInOfOwner = 0;
    if (IsPlaced()) {
        int64_t outerIn = 0, outerOut = 0;
        host->GetItemOuterRange(ownerItemId, &outerIn, &outerOut);
        // Both sides are stored media times, so an object starting even slightly later gets no
        // lead-in. A non-zero result from the host discards whatever lead-in it wrote.
        if (coreStart == outerIn && host->GetItemLeadIn(ownerItemId, &leadInOfOwner) != 0)
            leadInOfOwner = 0;
    }
    return GetStart() - leadInOfOwner;
}

int64_t OverlayObject::GetStartOffset() const
{
    return std::max<int64_t>(0, GetStart() - leadIn);
}

int64_t OverlayObject::GetEndOffset() const
{
    return GetEnd() + GetTailLength();
}

// There is one saved set, so a second save overwrites the first. Restoring without a save sets the
// times to 0 and the owner to -1.
void OverlayObject::SaveTimes()
{
    m_saved = {coreStart, coreEnd, leadIn, tailLength, ownerItemId};
}

void OverlayObject::RestoreTimes()
{
    coreStart = m_saved.coreStart;
    coreEnd = m_saved.coreEnd;
    leadIn = m_saved.leadIn;
    tailLength = m_saved.tailLength;
    ownerItemId = m_saved.ownerItemId;
}

// An out-of-range value is clamped before the comparison, so it reports no change when the object
// already has the nearest allowed orientation.
bool OverlayObject::SetOrientation(int value)
{
    value = std::clamp(value, 0, OverlayObjectRecord::kOrientationCount - 1);
    if (value == orientation)
        return false;
    orientation = value;
    return true;
}

// At most one flag is set; an index other than 1 or 2 clears both.
void OverlayObject::SetShapeOption(int index)
{
    shapeFlags[0] = index == 1 ? 1 : 0;
    shapeFlags[1] = index == 2 ? 1 : 0;
}

void OverlayObject::ApplyStyleRecord(const OverlayObjectRecord& record)
{
    key = record.key;
    styleName = record.displayName;
    slice = {record.sliceTop, record.sliceLeft, record.sliceRight, record.sliceBottom};
    defaultWidth = record.defaultWidth;
    defaultHeight = record.defaultHeight;
    recolour = record.usesColourA != 0;
    // An orientation the new style does not allow falls back to 0; the clamp keeps the index
    // within 0 to 7.
    if (!record.orientationAllowed[static_cast<size_t>(std::clamp(orientation, 0, 7))])
        orientation = 0;
}

// Each side is settled separately: the given value, then the object's default, then a quarter of
// the frame. Unset sizes in a 1920 by 1080 frame give 480 by 270, or 270 by 480 when turned. The
// swap precedes the clamp so that the turned size is what must fit, and the inner maximum keeps
// the clamp's bounds in order for an empty frame.
void OverlayObject::ComputeContentSize(int* width, int* height, int givenWidth, int givenHeight, int frameWidth,
                                       int frameHeight) const
{
    int w = givenWidth >= 0 ? givenWidth : defaultWidth;
    int h = givenHeight >= 0 ? givenHeight : defaultHeight;
    if (w < 0)
        w = frameWidth / 4;
    if (h < 0)
        h = frameHeight / 4;
    // Odd orientations turn the picture on its side.
    if (orientation & 1)
        std::swap(w, h);
    *width = std::clamp(w, 1, std::max(frameWidth, 1));
    *height = std::clamp(h, 1, std::max(frameHeight, 1));
}
