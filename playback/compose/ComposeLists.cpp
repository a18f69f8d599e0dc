/*
 * Builds a snapshot of everything drawn over the pictures, so that composing needs neither the
 * renderer nor the model afterwards. Values that would be looked up through the model, such as the
 * times of clips and objects, are resolved while copying. The result is shared as const, so
 * several holders can read it without a lock.
 */
#include "playback/compose/ComposeLists.h"

#include <mutex>

#include "model/items/ItemVisualProperties.h"
#include "model/timeline/RendererSurface.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/RendererBase.h"

std::shared_ptr<const ComposeLists> ComposeLists::CopyOf(RendererSurface& renderer)
{
    auto lists = std::make_shared<ComposeLists>();
    for (const auto& record : renderer.mediaRecords) {
        const auto* media = dynamic_cast<const ItemMediaRecord*>(record.get());
        TimelineItem* item = nullptr;
        // Records whose item is no longer in the model, or lies on another stream, are left out.
        if (media && media->model && media->model->FindItem(media->itemId, &item) && item &&
            item->stream == StreamSecondVideo)
            lists->secondVideo.push_back({item->start, item->end, record->rect, record->factor,
                                          record->FrameThickness(), record->FrameColour(),
                                          record->KeepsProportions()});
    }
    {
        std::lock_guard lock(renderer.captionLock);
        lists->captions = renderer.captions;
    }
    lists->objects.reserve(renderer.overlayObjects.size());
    for (const auto& object : renderer.overlayObjects) {
        if (!object)
            continue;
        // Resolved now: an owned object's times come from its owner item in the model.
        const int64_t start = object->GetStart(), end = object->GetEnd();
        std::unique_ptr<OverlayObject> copy = object->Clone();
        // The clone is cut off from its host and keeps the times read above, which is why they are
        // fetched from the original first.
        copy->host = nullptr;
        copy->coreStart = start;
        copy->coreEnd = end;
        lists->objects.push_back(std::move(copy));
    }
    // For another kind of renderer the captions stay marked as not shown and the region items stay
    // empty.
    if (const auto* base = dynamic_cast<const RendererBase*>(&renderer)) {
        lists->captionsShown = base->DrawsCaptions();
        if (base->Model()) {
            for (const auto& [id, item] : base->Model()->GetRegionItems().Items())
                lists->regionItems.push_back(*item);
        }
    }
    return lists;
}
