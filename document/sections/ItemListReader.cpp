/*
 * Rebuilds the items of a timeline model, and what hangs on them, from sections of a project file.
 * LoadItemList empties the model and fills it again; the other loaders look up their owners among
 * the items already there, so it has to run first. Segments find their item by stream and
 * reference, transition types and legacy objects by item id. A bad item stops the list with
 * E_FAIL, while a segment, type or object whose owner is not found is passed over. Media files
 * that are gone are resolved through search lists shared by the whole load.
 */
#include "document/sections/ItemListReader.h"
#include "document/markup/ValueCursor.h"
#include "model/TimeValues.h"
#include "document/sections/LegacyObjectReader.h"

#include <algorithm>
#include <cmath>

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/MediaSearchLists.h"
#include "document/markup/NumberText.h"
#include "document/project/ProjectFormat.h"
#include "model/ModelIds.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/media/RecordingNumber.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

#include <utility>
#include <vector>

#include <wx/filename.h>

using namespace ProjectFormat;

namespace {

// Reads through an int and casts to the field's own type, so one function serves audio fields of
// different types. A value that is not there leaves the field as it was.
template <typename Field>
void ReadAudioField(ValueCursor& values, const wxString& name, Field& field)
{
    int value = 0;
    if (values.Int(name, value))
        field = static_cast<Field>(value);
}

// Reads one item element; the id read, or -1 when the element has none.
int ReadItem(const MarkupDocument& element, TimelineItem& item)
{
    ValueCursor values(element);
    int secondPathFlag = 0;
    values.Text(PathValue, item.path);
    values.Text(SecondPathValue, item.alternativePath);
    values.Int(SecondPathFlagValue, secondPathFlag);
    values.Int(StreamValue, item.stream);
    values.Int(ReferenceValue, item.reference);
    // Whether flags were stored is remembered, because a stored 0 and no flags at all are treated
    // differently below.
    const bool hasFlags = values.Int(FlagsValue, item.flags);
    values.Time(StartValue, item.start);
    values.Time(EndValue, item.end);
    values.Int(AudioWordValue, item.hasAudio);
    values.Int(MediaTypeValue, item.mediaKind);
    values.Int(WidthValue, item.width);
    values.Int(HeightValue, item.height);
    values.Time(MediaDurationValue, item.mediaDuration);
    values.Time(OuterInValue, item.outerIn);
    values.Time(OuterOutValue, item.outerOut);
    values.Time(MediaInValue, item.mediaIn);
    values.Time(MediaOutValue, item.mediaOut);
    values.Real(FrameRateValue, item.frameRate);
    values.Real(SpeedValue, item.speed);
    WaveFormat& audio = item.audioFormat;
    ReadAudioField(values, AudioExtraSizeValue, audio.extraSize);
    ReadAudioField(values, AudioBytesPerSecondValue, audio.averageBytesPerSecond);
    ReadAudioField(values, AudioBlockAlignValue, audio.blockAlign);
    ReadAudioField(values, AudioChannelsValue, audio.channels);
    ReadAudioField(values, AudioSampleRateValue, audio.samplesPerSecond);
    ReadAudioField(values, AudioBitsValue, audio.bitsPerSample);
    ReadAudioField(values, AudioFormatTagValue, audio.formatTag);
    int id = -1;
    const bool hasId = values.Int(ItemIdValue, id);
    values.Text(DisplayNameValue, item.displayName);
    values.Int(NameWordValue, item.nameWord);
    values.Time(OuterInOffsetValue, item.outerInOffset);
    values.Time(OuterOutOffsetValue, item.outerOutOffset);
    values.Int(TransitionTypeValue, item.transitionType);
    values.Int(LaneValue, item.lane);

    // Without stored flags they are derived from the media range: in 0 and out 0, or in 1 and out
    // 0, mean no range and give ItemFlagAsIs, while in 0 and out 500 give 0. The extension change
    // below applies to stored flags alone.
    if (!hasFlags) {
        const bool noRange = (item.mediaIn == 0 && item.mediaOut == 0) || (item.mediaIn == 1 && item.mediaOut == 0);
        item.flags = noRange ? ItemFlagAsIs : 0;
    } else if (item.HasFlag(ItemFlagRecording)) {
        item.path = SetFileExtension(item.path, RecordingExtension);
    }
    (void)secondPathFlag; // the second path itself says whether there is one
    // Without an id the answer is -2, which tells LoadItemList to skip the entry or let the model
    // number it. A stored -1 is passed on as it is and refused there.
    return hasId ? id : -2;
}

// The first time of item that a project cannot hold: outside the project's range, a
// start before 0 or an end before the start. Null when every time is usable.
const int64_t* FindUnusableTime(const TimelineItem& item)
{
    // The start is checked first, so the end is then compared with a start known to be in range.
    // An end equal to the start passes, as does one equal to MaxProjectTime. The pointer returned
    // points into item and is good only while the item lives.
    if (item.start < 0 || item.start > MaxProjectTime)
        return &item.start;
    if (item.end < item.start || item.end > MaxProjectTime)
        return &item.end;
    // These times are tested one at a time and not against each other, so an outer out before the
    // outer in is accepted here.
    for (const int64_t* time : {&item.mediaDuration, &item.outerIn, &item.outerOut, &item.mediaIn, &item.mediaOut,
                                &item.outerInOffset, &item.outerOutOffset})
        if (!IsProjectTime(*time))
            return time;
    return nullptr;
}

// Rates and speeds that cannot scale a time fall back to the item's defaults; speeds
// beyond those the speed dialog offers are brought to its nearest end.
void DefaultUnusableRates(TimelineItem& item)
{
    // A freshly made item supplies the fallback values, so they are kept in one place, in
    // TimelineItem.
    const TimelineItem defaults;
    item.speed = ClipSpeedInRange(item.speed, defaults.speed);
    // NaN, infinity and negative rates are replaced; a rate of 0 is kept.
    if (!std::isfinite(item.frameRate) || item.frameRate < 0.0)
        item.frameRate = defaults.frameRate;
}

// The items by (stream, reference), in map order among equal keys: a lookup answers
// the first. One sorted list rather than a node per item.
class OwnersByReference {
public:
    // The index holds plain pointers to the model's items and is not updated, so it must not
    // outlive a change to the item map.
    explicit OwnersByReference(const TimelineModel& model)
    {
        m_owners.reserve(model.GetItemMap().size());
        for (const auto& [id, item] : model.GetItemMap())
            m_owners.push_back({{item->stream, item->reference}, item});
        // The sort has to be stable: items with the same key then stay in map order, which is what
        // makes the first one the answer.
        std::stable_sort(m_owners.begin(), m_owners.end(),
                         [](const Owner& a, const Owner& b) { return a.key < b.key; });
    }
    TimelineItem* Find(int stream, int reference) const
    {
        const std::pair<int, int> key{stream, reference};
        // The search stops at the first key not below the wanted one, which may be a different
        // key: with (0,1) and (0,3) stored, looking for (0,2) lands on (0,3). The comparison after
        // it turns that into null.
        const auto found = std::lower_bound(m_owners.begin(), m_owners.end(), key,
                                            [](const Owner& owner, const std::pair<int, int>& k) { return owner.key < k; });
        return found != m_owners.end() && found->key == key ? found->item : nullptr;
    }

private:
    struct Owner {
        // Stream first, then reference; pairs compare in that order.
        std::pair<int, int> key;
        TimelineItem* item;
    };
    std::vector<Owner> m_owners;
};

// The file a media segment plays, after the searches of this load; empty to drop it.
// A file found as stored or chosen by the user is registered with the model.
wxString LocateSegmentMedia(TimelineModel& model, const wxString& path, bool interactive, MediaSearchLists& lists)
{
    // An empty path is not a missing file: it goes back without a search or a question, and
    // LoadItemSegments keeps such a segment.
    if (path.empty())
        return path;
    if (wxFileName::FileExists(path)) {
        model.AddMediaPath(path);
        return path;
    }
    // Earlier replacements come before the folder search, so a file the user has already chosen
    // for this path is used again without a second question.
    wxString found = lists.ReplacementOf(path);
    if (found.empty())
        found = lists.SearchFolders(path);
    // When the user may not be asked, a failed search ends here with an empty path, which drops
    // the segment.
    if (!found.empty() || !interactive)
        return found;
    UserPrompt& prompt = GetUserPrompt();
    if (prompt.Ask(FormatResourceString(IDS_SEGMENT_MEDIA_MISSING, path), PromptYesNo | PromptIconQuestion) != AnswerYes)
        return wxString();
    const wxFileName missing(path);
    FileChoice choice;
    choice.filter = LoadResourceString(IDS_SEGMENT_MEDIA_FILTER);
    choice.title = FormatResourceString(IDS_SEGMENT_MEDIA_TITLE, missing.GetFullName());
    choice.folder = missing.GetPath();
    const std::optional<wxString> chosen = prompt.ChooseFile(choice);
    // A cancelled dialog and a chosen file that does not exist are handled alike: the segment is
    // dropped and nothing is remembered.
    if (!chosen || !wxFileName::FileExists(*chosen))
        return wxString();
    // The choice serves the rest of the load: the same path is answered from the replacements, and
    // the chosen file's folder joins those searched for other missing files.
    lists.AddReplacement(path, *chosen);
    lists.AddFolder(wxFileName(*chosen).GetPath());
    model.AddMediaPath(*chosen);
    return *chosen;
}

} // namespace

