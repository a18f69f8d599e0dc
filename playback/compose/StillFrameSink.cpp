/*
 * Copies the first frame of each wanted group, ignores later ones, and treats a negative second
 * group as nothing to wait for.
 */
#include "playback/compose/StillFrameSink.h"

HResult StillFrameSink::OnVideoFrame(int groupIndex, int64_t /*time*/, const RgbFrame& frame)
{
    if (groupIndex == m_mainGroup && !m_haveMain) {
        m_main = frame;
        m_haveMain = true;
    } else if (groupIndex == m_secondGroup && !m_haveSecond) {
        m_second = frame;
        m_haveSecond = true;
    }
    if (m_haveMain && (m_secondGroup < 0 || m_haveSecond))
        m_done.Set();
    return S_OK;
}
