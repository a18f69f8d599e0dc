#pragma once
// What every row of the timeline editor shares, apart from its window: the play
// position line, the time selection band and the pointer line, kept in step with the
// global time selection; the stream the row shows; removal of the elements of a model
// item; and painting the row in layers.
#include "model/TimeSelectionListener.h"
#include "model/timeline/TrackHandle.h"
#include "ui/timeline/core/elements/StandardElements.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <memory>
#include <vector>

class TrackRow : public TrackPaneBase, public TimeSelectionListener {
public:
    // The style track rows are built with.
    static constexpr int kRowStyle = 512;

    TrackRow(TrackListener* listener, TimeScale* timeScale);
    ~TrackRow() override;

    void SetTrack(const TrackHandle& track) { m_track = track; }
    const TrackHandle& GetTrack() const { return m_track; }

    // ----- Standard elements -----
    // t is held at the time scale's end.
    void SetPlayPosition(int64_t time);
    bool GetPlayPosition(int64_t* time) const;
    void HidePlayPosition();
    void ShowPointerMarker(int64_t time);
    void HidePointerMarker();
    bool IsPointerShown() const { return m_pointerShown; }
    // Sets the band (held at the time scale's end); with propagate the global time
    // selection hears of it too.
    void SetSelectionRange(int64_t start, int64_t end, bool propagate);
    bool GetSelectionRange(int64_t* start, int64_t* end) const;
    // The time at which an edit of the row applies: the play position while shown,
    // else the band's active grip.
    void GetCurrentTime(int64_t* time) const;
    SelectionRangeElement& GetSelectionBand() { return *m_selectionBand; }

    // ----- Row state -----
    void SetTrackEnabled(bool enabled);

    // ----- Elements -----
    // Removes every element of the item id (or of the linked index); none is skipped.
    void DeleteElementsOfItem(int itemId);
    void DeleteElementsOfItemIndex(int linkedIndex);
    // Adds element over the item's range, or as a point at time, and repaints the row.
    TrackElement* AddElementAtItemTimes(std::unique_ptr<TrackElement> element, const ItemHandle& item);
    TrackElement* AddPointElement(std::unique_ptr<TrackElement> element, int64_t time);
    // Appends every element's start and end, in element order.
    void CollectElementTimes(std::vector<int64_t>* times) const;
    // The size of the pictures the row's clips show; 0 by 0 before any is drawn and in
    // rows other than the two video streams.
    void OnThumbnailMeasured(int width, int height) override;
    int GetThumbnailWidth() const { return m_thumbnailWidth; }
    int GetThumbnailHeight() const { return m_thumbnailHeight; }
    // The end of the last element, for rows whose elements never overlap.
    int64_t GetLastElementEnd() const;
    // Run while a left-edge trim lags the pointer: a clip whose edge can go no further
    // left shows ten pixels more of its media at the front and grows at its end.
    void AutoExtendDraggedClip();

    // ----- Painting -----
    // The background, the band, the elements in two layers, the selected element on
    // top, then the pointer and play-position lines.
    void DrawRow(ElementPainter& painter, const TrackRect& updateBox);
    // The first layer: the row's background and caption.
    virtual void DrawRowBackground(ElementPainter& painter, const TrackRect& updateBox);
    // The fill, with the time selection showing through and the project's mark lines
    // across it while thumbnails are shown.
    void FillElementArea(ElementPainter& painter, const TrackRect& rect, bool useBackground,
                         TrackColour colour) override;

    // ----- Time selection -----
    void OnSelectionChanged(int64_t start, int64_t end, int source) override;
    void OnPositionChanged(int64_t position) override { SetPlayPosition(position); }
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int mode) override;

protected:
    // A row kind that draws the band its own way puts its band in place of the standard one.
    void ReplaceSelectionBand(std::unique_ptr<SelectionRangeElement> band);
    // Which edge of the selection a drag in progress moves (None outside a drag): the
    // global selection then hears of the band with the drag's source tag, which keeps
    // the view from scrolling back while the drag scrolls it.
    virtual DragEdge GetBandDragEdge() const;

private:
    template <typename Matches>
    void DeleteElementsWhere(Matches matches);
    void MoveStandardElement(TrackElement& element, bool* shown, int64_t time);
    void DrawMarkLines(ElementPainter& painter, const TrackRect& rect);

    std::unique_ptr<PlayPositionElement> m_playPosition;
    std::unique_ptr<SelectionRangeElement> m_selectionBand;
    std::unique_ptr<PointerMarkerElement> m_pointer;
    bool m_playPositionShown = false;
    bool m_pointerShown = false;
    TrackHandle m_track;
    bool m_trackEnabled = true;
    int m_thumbnailWidth = 0;
    int m_thumbnailHeight = 0;
};
