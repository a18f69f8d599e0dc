#pragma once
// What the project dimensions dialog needs to know of the project's clips.
#include "platform/base/FrameSize.h"

class TimelineModel;

// The largest width and height among the main video's clips (the second video's when
// the main video has none); 0 x 0 for a project without video.
FrameSize LargestClipSize(const TimelineModel& model);
// Whether a main-video clip stands for part of a recording (a marked path whose media
// is a recording), which makes following the recorded activity a way to fit a frame.
bool HoldsSpecialRecordings(const TimelineModel& model);
