#pragma once
// The source of the empty picture the canvas shows when nothing is loaded: it has no
// content and refuses every transport command.
#include "playback/preview/PreviewSource.h"

class EmptyPreviewSource : public PreviewSource {
public:
    int64_t GetDuration() override { return 0; }
    void Close() override {}
    bool Play() override { return false; }
    bool PlayUntil(int64_t) override { return false; }
    bool IsPlaying() override { return false; }
    bool CanPlay() override { return false; }
    void Pause() override {}
    void Stop() override {}
    bool IsRunning() override { return false; }
    int64_t GetPosition() override { return 0; }
    void Seek(int64_t, bool) override {}
    bool CanSeek() override { return false; }
    bool HasContent() override { return false; }
    void GetFrameRate(double*) override {}
};
