// Painting of the track header panel: the rows, the lock icon of each group and the
// separators between groups.
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include <algorithm>

namespace {

constexpr int kIconWidth = 12;
constexpr int kIconHeight = 16;
constexpr int kEdge = 2;

} // namespace

void TrackHeaderPanel::Paint(ElementPainter& painter, const TrackRect& area)
{
    if (m_fillBackground)
        painter.FillRect(area, m_palette.normal);
    std::array<std::vector<TrackHeaderRow*>, kGroupCount> shown;
    for (const int group : {0, 1, 2, 3, 6, 4, 5, 7}) {
        std::vector<TrackHeaderRow*>& rows = shown[static_cast<size_t>(group)];
        rows = ShownRows(group);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i]->SetNeighbours(i > 0, i + 1 < rows.size());
    }
    for (const std::vector<TrackHeaderRow*>& rows : shown) {
        for (TrackHeaderRow* row : rows)
            row->Paint(painter, m_palette);
    }
    for (int group = 0; group < kGroupCount; ++group) {
        if (group != kUnusedGroup && !shown[static_cast<size_t>(group)].empty())
            PaintGroupIcon(painter, shown[static_cast<size_t>(group)]);
    }
    // A double line under the first row of each group that starts a pair or stands alone.
    for (const int group : {0, 4, 5, 2, 1, 3}) {
        if ((group == 1 && m_mainPairLinked) || (group == 3 && m_secondPairLinked))
            continue;
        const std::vector<TrackHeaderRow*>& rows = shown[static_cast<size_t>(group)];
        if (rows.empty())
            continue;
        const int y = rows.front()->GetRect().bottom;
        painter.Line({0, y - 1}, {kWidth, y - 1}, m_palette.separator);
        painter.Line({0, y}, {kWidth, y}, m_palette.separator);
    }
}

void TrackHeaderPanel::PaintGroupIcon(ElementPainter& painter, const std::vector<TrackHeaderRow*>& rows) const
{
    const bool locked = std::any_of(rows.begin(), rows.end(),
                                    [](const TrackHeaderRow* row) { return row->IsLatchedOrPressed(); });
    // A padlock, shut and nudged down and right while the group is locked.
    const int shift = locked ? 1 : 0;
    const int middle = (rows.front()->GetRect().top + rows.back()->GetRect().bottom) / 2;
    const int left = kEdge + shift;
    const int top = middle - kIconHeight / 2 + shift;
    const TrackColour colour = locked ? m_palette.shadow : m_palette.light;
    painter.FillRect({left, top + 7, left + kIconWidth, top + kIconHeight - 1}, colour);
    const int shackleRight = locked ? left + kIconWidth - 3 : left + kIconWidth + 2;
    painter.FrameRect({locked ? left + 2 : left + 6, top + 1, shackleRight, top + 8}, 2, colour);
}
