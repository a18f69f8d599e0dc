#pragma once
// Tab and Shift+Tab over a list of tracks: the selection moves to the next (or
// previous) element, on to the following active track with elements when a track has
// no more, and round from the last track to the first. Starts from the first track
// with a selected element (the first track when none has one).
#include <vector>

class TrackPaneBase;

// Whether an element was selected.
bool FocusNextElement(const std::vector<TrackPaneBase*>& tracks);
bool FocusPreviousElement(const std::vector<TrackPaneBase*>& tracks);
