#include "document/sections/LegacyItemEditReader.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/NumberText.h"
#include "document/project/ProjectFormat.h"
#include "model/timeline/RendererSurface.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"

#include <algorithm>
#include <map>

using namespace ProjectFormat;

namespace {

enum LegacyEditKind { EditCut = 0, EditLevelRamp = 1, EditMediaRange = 2, EditSpeed = 3 };

int64_t ReadEditTime(const MarkupDocument& element, const wxString& name, int& cursor, float version)
{
    wxString text;
    if (!element.ReadText(name, text, cursor))
        return 0;
    const int64_t value = ParseTime64Text(text);
    if (version >= TimeTextVersion)
        return value;
    // Older files count whole milliseconds in 32 bits.
    return static_cast<int64_t>(static_cast<int32_t>(value)) * UnitsPerMillisecond;
}

void InsertSegment(TimelineItem& item, int position, std::unique_ptr<ItemSegment> segment)
{
    // Positions come from the file: keep them inside the list.
    const size_t at = std::clamp<size_t>(position < 0 ? 0 : static_cast<size_t>(position), 0, item.segments.size());
    item.segments.insert(item.segments.begin() + static_cast<std::ptrdiff_t>(at), std::move(segment));
}

// Segments need a span whose length can be taken; a media range is kept as stored
// (the item's outer in may lie after its outer out) as long as a project holds it.
bool AreUsableTimes(int kind, int64_t start, int64_t end)
{
    if (kind == EditSpeed)
        return true;
    if (kind == EditMediaRange)
        return IsProjectTime(start) && IsProjectTime(end);
    return IsUsableSpan(start, end);
}

// A media range stored by an older version still describes the clip while the editing
// timeline plays the whole item: media in then starts at the outer in and media out
// gives up the outer out, keeping at least half a frame when the two cross.
void FitMediaRangeToSources(TimelineModel& model, int id, TimelineItem& item)
{
    if (item.mediaIn == item.mediaOut)
        return;
    RendererSurface* renderer = model.GetRenderer();
    int64_t sourceLength = 0;
    if (!renderer || Failed(renderer->GetItemSourceLength(id, item, &sourceLength)))
        return;
    if (sourceLength != SubtractSaturated(item.end, item.start))
        return;
    item.mediaIn = item.outerIn;
    item.mediaOut = SubtractSaturated(item.mediaOut, item.outerOut);
    if (item.mediaIn > item.mediaOut)
        item.mediaOut = AddSaturated(item.mediaIn, FrameLengthUnits(2.0 * item.frameRate));
}

} // namespace

HResult LegacyItemEditReader::LoadLegacyItemEdits(TimelineModel& model, const MarkupDocument& section, float version)
{
    std::map<std::pair<int, int>, std::pair<int, TimelineItem*>> owners; // (stream, reference) -> (id, item)
    for (const auto& [id, item] : model.GetItemMap()) {
        item->ClearSegments();
        owners.emplace(std::make_pair(item->stream, item->reference), std::make_pair(id, item));
    }
    int elementCursor = 0;
    MarkupDocument element;
    while (section.FindChild(LegacyEditElement, element, elementCursor)) {
        int cursor = 0;
        int kind = 0, reference = 0, position = 0, stream = 0;
        const MarkupValueType int32 = MarkupValueType::Int32;
        if (!element.ReadTypedInt(KindValue, kind, cursor, int32) ||
            !element.ReadTypedInt(OwnerReferenceValue, reference, cursor, int32))
            return E_FAIL;
        if ((kind == EditCut || kind == EditLevelRamp) && !element.ReadTypedInt(PositionValue, position, cursor, int32))
            return E_FAIL;
        if (!element.ReadTypedInt(OwnerStreamValue, stream, cursor, int32))
            return E_FAIL;
        if (stream == 4)
            continue;
        int64_t start = 0, end = 0;
        double speed = 1.0;
        float startLevel = 0.0f, endLevel = 0.0f;
        if (kind != EditSpeed) {
            start = ReadEditTime(element, StartValue, cursor, version);
            end = ReadEditTime(element, EndValue, cursor, version);
        } else {
            wxString text;
            if (element.ReadText(SpeedValue, text, cursor))
                speed = ParseRealText(NormalizeNumberText(text));
        }
        if (kind == EditLevelRamp) {
            element.ReadValueEx(StartLevelValue, startLevel, cursor);
            element.ReadValueEx(EndLevelValue, endLevel, cursor);
        }
        const auto owner = owners.find({stream, reference});
        if (owner == owners.end() || !AreUsableTimes(kind, start, end))
            continue;
        const auto [id, ownerItem] = owner->second;
        TimelineItem& item = *ownerItem;
        switch (kind) {
        case EditCut:
            InsertSegment(item, position, std::make_unique<CutSegment>(start, end, 0));
            break;
        case EditLevelRamp:
            InsertSegment(item, position, std::make_unique<LevelRampSegment>(start, end, startLevel, endLevel));
            break;
        case EditMediaRange:
            item.outerIn = start;
            item.outerOut = end;
            FitMediaRangeToSources(model, id, item);
            break;
        case EditSpeed:
            item.speed = ClipSpeedInRange(speed, item.speed);
            break;
        default:
            break;
        }
    }
    return S_OK;
}
