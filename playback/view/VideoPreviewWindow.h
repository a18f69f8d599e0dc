#pragma once
// A window that paints the newest frame its preview source gave it, scaled to fit (the
// aspect ratio kept, black around it) or at its own size. The windows of the project
// preview, the clip player and the transition preview are these.
#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "playback/VideoFrameTarget.h"
#include "playback/VideoPlacement.h"

class VideoPreviewWindow : public wxWindow, public VideoFrameTarget {
public:
    VideoPreviewWindow(wxWindow* parent, wxWindowID id = wxID_ANY);

    void SetScaleToFit(bool on);
    bool IsScaleToFit() const { return m_scaleToFit; }
    // Where the video shows in the window now.
    VideoRect VideoArea() const;
    // The frame shown and its time (-1: none).
    std::shared_ptr<const RgbFrame> ShownFrame() const { return m_frame; }
    int64_t ShownTime() const { return m_time; }

    // VideoFrameTarget
    void ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame) override;
    void ClearFrame() override;

private:
    void OnPaint(wxPaintEvent& event);

    std::shared_ptr<const RgbFrame> m_frame;
    int64_t m_time = -1;
    wxBitmap m_scaled; // the frame at the size painted last
    bool m_scaleToFit = true;
};
