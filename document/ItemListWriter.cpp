/*
 * Writes a timeline model's items and their segments into a markup document as two separate lists.
 * Items go out in the order of the model's id map, each with its id and reference. Segments have a
 * list of their own, grouped by stream, and point back to their item through its reference and
 * stream. Item times and rates are stored as text, flags and sizes as 32-bit integers.
 */
#include "document/ItemListWriter.h"

#include "document/MarkupDocument.h"
#include "document/MediaNameMap.h"
#include "document/NumberText.h"
#include "document/ProjectFormat.h"
#include "model/TimelineModel.h"


using namespace ProjectFormat;

namespace {

// The value is stored as 32 bits however wide it arrives, because MarkupDocument narrows it when
// it formats an Int32.
void WriteInt(MarkupDocument& document, const wxString& name, int64_t value)
{
    document.WriteValue(name, MarkupValueType::Int32, value);
}

void WriteItem(MarkupDocument& document, const TimelineItem& item, int id, bool keepPaths, MediaNameMap* names)
{
    // Derived from the path at each save, so the two stored values agree: an empty second path
    // gives 0, any other gives 1.
    const int secondPathFlag = item.alternativePath.empty() ? 0 : 1;
    document.BeginElement(ItemElement);
    document.WriteText(PathValue, PathAsStored(item.path, keepPaths, names));
    document.WriteText(SecondPathValue, item.alternativePath);
    WriteInt(document, SecondPathFlagValue, secondPathFlag);
    WriteInt(document, StreamValue, item.stream);
    WriteInt(document, ReferenceValue, item.reference);
    WriteInt(document, FlagsValue, item.flags);
    document.WriteText(StartValue, FormatTime64Text(item.start));
    document.WriteText(EndValue, FormatTime64Text(item.end));
    WriteInt(document, AudioWordValue, item.hasAudio);
    WriteInt(document, MediaTypeValue, item.mediaKind);
    WriteInt(document, WidthValue, item.width);
    WriteInt(document, HeightValue, item.height);
    document.WriteText(MediaDurationValue, FormatTime64Text(item.mediaDuration));
    document.WriteText(OuterInValue, FormatTime64Text(item.outerIn));
    document.WriteText(OuterOutValue, FormatTime64Text(item.outerOut));
    document.WriteText(MediaInValue, FormatTime64Text(item.mediaIn));
    document.WriteText(MediaOutValue, FormatTime64Text(item.mediaOut));
    document.WriteText(FrameRateValue, FormatRealText(item.frameRate));
    document.WriteText(SpeedValue, FormatRealText(item.speed));
    const WaveFormat& audio = item.audioFormat;
    WriteInt(document, AudioExtraSizeValue, audio.extraSize);
    // Casting keeps the bits of a large unsigned rate but writes it as a negative number:
    // 4294967295 is stored as -1.
    WriteInt(document, AudioBytesPerSecondValue, static_cast<int32_t>(audio.averageBytesPerSecond));
    WriteInt(document, AudioBlockAlignValue, audio.blockAlign);
    WriteInt(document, AudioChannelsValue, audio.channels);
    WriteInt(document, AudioSampleRateValue, static_cast<int32_t>(audio.samplesPerSecond));
    WriteInt(document, AudioBitsValue, audio.bitsPerSample);
    WriteInt(document, AudioFormatTagValue, audio.formatTag);
    // The id is the item's key in the model's map, handed in by SaveItemList, not a field of the
    // item.
    WriteInt(document, ItemIdValue, id);
    document.WriteText(DisplayNameValue, item.displayName);
    WriteInt(document, NameWordValue, item.nameWord);
    document.WriteText(OuterInOffsetValue, FormatTime64Text(item.outerInOffset));
    document.WriteText(OuterOutOffsetValue, FormatTime64Text(item.outerOutOffset));
    WriteInt(document, TransitionTypeValue, item.transitionType);
    WriteInt(document, LaneValue, item.lane);
    document.EndElement(ItemElement);
}

void WriteSegment(MarkupDocument& document, const TimelineItem& owner, const ItemSegment& segment, int index)
{
    document.BeginElement(SegmentElement);
    WriteInt(document, SegmentTypeValue, segment.type);
    WriteInt(document, OwnerReferenceValue, owner.reference);
    WriteInt(document, IndexValue, index);
    WriteInt(document, OwnerStreamValue, owner.stream);
    document.WriteText(StartValue, FormatTime64Text(segment.start));
    document.WriteText(EndValue, FormatTime64Text(segment.end));
    // The casts below are unchecked, so a segment's type must match its real class. A segment of
    // another type gets just the common values written above.
    if (segment.type == SegmentCut) {
        WriteInt(document, FlagsValue, static_cast<const CutSegment&>(segment).flags);
    } else if (segment.type == SegmentLevelRamp) {
        const auto& ramp = static_cast<const LevelRampSegment&>(segment);
        document.WriteReal(StartLevelValue, ramp.startLevel);
        document.WriteReal(EndLevelValue, ramp.endLevel);
    } else if (segment.type == SegmentMedia) {
        const auto& media = static_cast<const MediaSegment&>(segment);
        document.WriteText(MediaSegmentPathValue, media.path);
        // Media times are Int64 values here, while WriteItem stores the same value names as text.
        // A reader must ask for the form that fits the element, since ReadText refuses an Int64
        // value.
        document.WriteValue(MediaInValue, MarkupValueType::Int64, media.mediaIn);
        document.WriteValue(MediaOutValue, MarkupValueType::Int64, media.mediaOut);
    }
    document.EndElement(SegmentElement);
}

} // namespace

int ItemListWriter::SaveItemList(const TimelineModel& model, MarkupDocument& document, bool keepPaths, MediaNameMap* names)
{
    document.BeginElement(ItemListElement);
    for (const auto& [id, item] : model.GetItemMap())
        WriteItem(document, *item, id, keepPaths, names);
    document.EndElement(ItemListElement);
    return 0;
}

int ItemListWriter::SaveItemSegments(const TimelineModel& model, MarkupDocument& document)
{
    // Segments are grouped in this stream order, and by id within a stream. With item 3 on stream
    // 1 and item 7 on stream 4, the segments of item 7 come first. An item on a stream not listed
    // here adds no segments.
    static constexpr int kStreamOrder[] = {0, 4, 5, 1, 2, 12, 6, 7};
    document.BeginElement(SegmentListElement);
    for (int stream : kStreamOrder) {
        for (const auto& [id, item] : model.GetItemMap()) {
            if (item->stream != stream)
                continue;
            // Numbering restarts at 0 for each item, so an index has a meaning only together with
            // the owner's reference and stream.
            int index = 0;
            for (const auto& segment : item->segments)
                WriteSegment(document, *item, *segment, index++);
        }
    }
    document.EndElement(SegmentListElement);
    return 0;
}
