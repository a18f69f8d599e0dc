#pragma once
// The preview's position, for every pane that works at it.
#include <cstdint>

class PreviewPositionHost {
public:
    // In 100-ns units; 0 without a preview.
    virtual int64_t GetPreviewPosition() = 0;

protected:
    ~PreviewPositionHost() = default;
};
