#pragma once
// The header of the timeline strip's column: one unframed row with the strip's
// caption over the column's own background.
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

class StripHeaderPanel : public TrackHeaderPanel {
public:
    explicit StripHeaderPanel(TrackPaneBase* strip);
};
