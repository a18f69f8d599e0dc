#pragma once
// The clip preview player's window: the canvas shows it in modes 1 and 2 and opens one
// media file in it at a time (Player().OpenMedia / OpenPicture).
#include "playback/preview/ClipPreviewPlayer.h"
#include "playback/view/VideoPreviewWindow.h"

class PreviewPlayerWnd : public VideoPreviewWindow {
public:
    // clock: null for the wall clock.
    explicit PreviewPlayerWnd(wxWindow* parent, const PlaybackClock* clock = nullptr);

    ClipPreviewPlayer& Player() { return m_player; }
    PreviewSource& Source() { return m_player; }

private:
    ClipPreviewPlayer m_player;
};
