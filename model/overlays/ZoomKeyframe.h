#pragma once
// One region keyframe of the renderer's zoom list: a rectangle of the recording over a
// time span, owned by an item and positioned relative to it.
#include <cstdint>

#include <wx/string.h>

struct ZoomKeyframe {
    int64_t start = 0;            // relative to the owner item
    int64_t end = 0;
    int64_t length = 0;           // the transition length into the rectangle
    int left = 0, top = 0, right = 0, bottom = 0;  // recording pixels
    float durationSeconds = 0.0f;
    float parameter = 0.0f;
    int flags = 0;
    int relativeTime = 0;         // non-zero: start counts from the owner's start
    wxString text;
    int ownerItemId = -1;
    int id = -1;
    int64_t values[2] = {0, 0};
    // Kept around a production.
    int64_t savedStart = 0;
    int64_t savedEnd = 0;
    int savedRelativeTime = 0;
    int savedOwnerItemId = -1;
};
