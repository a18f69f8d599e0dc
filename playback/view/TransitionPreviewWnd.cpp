/*
 * Makes this window the frame target of its transition preview.
 */
#include "playback/view/TransitionPreviewWnd.h"

TransitionPreviewWnd::TransitionPreviewWnd(wxWindow* parent, const PlaybackClock* clock)
    : VideoPreviewWindow(parent), m_preview(clock)
{
    m_preview.SetFrameTarget(this);
}