bool ItemListReader::IsKnownStream(int stream)
{
    // Streams 8, 9 and 10, like negative ones and those above 12, make LoadItemList refuse the
    // file.
    return (stream >= 0 && stream <= 7) || stream == 11 || stream == 12;
}

// The old items go before the first element is read, so after E_FAIL the model holds the items
// read up to the bad one, not its former content. error is written without a null check and must
// point to a string.
HResult ItemListReader::LoadItemList(TimelineModel& model, const MarkupDocument& section, wxString* error)
{
    model.RemoveAllItems(true);
    int cursor = 0;
    MarkupDocument element;
    // index counts elements, skipped ones included, and the messages add 1: a fault in the third
    // element is reported as item 3.
    for (int index = 0; section.FindChild(ItemElement, element, cursor); ++index) {
        // A new item per element, so values missing from the element keep the defaults of
        // TimelineItem.
        auto item = std::make_unique<TimelineItem>();
        const int id = ReadItem(element, *item);
        if (id == -2 && (item->reference == -1 || item->stream == -1)) {
            model.ReserveItemId(); // an unplaced entry of an old file still numbers one
            continue;
        }
        if (!IsKnownStream(item->stream)) {
            *error = FormatResourceString(IDS_PROJECT_BAD_STREAM, index + 1, item->stream);
            return E_FAIL;
        }
        if (const int64_t* time = FindUnusableTime(*item)) {
            *error = FormatResourceString(IDS_PROJECT_BAD_ITEM_TIME, index + 1, wxString::Format("%lld", static_cast<long long>(*time)));
            return E_FAIL;
        }
        DefaultUnusableRates(*item);
        // A placed item without an id is numbered by the model.
        if (id == -2) {
            model.InsertItem(std::move(item));
            continue;
        }
        // The range is tested before the insert, so an id out of range never reaches the model;
        // MaxStoredItemId itself is already too large. The item is moved into the call and must
        // not be used after it.
        if (id < 0 || id >= MaxStoredItemId || !model.InsertItemWithId(id, std::move(item))) {
            *error = FormatResourceString(IDS_PROJECT_BAD_ITEM_ID, index + 1, id);
            return E_FAIL;
        }
    }
    return S_OK;
}

