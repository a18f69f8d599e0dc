/*
 * Answers entry queries by finding out whether the wrapped layer is a composition or a single
 * track, then counting or testing its sources.
 */
#include "playback/renderer/RendererTrackHandle.h"

#include "platform/media/edit/EditComposition.h"
#include "platform/media/edit/EditTrack.h"

HResult RendererTrackHandle::GetEntry(int index, int* out)
{
    if (!out)
        return E_POINTER;
    *out = 0;
    // Must come before the cast to size_t below, which would turn -1 into a huge index.
    if (index < 0)
        return E_INVALIDARG;
    if (const EditComposition* composition = m_layer.AsComposition()) {
        const EditTrack* track = composition->Track(index);
        if (!track)
            return E_INVALIDARG;
        *out = static_cast<int>(track->SourceCount());
        return S_OK;
    }
    const EditSource* source = m_layer.AsTrack()->SourceAtIndex(static_cast<size_t>(index));
    if (!source)
        return E_INVALIDARG;
    *out = source->IsBlank() ? 0 : 1;
    return S_OK;
}
