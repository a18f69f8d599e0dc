// Reading what only project files of earlier versions carry.
#include "document/sections/LegacyProjectLoad.h"

#include "document/sections/ItemListReader.h"
#include "document/sections/LegacyClipTimes.h"
#include "document/sections/LegacyItemEditReader.h"
#include "document/sections/LegacyObjectReader.h"
#include "document/project/ProjectFormat.h"
#include "model/items/ItemFlags.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"

#include <vector>

using namespace ProjectFormat;

namespace {

// A main-video item whose length differs from its media by more than this no longer
// follows its media range.
constexpr int64_t kLengthTolerance = 5;

} // namespace

void LegacyProjectLoad::RebindObjectItems(TimelineModel& model)
{
    std::vector<int> orphans;
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream != StreamOverlayObject)
            continue;
        // The position comes from the file; the model answers a position outside its
        // list with no object.
        OverlayObject* object = nullptr;
        if (Succeeded(model.GetOverlayObjectAt(item->reference, &object)))
            item->reference = object->id;
        else
            orphans.push_back(id);
    }
    for (const int id : orphans)
        model.RemoveItemById(id);
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream != StreamMainVideo)
            continue;
        const int64_t mediaLength = SubtractSaturated(SubtractSaturated(item->mediaOut, item->mediaIn), item->CutLength());
        const int64_t difference = SubtractSaturated(SubtractSaturated(item->end, item->start), mediaLength);
        if (difference > kLengthTolerance || difference < -kLengthTolerance)
            item->flags |= ItemFlagAsIsUnbound;
    }
}

void LegacyProjectLoad::ReanchorZoomKeyframes(TimelineModel& model)
{
    int count = 0;
    model.GetZoomKeyframeCount(&count);
    for (int index = 0; index < count; ++index) {
        ZoomKeyframe* keyframe = nullptr;
        if (Failed(model.GetZoomKeyframeAt(index, &keyframe)))
            continue;
        TimelineItem* clip = nullptr;
        const int clipId = model.FindItemAtTime(StreamMainVideo, keyframe->start);
        if (!model.FindItem(clipId, &clip))
            continue;
        const int64_t shift = LegacyClipTimes::ClipShift(*clip);
        keyframe->ownerItemId = clipId;
        keyframe->start = AddSaturated(keyframe->start, shift);
        keyframe->end = AddSaturated(keyframe->end, shift);
    }
}

HResult LegacyProjectLoad::LoadSections(TimelineModel& model, const LegacyProjectSections& sections, float version)
{
    if (version >= ItemListFormatVersion) {
        if (version < ObjectItemVersion)
            RebindObjectItems(model);
        if (sections.itemExtras)
            ItemListReader::LoadLegacyOverlayObjects(model, *sections.itemExtras);
    } else {
        // The sections are read into a model that nothing else sees until the whole
        // file was read, so nothing has to be held back while they are; the markers
        // are read later through the section all versions share.
        if (sections.segments && LegacyItemEditReader::LoadLegacyItemEdits(model, *sections.segments, version) != S_OK)
            return E_FAIL;
        if (sections.objects)
            LegacyObjectReader::ReadProjectClipObject(model, *sections.objects);
        ReanchorZoomKeyframes(model);
    }
    if (sections.legacyObjects)
        LegacyObjectReader::ReadLegacyObjects(model, *sections.legacyObjects);
    return S_OK;
}
