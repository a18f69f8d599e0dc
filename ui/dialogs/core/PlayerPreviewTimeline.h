#pragma once
// The private timeline the player preview takes its pictures from: the project's main
// video (and the second video a template shows in the video area) with the captions,
// or, for the second picture, the second video alone moved to the start. Rendering its
// first frame gives the picture shown in the preview's video or second area.
#include <memory>

#include "platform/media/probe/RgbFrame.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"

class TimelineModel;

enum class PreviewPass {
    Video,  // the main video (with the second video for a template that streams it)
    Second, // the second video alone, as the main video from time 0
};

// Fills preview (created with a renderer of its own when it is null) from project.
// The project is only read.
void BuildPreviewTimeline(std::unique_ptr<TimelineModel>& preview, const TimelineModel& project,
                          const PlayerLayoutTemplate& layoutTemplate, PreviewPass pass);

// The first frame of the preview timeline; false (frame untouched) when it has no
// video or does not render.
bool CapturePreviewPicture(TimelineModel& preview, RgbFrame& frame);
