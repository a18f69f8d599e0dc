#pragma once
// The stage that draws the region items and, over them, the overlay objects into a
// composed frame: each object shown at
// the frame's time, at its rectangle mapped through the stage's transform (project
// frame pixels to output pixels), fading in before its start and out after its end.
// Picture objects are drawn from their style's picture (nine-sliced, turned and
// recoloured) with their formatted text, text objects as text, highlights dim the
// frame around their area, shapes are outlined, pointers drawn as an arrow and slide
// objects as their current keyframe.
//
// Threads: configured on the thread that builds the render, then used on the render
// thread only; the object list and rectangles must stay unchanged while a frame is
// drawn.
#include <map>
#include <memory>
#include <vector>

#include "model/overlays/OverlayObject.h"
#include "playback/compose/FrameTransform.h"
#include "playback/compose/PlacedPicture.h"
#include "playback/compose/RegionItemPainter.h"
#include "platform/base/HResult.h"
#include "platform/media/probe/RgbFrame.h"

class ComposeTarget;
class FrameCanvas;

class OverlayRenderer {
public:
    static constexpr uint32_t kShapeColour = 0xFFFFD000;
    static constexpr uint32_t kHighlightShade = 0x80000000;
    static constexpr double kShapeLineWidth = 4.0;

    // Added to every frame time before the objects are chosen.
    void SetSourceOffset(int64_t offset) { m_sourceOffset = offset; }
    // Objects are drawn only while the option is on.
    void SetOption(bool on) { m_drawObjects = on; }
    void SetOptionValue(int value) { m_optionValue = value; }
    HResult GetScale(double* out) const;
    void SetTransform(const FrameTransform& transform)
    {
        m_transform = transform;
        m_regions.SetTransform(transform);
    }
    // The region items, drawn under the objects (not owned).
    void SetRegionItems(const std::vector<RegionItem>* items) { m_regions.SetItems(items); }

    // The objects to draw, each at its placement (not owned).
    void SetObjects(const std::vector<std::unique_ptr<OverlayObject>>* objects) { m_objects = objects; }

    // The production's picture, drawn over everything else (none: null).
    void SetPlacedPicture(std::shared_ptr<const PlacedPicture> picture) { m_picture = std::move(picture); }

    // Draws the objects shown at time into the frame.
    void Draw(int64_t time, ComposeTarget& frame) const;
    void Draw(int64_t time, RgbFrame& frame) const;
    // Whether the object is shown at time: from its fade-in's start to its fade-out's end.
    static bool IsShownAt(const OverlayObject& object, int64_t time);
    // How much of the object shows at time: 1 between its start and end, rising over
    // its fade-in and falling over its fade-out.
    static double FadeFactor(const OverlayObject& object, int64_t time);
    // Draws one object as it shows at time into area of the canvas; scale is the output
    // pixels of one frame pixel (for picture margins and text sizes).
    static void DrawObject(const OverlayObject& object, int64_t time, const RectF& area, FrameCanvas& canvas,
                           double scale = 1.0);

private:
    void DrawObjects(int64_t time, ComposeTarget& frame) const;
    RectF AreaOf(const OverlayObject& object, int frameWidth, int frameHeight) const;

    int64_t m_sourceOffset = 0;
    bool m_drawObjects = true;
    int m_optionValue = 0;
    FrameTransform m_transform;
    const std::vector<std::unique_ptr<OverlayObject>>* m_objects = nullptr;
    RegionItemPainter m_regions;
    std::shared_ptr<const PlacedPicture> m_picture;
};
