#pragma once
// What the storyboard strip does with files dropped on it, decided from their media
// kinds once the drop has arrived (a drag over the strip names no files before).
#include <vector>

#include "platform/media/probe/MediaKind.h"

enum class StripDropAction {
    TakeHere,     // clips at the drop position, sound files on the audio track
    ShowTimeline, // recordings go onto the tracks of the timeline, which is shown for them
    PassOn,       // not media the editor places (a project, unknown files): the window's
};

StripDropAction PlanStripDrop(const std::vector<MediaKind>& kinds);
