/*
 * Simulates waves on a grid of one height per pixel and uses their slopes to shift where each
 * pixel is read from. Start has to succeed first; then Stroke presses dents through Drop, Step
 * advances the waves and Frame draws them without changing them. Two height fields hold the latest
 * two states and swap roles at each step. Drop sets m_animating and Step clears it once the field
 * is calm, after which further steps return at once.
 */
#include "ui/toolkit/core/RippleEffect.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DropDepth = 64.0f;
constexpr float StillBelow = 0.5f; // the field counts as calm below this height

} // namespace

bool RippleEffect::Start(int width, int height, std::vector<std::uint8_t> rgb, int radius, double damping)
{
    // A refused call leaves the earlier picture and waves as they were. A 4 x 2 picture needs
    // exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return false;
    m_width = width;
    m_height = height;
    m_radius = std::max(1, radius);
    m_damping = damping;
    m_picture = std::move(rgb);
    m_current.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f);
    m_previous = m_current;
    m_animating = false;
    return true;
}

void RippleEffect::Drop(int cx, int cy)
{
    const int r = std::max(1, m_radius / 8); // the ring spreads to the full radius as it moves out
    // The limits keep the indices inside the field and leave the outermost pixels at 0, which Step
    // reads as neighbours but never writes.
    for (int y = std::max(1, cy - r); y <= std::min(m_height - 2, cy + r); ++y)
        for (int x = std::max(1, cx - r); x <= std::min(m_width - 2, cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                At(m_current, x, y) -= DropDepth;
    m_animating = true;
}

void RippleEffect::Stroke(double x0, double y0, double x1, double y1)
{
    if (m_width == 0)
        return;
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Dents lie about one dent radius apart: with radius 35 that is 35 / 8 = 4, so a length of 20
    // gives 5 steps and 6 drops. At least one step keeps the division for t valid.
    const int steps = std::max(1, static_cast<int>(length / std::max(1, m_radius / 8)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        Drop(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)));
    }
}

void RippleEffect::Step()
{
    if (!m_animating)
        return;
    float largest = 0.0f;
    for (int y = 1; y < m_height - 1; ++y) {
        for (int x = 1; x < m_width - 1; ++x) {
            // Half the sum of the four neighbours, less the height one state earlier. Beside a
            // lone dent of -64 in a calm field this gives -32, and damping of 0.97 makes it
            // -31.04.
            const float spread = (At(m_current, x - 1, y) + At(m_current, x + 1, y) + At(m_current, x, y - 1) +
                                  At(m_current, x, y + 1)) / 2.0f - At(m_previous, x, y);
            const float next = static_cast<float>(spread * m_damping);
            // The older state can be overwritten in place because neighbours are read from
            // m_current only.
            At(m_previous, x, y) = next;
            largest = std::max(largest, std::fabs(next));
        }
    }
    std::swap(m_current, m_previous);
    // Below this limit two heights differ by less than 1, so Frame shifts no pixel and shows the
    // plain picture.
    m_animating = largest >= StillBelow;
}

std::vector<std::uint8_t> RippleEffect::Frame() const
{
    std::vector<std::uint8_t> frame(m_picture.size());
    const auto height = [&](int x, int y) {
        return m_current[static_cast<size_t>(std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1))];
    };
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // The cast drops the fraction: a height difference of 64 shifts by 8 pixels, one below
            // 8 by none.
            const int dx = static_cast<int>((height(x - 1, y) - height(x + 1, y)) / 8);
            const int dy = static_cast<int>((height(x, y - 1) - height(x, y + 1)) / 8);
            const int sx = std::clamp(x + dx, 0, m_width - 1), sy = std::clamp(y + dy, 0, m_height - 1);
            const size_t from = (static_cast<size_t>(sy) * static_cast<size_t>(m_width) + static_cast<size_t>(sx)) * 3;
            const size_t to = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 3;
            std::copy_n(m_picture.begin() + static_cast<std::ptrdiff_t>(from), 3,
                        frame.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return frame;
}
