#pragma once
// The point of a mouse event in the coordinates of the track window it reached.
#include <wx/event.h>

#include "ui/timeline/core/tracks/TrackGeometry.h"

inline TrackPoint TrackPointOf(const wxMouseEvent& event)
{
    return {event.GetX(), event.GetY()};
}
