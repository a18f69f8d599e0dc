#pragma once
// The extra audio track (stream 12): audio clips of its own that stay where they are
// put, reported as track kind 12 when no clip is hit.
#include "ui/timeline/AudioTrackWnd.h"

class ExtraAudioTrackWnd : public AudioTrackWnd {
public:
    using AudioTrackWnd::AudioTrackWnd;
    int GetTrackKind() const override { return 12; }
};
