/*
 * Writes the items of a model, and separately their segments, as two list elements of a project
 * document. The value order matches the order in which ItemListReader asks for them, so the two
 * have to change together. A segment names its owner by stream and reference instead of item id,
 * and it returns to the same item only if that pair is distinct in the model. Within an item, file
 * order is the segment order the reader restores.
 */
#include "document/sections/ItemListWriter.h"

#include "document/markup/MarkupDocument.h"
#include "document/package/MediaNameMap.h"
#include "document/markup/NumberText.h"
#include "document/project/ProjectFormat.h"
#include "model/timeline/TimelineModel.h"


using namespace ProjectFormat;

namespace {

// The 64-bit parameter lets fields of different integer types share one call; the stored type is
// Int32, so callers pass values that fit it.
void WriteInt(MarkupDocument& document, const wxString& name, int64_t value)
{
    document.WriteValue(name, MarkupValueType::Int32, value);
}

void WriteItem(MarkupDocument& document, const TimelineItem& item, int id, bool keepPaths, MediaNameMap* names)
{
    // Derived from the path at each save, so the flag and the path cannot disagree in the file.
    const int secondPathFlag = item.alternativePath.empty() ? 0 : 1;
    document.BeginElement(ItemElement);
    document.WriteText(PathValue, PathAsStored(item.path, keepPaths, names));
    // keepPaths governs the main path; the second path is written as it stands.
    document.WriteText(SecondPathValue, item.alternativePath);
    WriteInt(document, SecondPathFlagValue, secondPathFlag);
    WriteInt(document, StreamValue, item.stream);
    WriteInt(document, ReferenceValue, item.reference);
    WriteInt(document, FlagsValue, item.flags);
    // Times go out as text, because they are 64-bit while WriteInt stores 32.
    document.WriteUtf8Text(StartValue, FormatTime64Utf8(item.start));
    document.WriteUtf8Text(EndValue, FormatTime64Utf8(item.end));
    WriteInt(document, AudioWordValue, item.hasAudio);
    WriteInt(document, MediaTypeValue, item.mediaKind);
    WriteInt(document, WidthValue, item.width);
    WriteInt(document, HeightValue, item.height);
    document.WriteUtf8Text(MediaDurationValue, FormatTime64Utf8(item.mediaDuration));
    document.WriteUtf8Text(OuterInValue, FormatTime64Utf8(item.outerIn));
    document.WriteUtf8Text(OuterOutValue, FormatTime64Utf8(item.outerOut));
    document.WriteUtf8Text(MediaInValue, FormatTime64Utf8(item.mediaIn));
    document.WriteUtf8Text(MediaOutValue, FormatTime64Utf8(item.mediaOut));
    document.WriteUtf8Text(FrameRateValue, FormatRealUtf8(item.frameRate));
    document.WriteUtf8Text(SpeedValue, FormatRealUtf8(item.speed));
    const WaveFormat& audio = item.audioFormat;
    WriteInt(document, AudioExtraSizeValue, audio.extraSize);
    // A rate above the signed 32-bit range is stored as the negative number with the same bits:
    // 3000000000 becomes -1294967296. ReadAudioField casts it back to the field's type.
    WriteInt(document, AudioBytesPerSecondValue, static_cast<int32_t>(audio.averageBytesPerSecond));
    WriteInt(document, AudioBlockAlignValue, audio.blockAlign);
    WriteInt(document, AudioChannelsValue, audio.channels);
    WriteInt(document, AudioSampleRateValue, static_cast<int32_t>(audio.samplesPerSecond));
    WriteInt(document, AudioBitsValue, audio.bitsPerSample);
    WriteInt(document, AudioFormatTagValue, audio.formatTag);
    // The id is the item's key in the model's map; the reader inserts the item under the same
    // number, which keeps references by id valid.
    WriteInt(document, ItemIdValue, id);
    document.WriteText(DisplayNameValue, item.displayName);
    WriteInt(document, NameWordValue, item.nameWord);
    document.WriteUtf8Text(OuterInOffsetValue, FormatTime64Utf8(item.outerInOffset));
    document.WriteUtf8Text(OuterOutOffsetValue, FormatTime64Utf8(item.outerOutOffset));
    WriteInt(document, TransitionTypeValue, item.transitionType);
    WriteInt(document, LaneValue, item.lane);
    document.EndElement(ItemElement);
}

void WriteSegment(MarkupDocument& document, const TimelineItem& owner, const ItemSegment& segment, int index)
{
    document.BeginElement(SegmentElement);
    // The reader fails the whole section if one of these four leading values is missing, so they
    // are written for every type of segment.
    WriteInt(document, SegmentTypeValue, segment.type);
    WriteInt(document, OwnerReferenceValue, owner.reference);
    WriteInt(document, IndexValue, index);
    WriteInt(document, OwnerStreamValue, owner.stream);
    document.WriteUtf8Text(StartValue, FormatTime64Utf8(segment.start));
    document.WriteUtf8Text(EndValue, FormatTime64Utf8(segment.end));
    // The type field alone decides the casts below, so it must agree with the segment's actual
    // class. Another type is stored with the common values and nothing more.
    if (segment.type == SegmentCut) {
        WriteInt(document, FlagsValue, static_cast<const CutSegment&>(segment).flags);
    } else if (segment.type == SegmentLevelRamp) {
        const auto& ramp = static_cast<const LevelRampSegment&>(segment);
        document.WriteReal(StartLevelValue, ramp.startLevel);
        document.WriteReal(EndLevelValue, ramp.endLevel);
    } else if (segment.type == SegmentMedia) {
        const auto& media = static_cast<const MediaSegment&>(segment);
        document.WriteText(MediaSegmentPathValue, media.path);
        // The media times are typed Int64 values, unlike the start and end above, which are time
        // text; LoadItemSegments reads them back with Int64 accordingly.
        document.WriteValue(MediaInValue, MarkupValueType::Int64, media.mediaIn);
        document.WriteValue(MediaOutValue, MarkupValueType::Int64, media.mediaOut);
    }
    document.EndElement(SegmentElement);
}

} // namespace

// Items follow the order of the model's map. names may be null, as the list is only passed on to
// PathAsStored.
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
    // The order in which streams are written. The reader finds owners by key and does not depend
    // on it, but a stream left out here has its segments left out of the file.
    static constexpr int kStreamOrder[] = {0, 4, 5, 1, 2, 12, 6, 7};
    document.BeginElement(SegmentListElement);
    for (int stream : kStreamOrder) {
        for (const auto& [id, item] : model.GetItemMap()) {
            if (item->stream != stream)
                continue;
            // The index starts again for each item: three segments are numbered 0, 1 and 2.
            int index = 0;
            for (const auto& segment : item->segments)
                WriteSegment(document, *item, *segment, index++);
        }
    }
    document.EndElement(SegmentListElement);
    return 0;
}
