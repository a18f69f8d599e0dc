#pragma once
// Where and how the production's picture is laid over every frame of the video: one
// of nine anchors (the corners, the middles of the edges and the centre), a distance
// from the anchored edges, a size relative to the picture's own, an opacity, and a
// colour of the picture that is left out (shows the video). The settings keep these
// as thirteen numbers, in the order of the Value indexes; the last ones are reserved.
#include <array>
#include <cstdint>

#include "platform/base/PixelRect.h"

struct PicturePlacement {
    enum Anchor : int { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
    enum Value : int { AnchorValue, MarginX, MarginY, ScalePercent, OpacityPercent, KeyOn, KeyColour, KeyTolerance };
    static constexpr int kValueCount = 13;
    using Values = std::array<int, kValueCount>;
    static constexpr int kMinScale = 10, kMaxScale = 400, kMaxMargin = 4000, kMaxTolerance = 255;

    int anchor = BottomRight;
    int marginX = 10;            // output pixels from the left or right edge
    int marginY = 10;            // output pixels from the top or bottom edge
    int scalePercent = 100;      // of the picture's own size
    int opacityPercent = 100;    // 0 shows nothing of it
    bool keyOn = false;          // pixels near keyColour are left out
    uint32_t keyColour = 0xFFFFFF; // 0xRRGGBB
    int keyTolerance = 16;       // largest difference of a channel still near

    // The stored values, each brought into its range (damaged or old files).
    static PicturePlacement FromValues(const Values& values);
    Values ToValues() const;
    static Values DefaultValues() { return PicturePlacement().ToValues(); }

    // The rectangle a picture of pictureWidth × pictureHeight takes in a frame of
    // frameWidth × frameHeight: its scaled size, anchored with the margins. A margin
    // never pushes it past the opposite edge of a frame it fits in.
    PixelRect PlaceIn(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight) const;
    // Whether the colour (0xAARRGGBB) is left out of the picture.
    bool IsKeyedOut(uint32_t argb) const;

    bool operator==(const PicturePlacement&) const = default;
};