HResult ItemListReader::LoadItemSegments(TimelineModel& model, const MarkupDocument& section, bool interactive,
                                         MediaSearchLists& lists)
{
    // Segments are cleared on all items up front, so an item with no stored segments ends up with
    // none, and so does one whose elements come after a failure.
    for (const auto& [id, item] : model.GetItemMap())
        item->ClearSegments();
    const OwnersByReference owners(model);
    int cursor = 0;
    MarkupDocument element;
    while (section.FindChild(SegmentElement, element, cursor)) {
        ValueCursor values(element);
        int type = 0, reference = 0, index = 0, stream = 0;
        // These four values must be present, or the whole section fails. The index does not place
        // the segment: segments are appended in file order.
        if (!values.Int(SegmentTypeValue, type) || !values.Int(OwnerReferenceValue, reference) ||
            !values.Int(IndexValue, index) || !values.Int(OwnerStreamValue, stream))
            return E_FAIL;
        int64_t start = 0, end = 0;
        values.Time(StartValue, start);
        values.Time(EndValue, end);
        TimelineItem* const owner = owners.Find(stream, reference);
        // A reversed span, or one a project cannot hold, is no segment.
        if (!owner || !IsUsableSpan(start, end))
            continue;
        TimelineItem& item = *owner;
        if (type == SegmentCut) {
            int flags = 0;
            values.Int(FlagsValue, flags);
            item.segments.push_back(std::make_unique<CutSegment>(start, end, flags));
        } else if (type == SegmentLevelRamp) {
            float startLevel = 0.0f, endLevel = 0.0f;
            values.Float(StartLevelValue, startLevel);
            values.Float(EndLevelValue, endLevel);
            item.segments.push_back(std::make_unique<LevelRampSegment>(start, end, startLevel, endLevel));
        } else if (type == SegmentMedia) {
            wxString path;
            int64_t mediaIn = 0, mediaOut = 0;
            values.Text(MediaSegmentPathValue, path);
            values.Int64(MediaInValue, mediaIn);
            values.Int64(MediaOutValue, mediaOut);
            const wxString located = LocateSegmentMedia(model, path, interactive, lists);
            // An empty result drops the segment only if a path was stored. A media segment also
            // needs a real length, so start equal to end is refused here, and both media times
            // must fit a project.
            if ((located.empty() && !path.empty()) || start >= end || !IsProjectTime(mediaIn) ||
                !IsProjectTime(mediaOut))
                continue;
            item.segments.push_back(std::make_unique<MediaSegment>(start, end, located, mediaIn, mediaOut));
        }
    }
    return S_OK;
}

