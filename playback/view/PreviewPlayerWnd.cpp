/*
 * Makes this window the player's frame target and the player's model the region's object source.
 */
#include "playback/view/PreviewPlayerWnd.h"

PreviewPlayerWnd::PreviewPlayerWnd(wxWindow* parent, const PlaybackClock* clock)
    : VideoPreviewWindow(parent), m_player(clock)
{
    m_player.SetFrameTarget(this);
    Region().SetObjectModel([this] { return &m_player.Model(); });
}
