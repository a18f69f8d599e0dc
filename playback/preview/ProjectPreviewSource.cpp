/*
 * Plays a project's renderer in the preview and carries the preview across the renderer's
 * rebuilds. ShowProject registers as a listener, collects the clip start and end times as jump
 * targets and hands the renderer to the base class. A rebuild first suspends playback and keeps
 * the position and playing state in m_standing; once it is done, the renderer is shown again from
 * there.
 */
#include "playback/preview/ProjectPreviewSource.h"

#include <algorithm>

#include "playback/renderer/ClipListTarget.h"
#include "playback/renderer/TimelineRenderer.h"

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

ProjectPreviewSource::~ProjectPreviewSource()
{
    Follow(nullptr);
}

void ProjectPreviewSource::Follow(TimelineRenderer* renderer)
{
    // OnRendererRebuilt comes back here through ShowProject with the same renderer; returning
    // early avoids registering twice.
    if (renderer == m_followed)
        return;
    // The renderer may be gone already (a closed project): then there is nothing to leave.
    if (m_followed && !m_followedAlive.expired())
        m_followed->RemoveRebuildListener(this);
    m_followed = renderer;
    m_followedAlive = renderer ? renderer->AliveToken() : std::weak_ptr<TimelineRenderer*>();
    m_suspended = false;
    if (renderer)
        renderer->AddRebuildListener(this);
}

void ProjectPreviewSource::CloseGraph()
{
    Follow(nullptr);
    VideoPreviewSource::CloseGraph();
}

void ProjectPreviewSource::OnRendererRebuilding()
{
    // A second Suspend would read the position after the pipeline was detached and overwrite
    // m_standing with it.
    if (!m_suspended) {
        m_standing = Suspend();
        m_suspended = true;
    }
}

void ProjectPreviewSource::OnRendererRebuilt()
{
    // A rebuild on another thread gives no warning before it.
    OnRendererRebuilding();
    // Follow returns early for an unchanged renderer and so does not clear this flag.
    m_suspended = false;
    timeShownFirst = m_standing.position;
    if (Failed(ShowProject(*m_followed))) {
        CloseGraph();
        if (m_emptyRequest)
            m_emptyRequest->ShowEmpty();
        return;
    }
    if (m_standing.playing)
        Play();
}

void ProjectPreviewSource::OnRendererOverlaysEdited()
{
    if (!m_suspended)
        Pipeline().RefreshLists();
}

HResult ProjectPreviewSource::ShowProject(TimelineRenderer& renderer)
{
    Follow(&renderer);
    BoundaryCollector clips;
    renderer.FillClipList(&clips);
    std::sort(clips.times.begin(), clips.times.end());
    clips.times.erase(std::unique(clips.times.begin(), clips.times.end()), clips.times.end());
    m_boundaries = std::move(clips.times);
    return ShowRenderer(renderer);
}

int64_t ProjectPreviewSource::NextBoundary(int64_t t)
{
    // With boundaries 0, 40 and 100, t = 40 gives 100, and t = 100 stays at 100.
    const auto next = std::upper_bound(m_boundaries.begin(), m_boundaries.end(), t);
    return next == m_boundaries.end() ? t : *next;
}

int64_t ProjectPreviewSource::PreviousBoundary(int64_t t)
{
    // With the same boundaries, t = 40 gives 0 and t = 41 gives 40.
    const auto next = std::lower_bound(m_boundaries.begin(), m_boundaries.end(), t);
    return next == m_boundaries.begin() ? 0 : *std::prev(next);
}
