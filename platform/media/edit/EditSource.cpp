/*
 * Maps a span of the timeline onto a range of media. The speed is derived from the two lengths and
 * not stored, so changing either range changes it.
 */
#include "platform/media/edit/EditSource.h"

#include "platform/media/edit/EditTimes.h"

EditSource::EditSource(const wxString& mediaName, int64_t start, int64_t stop, int64_t mediaStart, int64_t mediaStop)
    : m_mediaName(mediaName), m_start(start), m_stop(stop), m_mediaStart(mediaStart), m_mediaStop(mediaStop)
{
}

std::unique_ptr<EditSource> EditSource::MakeBlank(int64_t start, int64_t stop)
{
    // A media range as long as the span gives a blank source speed 1.
    auto source = std::make_unique<EditSource>(wxString(), start, stop, 0, stop - start);
    source->m_blank = true;
    return source;
}

HResult EditSource::SetStartStop(int64_t start, int64_t stop)
{
    if (stop < start)
        return E_INVALIDARG;
    m_start = start;
    m_stop = stop;
    return S_OK;
}

void EditSource::MoveBy(int64_t delta)
{
    m_start += delta;
    m_stop += delta;
}

HResult EditSource::SetMediaTimes(int64_t mediaStart, int64_t mediaStop)
{
    if (mediaStop < mediaStart || mediaStart < 0)
        return E_INVALIDARG;
    m_mediaStart = mediaStart;
    m_mediaStop = mediaStop;
    return S_OK;
}

double EditSource::Speed() const
{
    // Guards the division, as an empty span is allowed.
    if (Length() <= 0)
        return 1.0;
    return static_cast<double>(m_mediaStop - m_mediaStart) / static_cast<double>(Length());
}

int64_t EditSource::MediaTimeAt(int64_t time) const
{
    if (Length() <= 0)
        return m_mediaStart;
    // Media 100–300 over timeline 0–100 gives 150 at time 25. Times outside the span are not
    // clamped.
    return m_mediaStart + MulDiv(time - m_start, m_mediaStop - m_mediaStart, Length());
}

std::unique_ptr<EditSource> EditSource::SplitAt(int64_t time)
{
    if (time <= m_start || time >= m_stop)
        return nullptr;
    auto tail = std::make_unique<EditSource>(*this);
    // Must be worked out before m_stop changes, because the mapping depends on the full length.
    // The tail, copied first, keeps the old stops.
    const int64_t mediaSplit = MediaTimeAt(time);
    tail->m_start = time;
    tail->m_mediaStart = mediaSplit;
    m_stop = time;
    m_mediaStop = mediaSplit;
    return tail;
}
