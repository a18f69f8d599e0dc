#pragma once
// Draws the project's region items into a composed frame: each item's rectangle (frame
// pixels, mapped through the transform onto the output picture) filled with its
// background colour, its picture stretched over it and its formatted text on top, in
// its text colour where a run has none of its own, placed at the top, middle or bottom
// as its text option says.
//
// Threads: configured on the thread that builds the render, then used on the render
// thread only; the item list must stay unchanged while a frame is drawn.
#include <vector>

#include "model/overlays/RectF.h"
#include "model/overlays/RegionItem.h"
#include "playback/compose/FrameTransform.h"

class ComposeTarget;
class FrameCanvas;

class RegionItemPainter {
public:
    void SetTransform(const FrameTransform& transform) { m_transform = transform; }
    // Not owned.
    void SetItems(const std::vector<RegionItem>* items) { m_items = items; }

    void Draw(ComposeTarget& frame) const;
    // Draws one item over area of the canvas; scale is the output pixels of one frame pixel.
    static void DrawItem(const RegionItem& item, const RectF& area, FrameCanvas& canvas, double scale);
    // An item's colour (0x00BBGGRR) as opaque ARGB.
    static uint32_t OpaqueArgb(uint32_t colour);

private:
    RectF AreaOf(const RegionItem& item) const;

    FrameTransform m_transform;
    const std::vector<RegionItem>* m_items = nullptr;
};
