#pragma once
// The model's four list interfaces over the renderer's record lists.
#include "model/overlays/TimelineAnnotations.h"
#include "model/overlays/TimelineCaptions.h"
#include "model/markers/TimelineMarkers.h"
#include "model/overlays/TimelineZoomKeyframes.h"

class TimelineListsBase : public TimelineZoomKeyframes,
                          public TimelineMarkers,
                          public TimelineAnnotations,
                          public TimelineCaptions {
};
