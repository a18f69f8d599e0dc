// Objects over a stretch put into the main video (a held frame): an object that ran
// across the point where the clip was split keeps running over the stretch.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"

namespace {

// The two parts one object became when its clip was split: the same object on either
// side of the cut, in the same lane.
bool ArePartsOfOneObject(const OverlayObject& first, const OverlayObject& second)
{
    return first.lane == second.lane && first.kind == second.kind && first.name == second.name &&
           first.key == second.key && first.GetTypeName() == second.GetTypeName();
}

} // namespace

bool TimelineModel::AdjustAroundInsertedStretch(int prevId, int nextId, int newId, int64_t time, int64_t length)
{
    const TimelineItem* before = Find(prevId);
    if (!before)
        return false;
    const TimelineItem* stretch = Find(newId);
    const TimelineItem* after = Find(nextId);
    if (!stretch || !after || length <= 0)
        return true; // nothing on both sides to join over the stretch
    int64_t unused = time;
    MapRange(&time, &unused);
    const int64_t afterStart = after->start;
    const int64_t stretchStart = stretch->start, stretchEnd = stretch->end;

    std::vector<std::unique_ptr<OverlayObject>> middles;
    for (const OverlayObject* head : ObjectsOwnedBy(prevId)) {
        if (!(head->kind & OverlayObject::KindOwned) || head->GetEnd() != time)
            continue;
        for (const OverlayObject* tail : ObjectsOwnedBy(nextId)) {
            if (!(tail->kind & OverlayObject::KindOwned) || tail->GetStart() != afterStart ||
                !ArePartsOfOneObject(*head, *tail))
                continue;
            std::unique_ptr<OverlayObject> middle = head->Clone();
            middle->ownerItemId = newId;
            middle->leadIn = 0;
            middle->tailLength = 0;
            middle->SetStart(0);
            middle->SetEnd(stretchEnd - stretchStart);
            middles.push_back(std::move(middle));
            break;
        }
    }
    for (std::unique_ptr<OverlayObject>& middle : middles)
        AddOverlayObjectWithItem(std::move(middle));
    SyncObjectItems();
    UpdateDuration();
    return true;
}
