#pragma once
// The renderer's answer to "which overlay object is under this point": the objects
// shown at one time, tested from the one drawn last (on top) down, each over its
// rectangle in project frame pixels widened by a reach, so a thin shape can be hit
// without pixel aim. An object without a rectangle covers the whole frame.
//
// Threads: UI thread; the object list must stay unchanged while the layer is used, so
// a layer is asked and dropped at once.
#include <memory>
#include <vector>

#include "model/overlays/OverlayObject.h"
#include "model/timeline/RendererSurface.h"

class ObjectHitLayer : public ObjectLayer {
public:
    ObjectHitLayer(const std::vector<std::unique_ptr<OverlayObject>>& objects, int64_t time)
        : m_objects(objects), m_time(time)
    {
    }

    // No two-value operations are known to this layer.
    HResult Call(uint32_t, uint32_t) override { return E_NOTIMPL; }
    // reach: how many frame pixels outside its rectangle still hit an object. S_OK with
    // the object's id, S_FALSE with -1 when nothing is there.
    HResult HitTest(const PointF& point, uint32_t reach, int* objectId) override;

private:
    const std::vector<std::unique_ptr<OverlayObject>>& m_objects;
    int64_t m_time;
};
