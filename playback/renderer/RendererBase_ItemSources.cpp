// What the editing timeline holds of one item: the summed length of the sources on
// the main video track that plays it (pictures held for a transition are not its media). Readers of older project files compare it with
// the item's length to see whether the stored media range still describes the clip.
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/items/TimelineItem.h"
#include "playback/renderer/RendererBase.h"

HResult RendererBase::GetItemSourceLength(int /*itemId*/, const TimelineItem& item, int64_t* length)
{
    if (!length)
        return E_POINTER;
    const EditTrack* track = item.stream == StreamMainVideo ? MainVideoTrackAt(item.start) : nullptr;
    if (!track)
        return E_FAIL;
    int64_t sum = 0;
    for (size_t index = 0; index < track->SourceCount(); ++index)
        if (const EditSource* source = track->SourceAtIndex(index); !source->IsHeld())
            sum = AddSaturated(sum, source->Length());
    *length = sum;
    return S_OK;
}
