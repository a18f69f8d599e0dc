/*
 * Walks the object list from its end and stops at the first object that is shown at the layer's
 * time and holds the point.
 */
#include "playback/renderer/ObjectHitLayer.h"

#include "playback/compose/OverlayRenderer.h"

HResult ObjectHitLayer::HitTest(const PointF& point, uint32_t reach, int* objectId)
{
    if (!objectId)
        return E_POINTER;
    *objectId = -1;
    const float margin = static_cast<float>(reach);
    for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object) {
        if (!*object || !OverlayRenderer::IsShownAt(**object, m_time))
            continue;
        const RectF& r = (*object)->placement;
        // Both edges count: with reach 4, a rectangle at x 10 of width 20 is hit from 6 to 34.
        const bool inside = !r.HasArea() || (point.x >= r.x - margin && point.x <= r.x + r.width + margin &&
                                             point.y >= r.y - margin && point.y <= r.y + r.height + margin);
        if (inside) {
            *objectId = (*object)->id;
            return S_OK;
        }
    }
    return S_FALSE;
}
