/*
 * Times scrolls from the last admitted change; refused ones do not restart the interval.
 */
#include "ui/timeline/core/layout/SelectionScrollGate.h"

bool SelectionScrollGate::Admit(int flags, Clock::time_point now)
{
    if ((flags & kFromTracks) != 0 || now - m_lastScroll <= kInterval)
        return false;
    m_lastScroll = now;
    return true;
}
