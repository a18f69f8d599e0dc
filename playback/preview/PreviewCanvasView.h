#pragma once
// The window side of the preview canvas as the transport drives it: which preview
// window shows, the position slider, the time readout, the caption and the size label.
// The canvas window implements it; tests record what it is told. UI thread only.
#include <cstdint>

#include <wx/string.h>

class PreviewCanvasView {
public:
    virtual ~PreviewCanvasView() = default;
    // Shows the window of the mode (PreviewCanvasTransport::Mode) and hides the others;
    // -1 hides them all.
    virtual void ShowPreviewWindow(int mode) = 0;
    // Range and position of the slider, in milliseconds.
    virtual void SetSlider(int64_t rangeMs, int64_t positionMs) = 0;
    virtual void SetReadout(const wxString& text) = 0;
    virtual void SetCaption(const wxString& text) = 0;
    virtual void UpdateSizeLabel() = 0;
    virtual bool IsFullScreen() = 0;
    virtual void LeaveFullScreen() = 0;
};
