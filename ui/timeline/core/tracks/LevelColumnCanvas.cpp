/*
 * Turns levels into filled rectangles: LevelColumn extends a pending run or has Flush draw it and
 * starts another, so the last run stays undrawn until Flush or the destructor.
 */
#include "ui/timeline/core/tracks/LevelColumnCanvas.h"

#include <algorithm>

namespace {

constexpr int kFullScaleLevel = 32767;

} // namespace

LevelColumnCanvas::LevelColumnCanvas(ElementPainter& painter, const TrackRect& content, TrackColour colour)
    : m_painter(painter), m_middle((content.top + content.bottom) / 2),
      m_halfHeight(std::max(0, (content.Height() - 1) / 2)), m_colour(colour)
{
}

void LevelColumnCanvas::LevelColumn(int x, int level)
{
    const int clamped = std::clamp(level, 0, kFullScaleLevel);
    // Rounds to the nearest pixel: level 16384 with a half height of 20 gives 10, a bar 21 pixels
    // tall.
    const int extent = (clamped * m_halfHeight + kFullScaleLevel / 2) / kFullScaleLevel;
    if (x == m_runRight && extent == m_runExtent) {
        ++m_runRight;
        return;
    }
    Flush();
    m_runLeft = x;
    m_runRight = x + 1;
    m_runExtent = extent;
}

void LevelColumnCanvas::Flush()
{
    if (m_runRight > m_runLeft)
        m_painter.FillRect({m_runLeft, m_middle - m_runExtent, m_runRight, m_middle + m_runExtent + 1}, m_colour);
    // An empty run makes a second Flush draw nothing.
    m_runLeft = m_runRight = 0;
}
