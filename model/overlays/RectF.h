#pragma once
// A rectangle of floats in frame pixels: where an overlay object is placed.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const RectF&) const = default;
    bool HasArea() const { return width > 0.0f && height > 0.0f; }
};
