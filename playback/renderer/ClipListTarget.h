#pragma once
// What a caller hands the renderer to receive the timeline as lists: the main video's
// clips with their sizes and output times, the second video's per-clip records, and
// the clip-to-clip transitions.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "model/items/ItemVisualProperties.h"
#include "platform/base/HResult.h"

class ClipListTarget {
public:
    virtual ~ClipListTarget() = default;
    virtual void AddClip(int width, int height, int64_t start, int64_t end, const wxString& path) = 0;
    virtual HResult SetClipRecords(const std::vector<std::unique_ptr<ItemVisualProperties>>& records) = 0;
    virtual void ClearClips() = 0;
};

class TransitionListTarget {
public:
    virtual ~TransitionListTarget() = default;
    virtual void ClearTransitions() = 0;
    virtual void AddTransition(int64_t start, int64_t end, const wxString& typeName) = 0;
};
