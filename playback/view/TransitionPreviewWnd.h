#pragma once
// The transition preview's window: the canvas shows it in mode 0 and gives it the
// transition type the user picked (Preview().SetTransition).
#include "playback/preview/TransitionPreview.h"
#include "playback/view/VideoPreviewWindow.h"

class TransitionPreviewWnd : public VideoPreviewWindow {
public:
    explicit TransitionPreviewWnd(wxWindow* parent, const PlaybackClock* clock = nullptr);

    TransitionPreview& Preview() { return m_preview; }
    PreviewSource& Source() { return m_preview; }

private:
    TransitionPreview m_preview;
};