int ItemListReader::LoadLegacyOverlayObjects(TimelineModel& model, const MarkupDocument& section)
{
    int cursor = 0;
    MarkupDocument element;
    while (section.FindChild(LegacyObjectEntry, element, cursor)) {
        ValueCursor values(element);
        int ownerId = -1;
        int64_t start = 0, end = 0, leadIn = 0, tail = 0;
        values.Int(ItemIdValue, ownerId);
        values.Time(StartValue, start);
        values.Time(EndValue, end);
        values.Time(LeadInValue, leadIn);
        values.Time(TailValue, tail);
        TimelineItem* owner = nullptr;
        // An entry without an id keeps ownerId at -1; if the model finds no item for it, the entry
        // is passed over.
        if (!model.FindItem(ownerId, &owner))
            continue;
        auto object = std::make_unique<OverlayObjectB>(&model, ownerId);
        object->leadIn = leadIn;
        object->tailLength = tail;
        // Times come from the file: keep the object inside its owner.
        const int64_t from = std::clamp(start, owner->start, std::max(owner->start, owner->end));
        // With an owner from 100 to 500, stored times 50 and 700 become 100 and 500, and the
        // object gets 0 and 400 relative to the owner. The max in each upper bound keeps it from
        // falling below the lower one, which std::clamp requires.
        const int64_t to = std::clamp(end, from, std::max(from, owner->end));
        object->SetStart(from - owner->start);
        object->SetEnd(to - owner->start);
        // AddToModel takes ownership and discards the object when the model has no renderer.
        LegacyObjectReader::AddToModel(model, std::move(object));
    }
    return 0;
}

int ItemListReader::LoadTransitionTypes(TimelineModel& model, const MarkupDocument& section)
{
    // Reset first, so items on stream 5 that the section does not list end with type 0 rather than
    // an earlier value.
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream == 5)
            item->transitionType = 0;
    }
    int cursor = 0;
    MarkupDocument element;
    while (section.FindChild(TransitionTypeElement, element, cursor)) {
        ValueCursor values(element);
        int id = -1;
        wxString name;
        values.Int(ItemIdValue, id);
        values.Text(TypeNameValue, name);
        TimelineItem* item = nullptr;
        // Entries for items on other streams are ignored. A negative answer from
        // FindTransitionType is raised to 0, the same type an unlisted item has.
        if (model.FindItem(id, &item) && item->stream == 5)
            item->transitionType = std::max(0, FindTransitionType(name));
    }
    return 0;
}
