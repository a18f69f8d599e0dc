#pragma once
// The water ripple drawn over a still picture: strokes of the pointer drop rings into
// a height field that spreads and fades; each frame shows the picture refracted by
// the field. Works on 24-bit RGB pixels, row by row without padding.
#include <cstddef>
#include <cstdint>
#include <vector>

class RippleEffect {
public:
    static constexpr int DefaultRadius = 35;       // of a stroke's ring, in image pixels
    static constexpr double DefaultDamping = 0.97; // kept of the wave at each step

    // Fails (false) for an empty picture or a buffer of the wrong size.
    bool Start(int width, int height, std::vector<std::uint8_t> rgb, int radius = DefaultRadius,
               double damping = DefaultDamping);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Drops rings along the segment between two points in image pixels.
    void Stroke(double x0, double y0, double x1, double y1);
    // Spreads the waves by one step.
    void Step();
    bool IsAnimating() const { return m_animating; }
    // The refracted picture of the current step.
    std::vector<std::uint8_t> Frame() const;

private:
    void Drop(int cx, int cy);
    float& At(std::vector<float>& field, int x, int y) { return field[static_cast<std::size_t>(y * m_width + x)]; }

    int m_width = 0;
    int m_height = 0;
    int m_radius = DefaultRadius;
    double m_damping = DefaultDamping;
    std::vector<std::uint8_t> m_picture;
    std::vector<float> m_current, m_previous;
    bool m_animating = false;
};
