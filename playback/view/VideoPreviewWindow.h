#pragma once
// A window that paints the newest frame its preview source gave it, scaled to fit (the
// aspect ratio kept, black around it) or at its own size, scrolled when scrolling is on
// and the video is larger than the window. A region view lies over the picture. The
// windows of the project preview, the clip player and the transition preview are these.
#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "playback/preview/VideoFrameTarget.h"
#include "playback/preview/VideoPlacement.h"
#include "playback/view/RegionSelectionView.h"
#include "ui/toolkit/panels/OnDemandScrollBar.h"

class VideoPreviewWindow : public wxWindow, public VideoFrameTarget {
public:
    // The wheel moves the picture three pixels a notch, and Ctrl with an arrow one pixel.
    static constexpr int kScrollLine = 1;

    VideoPreviewWindow(wxWindow* parent, wxWindowID id = wxID_ANY);

    void SetScaleToFit(bool on);
    bool IsScaleToFit() const { return m_scaleToFit; }
    // Scroll bars for a video larger than the window (at its own size).
    void SetScrolling(bool on);
    bool IsScrolling() const { return m_scrolling; }
    wxPoint ScrollOffset() const { return {m_horizontalBar.GetPosition(), m_verticalBar.GetPosition()}; }
    // The bars, made when the video first overflows the window.
    const OnDemandScrollBar& ScrollBar(wxOrientation orientation) const
    {
        return orientation == wxHORIZONTAL ? m_horizontalBar : m_verticalBar;
    }
    // The window less the bars that show.
    wxSize ViewSize() const;
    // Where the video shows in the window now.
    VideoRect VideoArea() const;
    // The frame shown and its time (-1: none).
    std::shared_ptr<const RgbFrame> ShownFrame() const { return m_frame; }
    int64_t ShownTime() const { return m_time; }
    RegionSelectionView& Region() { return m_region; }

    // VideoFrameTarget
    void ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame) override;
    void ClearFrame() override;
    bool HandleKey(int keyCode) override { return m_region.HandleKey(keyCode); }

private:
    void OnPaint(wxPaintEvent& event);
    void PaintPicture(wxDC& dc);
    void OnWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // Page Up/Down and Home/End move down the picture, with Ctrl across it; Ctrl with
    // an arrow moves a line. False for any other key.
    bool ScrollByKey(const wxKeyEvent& event);
    // The scroll bars and the region follow the video's place.
    void Relayout();
    void OnScrolled();

    std::shared_ptr<const RgbFrame> m_frame;
    int64_t m_time = -1;
    wxBitmap m_scaled; // the frame at the size painted last
    bool m_scaleToFit = true;
    bool m_scrolling = false;
    OnDemandScrollBar m_horizontalBar{*this, [this] { OnScrolled(); }, wxHORIZONTAL};
    OnDemandScrollBar m_verticalBar{*this, [this] { OnScrolled(); }, wxVERTICAL};
    RegionSelectionView m_region{this};
};
