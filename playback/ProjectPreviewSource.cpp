/*
 * Collects the start and end of the clips the renderer lists and uses them as jump targets. The
 * boundaries are a snapshot taken by ShowProject, so it has to run again after the clips change.
 */
#include "playback/ProjectPreviewSource.h"

#include <algorithm>

#include "playback/ClipListTarget.h"
#include "playback/TimelineRenderer.h"

namespace {

class BoundaryCollector : public ClipListTarget {
public:
    void AddClip(int, int, int64_t start, int64_t end, const wxString&) override
    {
        times.push_back(start);
        times.push_back(end);
    }
    HResult SetClipRecords(const std::vector<std::unique_ptr<ItemVisualProperties>>&) override { return S_OK; }
    void ClearClips() override { times.clear(); }
    std::vector<int64_t> times;
};

} // namespace

HResult ProjectPreviewSource::ShowProject(TimelineRenderer& renderer)
{
    BoundaryCollector clips;
    renderer.FillClipList(&clips);
    std::sort(clips.times.begin(), clips.times.end());
    // Adjoining clips share an edge; unique removes the repeats, which works only on the sorted
    // list.
    clips.times.erase(std::unique(clips.times.begin(), clips.times.end()), clips.times.end());
    m_boundaries = std::move(clips.times);
    return ShowRenderer(renderer);
}

int64_t ProjectPreviewSource::NextBoundary(int64_t t)
{
    // Strictly after t: with boundaries 0, 5 and 9, a jump from 5 goes to 9, and from 9 it stays.
    const auto next = std::upper_bound(m_boundaries.begin(), m_boundaries.end(), t);
    return next == m_boundaries.end() ? t : *next;
}

int64_t ProjectPreviewSource::PreviousBoundary(int64_t t)
{
    const auto next = std::lower_bound(m_boundaries.begin(), m_boundaries.end(), t);
    return next == m_boundaries.begin() ? 0 : *std::prev(next);
}
