#pragma once
// The strip at the left of the timeline control with one row per track, in eight
// row groups. A row toggles its group: closing a group locks (disables) its tracks,
// opening it enables them again. The two linkable video rows carry a link icon that
// unlinks the pair's audio. Window-free: the window that shows the panel hands in the
// pointer, says where each track's row stands and paints it through an ElementPainter.
#include "ui/timeline/core/headers/TrackHeaderListener.h"
#include "ui/timeline/core/headers/TrackHeaderRow.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TrackHeaderPanel : private HeaderRowListener {
public:
    static constexpr int kGroupCount = 8;
    static constexpr int kWidth = 95;
    // Group 6 has no rows of its own in the timeline; the strip's header uses it.
    static constexpr int kUnusedGroup = 6;
    // Where a track's row stands in the panel; false when the track is hidden.
    using TrackLocator = std::function<bool(const TrackPaneBase* track, TrackRect* rect)>;
    // Redraws the whole panel (the window that shows it invalidates itself).
    using RedrawRequest = std::function<void()>;

    TrackHeaderPanel();
    ~TrackHeaderPanel() override;
    TrackHeaderPanel(const TrackHeaderPanel&) = delete;
    TrackHeaderPanel& operator=(const TrackHeaderPanel&) = delete;

    void SetListener(TrackHeaderListener* listener) { m_listener = listener; }
    void SetTrackLocator(TrackLocator locator) { m_locate = std::move(locator); }
    void SetRedrawRequest(RedrawRequest redraw) { m_redraw = std::move(redraw); }
    void SetVerticalOffset(int offset) { m_verticalOffset = offset; }
    void SetPalette(const HeaderPalette& palette) { m_palette = palette; }
    // Off where the window paints a background of its own under the rows.
    void SetFillBackground(bool fill) { m_fillBackground = fill; }

    // ----- Rows -----
    TrackHeaderRow* AddRow(int group, TrackPaneBase* track, bool bold, int captionId, bool framed, bool linkShown,
                           bool latched);
    // An index outside 0..the group's row count throws std::out_of_range.
    TrackHeaderRow* InsertRowAt(int index, int group, TrackPaneBase* track, bool bold, int captionId, bool framed,
                                bool linkShown, bool latched);
    TrackHeaderRow* AddLaneRow(TrackPaneBase* lane);
    TrackHeaderRow* AppendLaneRow(TrackPaneBase* lane);
    bool RemoveRow(int group, TrackPaneBase* track);
    void RemoveTrackRows(TrackPaneBase* track);
    const std::vector<TrackHeaderRow*>& GetGroupRows(int group) const;
    TrackHeaderRow* FindRow(int group, const TrackPaneBase* track) const;

    // ----- Groups -----
    bool IsGroupOpen(int group) const;
    void SetGroupOpen(int group, bool open);
    void OpenAllGroups();
    void SetGroupPressed(int group, bool value);
    void RefreshRow(int group, const TrackPaneBase* track);
    bool IsMainPairLinked() const { return m_mainPairLinked; }
    bool IsSecondPairLinked() const { return m_secondPairLinked; }
    // The layout or the timeline pane's link command links or unlinks a pair.
    void SetPairLinked(bool secondPair, bool linked);

    // ----- Pointer -----
    void OnPointerDown(TrackPoint point);
    void OnPointerUp(TrackPoint point);
    void OnPointerMove(TrackPoint point);
    // The hot row hears the pointer left; no row is hot.
    void DropHotRow();
    bool HitTestButton(TrackPoint point);
    bool IsPointerHeld() const { return m_pressedRow != nullptr; }
    // The tool tip for the hot row, empty without one.
    wxString GetHotTooltip() const;

    // ----- Painting -----
    void Paint(ElementPainter& painter, const TrackRect& area);

private:
    // HeaderRowListener
    bool MayLatch(TrackHeaderRow& row, bool value) override;
    void OnRowPressed(TrackHeaderRow& row) override;
    void OnRowReleased(TrackHeaderRow& row) override;
    void OnLinkClicked(TrackHeaderRow& row) override;
    void RedrawRow(TrackHeaderRow& row) override;

    int GroupOf(const TrackHeaderRow& row) const;
    bool PlaceRow(TrackHeaderRow& row) const;
    // The shown rows of a group, placed.
    std::vector<TrackHeaderRow*> ShownRows(int group) const;
    TrackHeaderRow* RowAt(TrackPoint point);
    void LockGroupByRow(TrackHeaderRow& row);
    void RequestRedraw();
    void DeleteRow(TrackHeaderRow* row);
    void PaintGroupIcon(ElementPainter& painter, const std::vector<TrackHeaderRow*>& rows) const;

    std::array<std::vector<TrackHeaderRow*>, kGroupCount> m_groups;
    std::vector<TrackHeaderRow*> m_lanes; // topmost first
    std::vector<std::unique_ptr<TrackHeaderRow>> m_rows;
    TrackHeaderListener* m_listener = nullptr;
    TrackLocator m_locate;
    RedrawRequest m_redraw;
    HeaderPalette m_palette;
    TrackHeaderRow* m_hotRow = nullptr;
    TrackHeaderRow* m_pressedRow = nullptr;
    bool m_groupOpenAtPress = true;
    int m_verticalOffset = 0;
    bool m_fillBackground = true;
    bool m_mainPairLinked = true;
    bool m_secondPairLinked = true;
};
