/*
 * Sets up one plain, open row in the group that gets no lock icon when painted.
 */
#include "ui/timeline/core/headers/StripHeaderPanel.h"

#include "ui/timeline/core/TimelineStringIds.h"

StripHeaderPanel::StripHeaderPanel(TrackPaneBase* strip)
{
    SetFillBackground(false);
    TrackHeaderRow* row = AddRow(kUnusedGroup, strip, false, kStringMarksRow, false, false, false);
    row->SetDrawBitmap(false);
}
