#pragma once
// A track of the editing timeline as the model sees it. Entry i of a composition is the
// number of sources on its i-th track; entry i of a track is 1 for a media source and
// 0 for a blank one. The handle refers into the renderer's timeline: it is meant to be
// used right away, not kept across edits of the renderer.
#include "model/timeline/RendererSurface.h"
#include "platform/media/edit/EditLayer.h"

class RendererTrackHandle : public RendererTrack {
public:
    explicit RendererTrackHandle(EditLayer& layer) : m_layer(layer) {}
    // E_INVALIDARG for an index out of range; E_POINTER for a null out.
    HResult GetEntry(int index, int* out) override;
    EditLayer& Layer() const { return m_layer; }

private:
    EditLayer& m_layer;
};
