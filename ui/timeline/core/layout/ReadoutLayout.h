#pragma once
// The text and the place of the time readout beside the pointer on the ruler: the
// time, or while a range is dragged the time and the range; a first line too long
// for the box is shortened; the box goes to the left of the pointer where the right
// side has no room. Window-free.
#include "ui/timeline/core/tracks/TrackGeometry.h"

#include <cstdint>

#include <wx/string.h>

class ReadoutLayout {
public:
    // A first line longer than this is shortened.
    static constexpr size_t kMaxFirstLine = 60;
    // Between the shortened title and its extension.
    static const wxChar* const kShortenedJoin;
    // Gap between the pointer and the readout's near side.
    static constexpr int kPointerGap = 15;

    // text with its first line (when another line follows) cut to kMaxFirstLine
    // characters of its title, the join and its extension; other texts unchanged.
    static wxString ShortenFirstLine(const wxString& text);
    // The box around a text of the given extent, with edge pixels of border.
    static TrackPoint BoxSize(TrackPoint textExtent, int edge);
    // The readout's left for a pointer at x (held within the client): right of the
    // pointer, or left of it when the right side lacks room.
    static int BoxLeft(int x, int clientWidth, int boxWidth);
    // The time alone, or the time, the range's label and its start, end and length.
    static wxString Text(int64_t time, bool showRange, int64_t rangeStart, int64_t rangeEnd);
};
