/*
 * Supplies the answers of a renderer that does not override the optional operations, and holds the
 * factory that makes renderers. Most defaults refuse with E_NOTIMPL, while a few give a usable
 * result from the required virtuals or the record lists. SetRendererFactory has to run before
 * CreateRenderer for a model to get a renderer.
 */
#include "model/timeline/RendererSurface.h"

namespace {

RendererFactory& InstalledFactory()
{
    // Built on first use, so a factory can be installed even while other static objects are still
    // being initialised.
    static RendererFactory factory;
    return factory;
}

} // namespace

RendererSurface::~RendererSurface() = default;

HResult RendererSurface::DeleteRange(int, int64_t, int64_t, int, int, int)
{
    return E_NOTIMPL;
}

HResult RendererSurface::GetTrackObject(bool video, int trackIndex, std::shared_ptr<RendererTrack>* out)
{
    // Goes through the virtual track getters, so a renderer that overrides only those is served
    // here too.
    return video ? GetVideoTrack(trackIndex, out) : GetAudioTrack(trackIndex, out);
}

HResult RendererSurface::RemoveTrackSpan(RendererTrack&, int64_t, int64_t)
{
    return E_NOTIMPL;
}

int RendererSurface::GetGroupCount()
{
    // With no groups, a loop over the count has no index to hand to RebuildGroup.
    return 0;
}

HResult RendererSurface::RebuildGroup(int, int)
{
    return E_NOTIMPL;
}

// With this default and a non-empty transition list, ApplyClipSpeedsToRenderer returns a failure
// but still moves the records.
HResult RendererSurface::RebuildTransition(int, int, int, int)
{
    return E_NOTIMPL;
}

HResult RendererSurface::SetSourceSpeed(RendererTrack&, int, double)
{
    return E_NOTIMPL;
}

HResult RendererSurface::GetItemSourceLength(int, const TimelineItem&, int64_t*)
{
    return E_NOTIMPL;
}

HResult RendererSurface::FillAudioTrack(RendererTrack&, int64_t, int64_t, int)
{
    return E_NOTIMPL;
}

HResult RendererSurface::EnsureAudioGroup(const WaveFormat&, double)
{
    return E_NOTIMPL;
}

double RendererSurface::GetGroupOutputFrameRate(RendererGroup)
{
    // The group is ignored: all groups share the renderer's single rate.
    return GetFrameRate();
}

HResult RendererSurface::RunTimelineStep(TimelineStepData*, TimelineStepData*)
{
    return E_NOTIMPL;
}

void RendererSurface::AdjustFrameSize(int*, int*) {}

HResult RendererSurface::AddVideoSource(int, const wxString&, int64_t, int64_t, int64_t, int64_t)
{
    return E_NOTIMPL;
}

HResult RendererSurface::AddRecordingSource(const wxString&, int64_t, int64_t)
{
    return E_NOTIMPL;
}

HResult RendererSurface::ReplaceSourceMedia(const wxString&, int64_t, int64_t, int64_t, int64_t)
{
    return E_NOTIMPL;
}

HResult RendererSurface::ApplySnapshotEdit(int64_t, int64_t)
{
    return E_NOTIMPL;
}

HResult RendererSurface::AddAudioSource(int, const wxString&, int64_t, int64_t, int64_t, int64_t)
{
    return E_NOTIMPL;
}

HResult RendererSurface::TrimItem(int, int64_t, int64_t)
{
    return E_NOTIMPL;
}

HResult RendererSurface::AddTransition(const TransitionUpdateRecord& record, int, int)
{
    TransitionRecord entry;
    entry.start = record.rendererStart;
    entry.end = record.rendererEnd;
    entry.typeName = record.typeName;
    // Taken only for the append. The caller must not hold transitionLock already, because the
    // mutex is not recursive.
    std::lock_guard<std::mutex> lock(transitionLock);
    transitions.push_back(entry);
    return S_OK;
}

// Reports no size, 0 by 0, together with the renderer's own frame rate; all three pointers must be
// valid.
void RendererSurface::ProbeVideoFormat(int* width, int* height, double* rate)
{
    *width = 0;
    *height = 0;
    *rate = GetFrameRate();
}

void SetRendererFactory(RendererFactory factory)
{
    // Replaces the previous factory for later calls; an empty function makes CreateRenderer return
    // null again.
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<RendererSurface> CreateRenderer(TimelineModel& model)
{
    const RendererFactory& factory = InstalledFactory();
    if (!factory)
        return nullptr;
    try {
        // Only running out of memory becomes a null renderer; other exceptions from the factory
        // pass through to the caller.
        return factory(model);
    } catch (const std::bad_alloc&) {
        // A renderer that cannot be made leaves the model without one.
        return nullptr;
    }
}
