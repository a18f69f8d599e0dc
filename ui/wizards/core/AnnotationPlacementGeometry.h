#pragma once
// Where an annotation's picture sits in the output frame, how a preview of the frame
// fits its control, and how a drag in the preview moves the annotation: all in plain
// pixels, so that the page and its tests share one arithmetic.
#include "platform/base/FrameSize.h"

struct PlacementPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PlacementPoint&) const = default;
};

// The part of a preview control that shows the frame: the frame scaled down (never
// up) to fit, centred.
struct PreviewFit {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PreviewFit&) const = default;
};

PreviewFit FitFrameIntoPreview(FrameSize image, FrameSize preview);

// The top left corner of the picture in the frame's pixels: the stored place, or the
// centre of the frame when either axis is centred.
PlacementPoint AnnotationOrigin(int positionX, int positionY, FrameSize frame, FrameSize picture);

// The stored place after the mouse moved by (dx, dy) pixels of the shown frame (of
// size shown): it starts from where the picture is drawn and stays inside the frame.
// Without a frame or a shown frame to scale by, nothing moves.
PlacementPoint DraggedAnnotationPosition(int positionX, int positionY, int dx, int dy, FrameSize frame,
                                         FrameSize picture, FrameSize shown);

// The alpha (0..255) of the picture's pixels at an opacity of 0..100.
int AnnotationAlpha(int opacity);
