#pragma once
// What a composed frame draws over the pictures — the second video's placements, the
// captions, the region items and the overlay objects — copied out of the renderer's lists on the thread that edits them. A compose
// thread draws from the copy while the user goes on adding, removing and changing
// clips, captions and objects; it never reads the renderer's lists nor the model.
#include <memory>
#include <vector>

#include "model/overlays/CaptionRecord.h"
#include "model/overlays/OverlayObject.h"
#include "model/overlays/RegionItem.h"
#include "platform/base/PixelRect.h"

class RendererSurface;

struct ComposeLists {
    // Where a second-video clip's picture goes while the clip is on; an empty rectangle
    // for a clip not placed yet.
    struct SecondVideoSpan {
        int64_t start = 0;
        int64_t end = 0;
        PixelRect rect;
        float opacity = 1.0f; // 0 (not seen) to 1 (covers what is under it)
        int frameThickness = 0; // pixels of the frame drawn inside the rectangle; 0: none
        uint32_t frameColour = 0xFFFFFFFF;
        bool keepProportions = false; // the picture is fitted into the rectangle, not stretched
    };
    std::vector<SecondVideoSpan> secondVideo;
    std::vector<CaptionRecord> captions;
    // Whether the captions are drawn, as the renderer's settings stood at the copy.
    bool captionsShown = false;
    // Detached from the model: each holds its timeline times, so drawing it reads no item.
    std::vector<std::unique_ptr<OverlayObject>> objects;
    // The model's region items, by ascending id.
    std::vector<RegionItem> regionItems;

    // Copies the renderer's lists (the captions under their lock). Call it on the
    // thread that edits them.
    static std::shared_ptr<const ComposeLists> CopyOf(RendererSurface& renderer);
};
