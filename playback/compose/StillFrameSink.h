#pragma once
// The one-shot end of a still-frame render: keeps the first picture of the main video
// group and, when asked, of the second, and signals once it has every picture wanted.
// Pictures arrive on the render thread; they are read after the run has ended.
#include <atomic>

#include "platform/media/render/RenderSink.h"
#include "platform/thread/Event.h"

class StillFrameSink : public RenderSink {
public:
    StillFrameSink(int mainGroup, int secondGroup) : m_mainGroup(mainGroup), m_secondGroup(secondGroup) {}

    HResult OnVideoFrame(int groupIndex, int64_t time, const RgbFrame& frame) override;
    HResult OnAudioBuffer(int, int64_t, const AudioBuffer&) override { return S_OK; }

    // Set once every picture wanted has arrived.
    Event& Done() { return m_done; }
    const RgbFrame& Main() const { return m_main; }
    const RgbFrame& Second() const { return m_second; }
    bool HasSecond() const { return m_haveSecond; }

private:
    const int m_mainGroup;
    const int m_secondGroup; // -1: not wanted
    RgbFrame m_main, m_second; // render thread until Done
    bool m_haveMain = false, m_haveSecond = false;
    Event m_done{Event::ResetMode::Manual};
};
