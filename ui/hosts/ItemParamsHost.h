#pragma once
// What the item-parameter pane asks of the main window.
#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/TrackToolModeHost.h"

class ItemParamsHost : public PreviewPositionHost, public TrackToolModeHost {
public:
    // Without keep, the project goes back to the step recorded when the pane opened.
    virtual void OnItemParamsClosed(bool keep) = 0;
    // Plays the project's time selection in the preview, from its start to its end.
    virtual void PlayPreviewSelection() = 0;
    virtual void StopPreview() = 0;

protected:
    ~ItemParamsHost() = default;
};
