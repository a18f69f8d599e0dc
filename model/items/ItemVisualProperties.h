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

    static constexpr int kFrameStyleCount = 3; // thin, medium, thick

    // The inset's frame in frame pixels; 0 when it has none.
    int FrameThickness() const;
    // The frame's colour, opaque ARGB.
    uint32_t FrameColour() const { return words[2] ? (colour | 0xFF000000u) : 0xFFFFFFFFu; }
    bool KeepsProportions() const { return option != 0; }
    // Another inset's place in the frame and its opacity.
    void TakePlacementOf(const ItemVisualProperties& source);
    // Another inset's look: the fit of its picture and its frame with the frame's colour.
    void TakeLookOf(const ItemVisualProperties& source);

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
    // For a second-video item: words[0] frames the inset, words[1] is the frame's
    // thickness style (InsetFrameStyle), words[2] gives the frame colour instead of
    // white; option fits the picture into the rectangle keeping its proportions.
    int words[3] = {0, 0, 0};
    int mode = 2;
    int option = 0;
    uint32_t colour = 0xFFFFFFFF; // ARGB, the frame's colour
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
