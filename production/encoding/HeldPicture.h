#pragma once
// A picture of the render thread held for the compose thread: a reference to a decoded
// picture (nothing copied), or a copy of the RGB pixels in a frame of a pool.
//
// Threads: held on the render thread, read and released on the compose thread.
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/render/VideoPicture.h"
#include "playback/preview/FramePool.h"

class HeldPicture {
public:
    HResult Hold(VideoPicture& picture, FramePool& pool);
    bool Empty() const { return m_frame->width <= 0; }
    // The picture held: the decoded one, or a view of the RGB copy.
    const AVFrame& View() const { return *m_frame; }
    // Lets the picture go; the RGB copy's frame goes back to the pool.
    void Release(FramePool& pool);

private:
    AvFramePtr m_frame = MakeAvFrame();
    RgbFrame m_rgb;
};
