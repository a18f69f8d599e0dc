#pragma once
// The strip of the project's marks under the time ruler. It also keeps the lists of
// times the timeline pane snaps to and answers the pane's mark queries, and it
// repaints (in bursts merged into one) the spans whose media levels changed. Its
// header column is a window of its own beside it.
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/editing/SnapTimeLists.h"

#include <optional>

#include <wx/weakref.h>

class TimelineModel;
class TrackHeaderWnd;

class TimelineStripWnd : public TrackWnd {
public:
    static constexpr int kHeight = 15;
    static constexpr int kTrackKind = 8;

    // The header column is made in parent beside the strip; whoever lays the strip
    // out places it (GetHeaderColumn) in the 95 pixels left of it.
    TimelineStripWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                     TimelineModel* model);
    ~TimelineStripWnd() override;

    int GetTrackKind() const override { return kTrackKind; }
    TrackHeaderWnd* GetHeaderColumn() const { return m_headerColumn.get(); }

    // Binds the strip to another model; its elements go.
    void SetModel(TimelineModel* model);
    // A marker element for the model's mark; none when the mark is gone.
    bool AddElementForMark(int markId);
    // An element over the item's range; its edges join the strip's snap times.
    TrackElement* AddElementForItem(const ItemHandle& item);

    // ----- Snap lists -----
    void RefreshSnapLists();
    const SnapTimeLists& GetSnapLists() const { return m_snapLists; }
    int64_t SnapTime(int64_t time, int flags, int* markIndex) const { return m_snapLists.SnapTime(time, flags, markIndex); }
    int FindNearestMark(int64_t time, int tolerancePixels, int direction) const
    {
        return m_snapLists.FindNearestMark(time, tolerancePixels, direction);
    }
    void GetMarksAround(int64_t time, int64_t* before, int64_t* after) const
    {
        m_snapLists.GetMarksAround(time, before, after);
    }
    int64_t FindNeighbourMark(int64_t time, bool forward, bool wrap) const
    {
        return m_snapLists.FindNeighbourMark(time, forward, wrap);
    }
    int64_t GetTimelineEnd() const;
    void CollectMarkTimes(std::vector<int64_t>* times) const;
    void CollectCaptionTimes(std::vector<int64_t>* times) const;

    // ----- Media levels -----
    // The media levels between a and b milliseconds changed (posted to the UI thread).
    // a before b only repaints the span; a after b also refreshes the media of the
    // strip's stream there, once for all such messages already waiting.
    void OnMarkRangeChanged(uint32_t aMilliseconds, int32_t bMilliseconds);
    bool IsMediaRefreshPending() const { return m_pendingRange.has_value(); }

protected:
    bool OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown) override;
    void RequestContextMenu(TrackPoint screenPoint) override;
    void EndDrag() override;

private:
    int MarkerIdAt(TrackPoint point) const;
    void FlushMarkRange();
    void RepaintSpan(int64_t low, int64_t high);

    TimelineModel* m_model;
    SnapTimeLists m_snapLists;
    wxWeakRef<TrackHeaderWnd> m_headerColumn;
    std::optional<std::pair<int64_t, int64_t>> m_pendingRange; // merged until the queued refresh runs
};
