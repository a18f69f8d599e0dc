/*
 * Keeps a track's sources sorted by start, which the binary searches in SourceAt and NextSource
 * and the front and back reads in Start and Stop depend on. AddSource makes room through
 * ClearRange, which in turn cuts at both ends with SplitAt, and then inserts by start. The track
 * owns its sources; the lookups lend plain pointers, and RemoveSource gives ownership back.
 */
#include "platform/media/edit/EditTrack.h"

#include <algorithm>

#include "platform/media/edit/EditTimes.h"

int64_t EditTrack::Start() const { return m_sources.empty() ? 0 : m_sources.front()->Start(); }
int64_t EditTrack::Stop() const { return m_sources.empty() ? 0 : m_sources.back()->Stop(); }

void EditTrack::Sort()
{
    // Sources with equal starts keep their relative order.
    std::stable_sort(m_sources.begin(), m_sources.end(),
                     [](const auto& a, const auto& b) { return a->Start() < b->Start(); });
}

// Whether a source moves depends on its start alone: one that begins before time stays put even if
// it plays past it.
void EditTrack::MoveEverythingFrom(int64_t time, int64_t delta)
{
    EditLayer::MoveEverythingFrom(time, delta);
    for (auto& source : m_sources)
        if (source->Start() >= time)
            source->MoveBy(delta);
    Sort();
}

// Touching sources share an edge, and both sides of it snap to the same boundary, so no gap opens
// between them. At 25 frames a second a source over [0, 100000) covers a quarter of a frame; both
// ends snap to 0 and it is removed.
void EditTrack::FixTimes(double frameRate)
{
    EditLayer::FixTimes(frameRate);
    for (auto& source : m_sources)
        source->SetStartStop(SnapToFrame(source->Start(), frameRate), SnapToFrame(source->Stop(), frameRate));
    // A source that snapped to nothing plays nothing.
    std::erase_if(m_sources, [](const auto& source) { return source->Length() <= 0; });
}

EditTrack::EditTrack(const EditTrack& other) : EditLayer(other)
{
    m_sources.reserve(other.m_sources.size());
    for (const auto& source : other.m_sources)
        m_sources.push_back(std::make_unique<EditSource>(*source));
}

std::unique_ptr<EditLayer> EditTrack::Clone() const
{
    // The copy constructor is private, so make_unique could not call it.
    return std::unique_ptr<EditLayer>(new EditTrack(*this));
}

void EditTrack::ClearRange(int64_t start, int64_t stop)
{
    if (stop <= start)
        return;
    // After both cuts no source reaches over an end, so the removal can test for sources wholly
    // inside. Clearing [10, 20) from a source over [0, 30) leaves [0, 10) and [20, 30).
    SplitAt(start);
    SplitAt(stop);
    std::erase_if(m_sources, [&](const auto& source) { return source->Start() >= start && source->Stop() <= stop; });
}

HResult EditTrack::AddSource(std::unique_ptr<EditSource> source)
{
    if (!source || source->Length() <= 0)
        return E_INVALIDARG;
    ClearRange(source->Start(), source->Stop());
    const auto at = std::find_if(m_sources.begin(), m_sources.end(),
                                 [&](const auto& other) { return other->Start() > source->Start(); });
    m_sources.insert(at, std::move(source));
    return S_OK;
}

std::unique_ptr<EditSource> EditTrack::RemoveSource(const EditSource* source)
{
    const auto at = std::find_if(m_sources.begin(), m_sources.end(), [&](const auto& s) { return s.get() == source; });
    if (at == m_sources.end())
        return nullptr;
    auto taken = std::move(*at);
    m_sources.erase(at);
    return taken;
}

EditSource* EditTrack::SourceAtIndex(size_t index) const
{
    return index < m_sources.size() ? m_sources[index].get() : nullptr;
}

EditSource* EditTrack::SourceAt(int64_t time) const
{
    // The last source that starts at or before time, if it is still playing.
    const auto after = std::upper_bound(m_sources.begin(), m_sources.end(), time,
                                        [](int64_t t, const auto& source) { return t < source->Start(); });
    if (after == m_sources.begin())
        return nullptr;
    EditSource* candidate = std::prev(after)->get();
    return candidate->Contains(time) ? candidate : nullptr;
}

EditSource* EditTrack::NextSource(int64_t time) const
{
    const auto at = std::lower_bound(m_sources.begin(), m_sources.end(), time,
                                     [](const auto& source, int64_t t) { return source->Start() < t; });
    return at == m_sources.end() ? nullptr : at->get();
}

HResult EditTrack::SplitAt(int64_t time)
{
    EditSource* source = SourceAt(time);
    if (!source)
        return S_FALSE;
    auto tail = source->SplitAt(time);
    if (!tail)
        return S_FALSE;
    const auto at = std::find_if(m_sources.begin(), m_sources.end(), [&](const auto& s) { return s.get() == source; });
    // The tail starts where the shortened source now stops, so the place right after it keeps the
    // order by start.
    m_sources.insert(std::next(at), std::move(tail));
    return S_OK;
}
