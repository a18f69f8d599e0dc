#pragma once
// The base of the renderer's per-media records: how a picture item of the second video
// stream is placed in the frame over time.
#include "platform/base/PixelRect.h"

#include <cstdint>
#include <memory>
#include <vector>

class TimelineModel;

class ItemVisualProperties {
public:
    ItemVisualProperties() = default;
    virtual ~ItemVisualProperties() = default;
    ItemVisualProperties(const ItemVisualProperties& source) { *this = source; }
    ItemVisualProperties& operator=(const ItemVisualProperties& source);

    virtual int64_t GetSecondTime() const { return secondTime; }
    virtual int64_t GetFirstLength() const { return firstLength; }
    virtual int64_t GetSecondLength() const { return secondLength; }

    // Applies the record to what the renderer shows; flag 1 also refreshes.
    virtual int Apply(int /*flag*/) { return 0; }
    // The times of keyframe index of the record.
    virtual void GetTimes(int /*index*/, int64_t* a, int64_t* b, int /*flag*/) const
    {
        *a = firstTime;
        *b = secondTime;
    }

    int64_t firstTime = 0;
    int64_t secondTime = 0;
    PixelRect rect;
    int sourceWidth = 0;
    int sourceHeight = 0;
    float factor = 1.0f;
    int itemId = 0;
    int words[3] = {0, 0, 0};
    int mode = 2;
    int option = 0;
    int64_t firstLength = 0;
    int64_t secondLength = 0;
    int64_t thirdValue = 0;
    // Keyframes of the placement, copied with the record.
    std::vector<std::shared_ptr<ItemVisualProperties>> keyframes;
    std::vector<std::shared_ptr<ItemVisualProperties>> extras;
};

// The per-media record of one stream-6 item.
class ItemMediaRecord : public ItemVisualProperties {
public:
    static constexpr int64_t DefaultLength = 5'000'000; // 500 ms

    ItemMediaRecord(int mediaItemId, TimelineModel* owner) : model(owner)
    {
        itemId = mediaItemId;
        firstLength = DefaultLength;
        secondLength = DefaultLength;
    }

    TimelineModel* model;
};
