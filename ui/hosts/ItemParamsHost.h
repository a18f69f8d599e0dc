#pragma once
// What the item-parameter pane asks of the main window.
#include <cstdint>

class ItemParamsHost {
public:
    virtual int64_t GetPreviewPosition() = 0;
    virtual void SetTrackToolMode(bool on) = 0;
    // Without keep, the project goes back to the step recorded when the pane opened.
    virtual void OnItemParamsClosed(bool keep) = 0;

protected:
    ~ItemParamsHost() = default;
};
