#pragma once
// What a reflow hands to the renderer update: one record per transition that stands
// between two clips, and the request that carries them with a snapshot of the items.
#include "model/items/ItemSnapshot.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

struct TransitionUpdateRecord {
    int clipBefore = 0; // index in the main-stream bucket
    int clipAfter = 0;
    int reserved[2] = {0, 0};
    int64_t length = 0;
    int64_t value = 0;
    int64_t start = 0;
    int64_t end = 0;
    int64_t rendererStart = 0; // a second copy the renderer may change
    int64_t rendererEnd = 0;
    std::vector<int64_t> firstList; // filled by the renderer
    std::vector<int64_t> secondList;
    wxString typeName;
};

using TransitionUpdateRecords = std::vector<std::unique_ptr<TransitionUpdateRecord>>;

struct RendererUpdateRequest {
    int refreshFormat = 0;
    int updateWord = 0;
    int reserved = 0;
    ItemSnapshot items;
    TransitionUpdateRecords records;
};
