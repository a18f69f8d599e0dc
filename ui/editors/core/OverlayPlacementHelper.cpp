/*
 * Carries out a drag between clips in two steps that have to come in order: CloneObject keeps the
 * object as it was, then MoveObject tests the target with that copy and changes the live object.
 * The copy stays after a move, until another CloneObject replaces it.
 */
#include "ui/editors/core/OverlayPlacementHelper.h"

#include <algorithm>

#include "model/overlays/OverlayObject.h"
#include "model/timeline/TimelineModel.h"
#include "ui/editors/core/OverlayPlacementRules.h"

OverlayPlacementHelper::OverlayPlacementHelper(std::function<TimelineModel*()> model, PlacementListener& listener)
    : m_model(std::move(model)), m_listener(listener)
{
}

OverlayPlacementHelper::~OverlayPlacementHelper() = default;

void OverlayPlacementHelper::CloneObject(int id)
{
    OverlayObject* object = nullptr;
    TimelineModel* model = m_model();
    if (model && Succeeded(model->GetOverlayObject(id, &object)) && object)
        m_clone = object->Clone();
}

bool OverlayPlacementHelper::MoveObject(int id, int64_t time, int64_t dropTime)
{
    TimelineModel* model = m_model();
    OverlayObject* object = nullptr;
    if (!model || !m_clone || Failed(model->GetOverlayObject(id, &object)) || !object)
        return false;
    const OverlayPlacementRules rules(*model);
    const std::optional<ClipSpan> target = rules.ClipAt(dropTime);
    if (!target || target->id == object->ownerItemId)
        return false;
    // PlaceObject looks the clip up again from start, so a time before the target clip could pick
    // a different clip.
    const int64_t start = std::max(time, target->start);
    if (!rules.CanPlace(id, time, dropTime) || rules.IsPlacementBlocked(*m_clone, id, start, object->lane))
        return false;
    bool laneReset = false;
    if (!rules.PlaceObject(*object, start, &laneReset))
        return false;
    m_listener.OnObjectPlaced(*object, laneReset);
    return true;
}
