#pragma once
// The model's four list interfaces over the renderer's record lists.
#include "model/TimelineAnnotations.h"
#include "model/TimelineCaptions.h"
#include "model/TimelineMarkers.h"
#include "model/TimelineZoomKeyframes.h"

class TimelineListsBase : public TimelineZoomKeyframes,
                          public TimelineMarkers,
                          public TimelineAnnotations,
                          public TimelineCaptions {
};
