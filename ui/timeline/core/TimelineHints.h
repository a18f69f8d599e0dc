#pragma once
// Whether the main window still shows its hint balloons about the timeline; the
// first press on the time ruler shows the user has found it and clears the flag.
inline bool g_showTimelineHints = true;
