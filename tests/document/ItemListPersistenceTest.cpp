// The item and segment sections of a project: what is written reads back field by
// field, and what a damaged or older file holds is refused or converted.
#include "document/sections/ItemListReader.h"
#include "document/sections/ItemListWriter.h"
#include "document/sections/LegacyItemEditReader.h"
#include "document/markup/MarkupDocument.h"
#include "document/package/MediaNameMap.h"
#include "document/project/MediaSearchLists.h"
#include "document/project/ProjectFormat.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TimeUnits.h"

#include <algorithm>
#include <fstream>

#include <limits>

#include <gtest/gtest.h>

using namespace ProjectFormat;

namespace {

// Adds an item and returns a reference to it, so that a test can fill in further fields. The raw
// pointer is taken before the move, because the unique_ptr is empty once the model has the item.
// In a new model the ids count up from 0 in the order of these calls, and the tests look items up
// on that basis.
TimelineItem& Add(TimelineModel& model, int stream, int reference, int64_t start, int64_t end)
{
    auto item = std::make_unique<TimelineItem>();
    item->stream = stream;
    item->reference = reference;
    item->start = start;
    item->end = end;
    TimelineItem* raw = item.get();
    model.InsertItem(std::move(item));
    return *raw;
}

// An element of the named values given, written as a damaged or older file has them.
struct Value {
    // When text is set it is what gets written and number is ignored: {"end", 0, "10"} writes the
    // text 10, while {"id", 7} writes an Int32.
    const char* name;
    int64_t number;
    const char* text = nullptr;
};

// Writes the values in the order listed and adds nothing for those left out, so a test decides
// both the order and the gaps the reader meets.
void WriteElement(MarkupDocument& document, const wxString& element, std::initializer_list<Value> values)
{
    document.BeginElement(element);
    for (const Value& value : values) {
        if (value.text)
            document.WriteText(value.name, value.text);
        else
            document.WriteValue(value.name, MarkupValueType::Int32, value.number);
    }
    document.EndElement(element);
}

// The id has to be in the model, since the result is formed from the pointer FindItem fills in.
// Tests that are not sure of an item call FindItem under ASSERT_TRUE instead.
TimelineItem& ItemOf(const TimelineModel& model, int id)
{
    TimelineItem* item = nullptr;
    EXPECT_TRUE(model.FindItem(id, &item)) << id;
    return *item;
}

// With keepPaths the items carry their full paths. Without it they carry bare file names, and the
// name map is what keeps the names of different files apart.
MarkupDocument SaveItems(const TimelineModel& model, bool keepPaths = true, MediaNameMap* names = nullptr)
{
    MarkupDocument document;
    ItemListWriter::SaveItemList(model, document, keepPaths, names);
    return document;
}

// Compares the stored fields but not the segments, which are saved in a section of their own and
// checked by the caller. Frame rate and speed are compared exactly, so their written form has to
// carry a double without loss. EXPECT is used throughout, so one run lists each field that
// differs.
void ExpectSameItem(const TimelineItem& a, const TimelineItem& b)
{
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.alternativePath, b.alternativePath);
    EXPECT_EQ(a.stream, b.stream);
    EXPECT_EQ(a.reference, b.reference);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.hasAudio, b.hasAudio);
    EXPECT_EQ(a.mediaKind, b.mediaKind);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.mediaDuration, b.mediaDuration);
    EXPECT_EQ(a.outerIn, b.outerIn);
    EXPECT_EQ(a.outerOut, b.outerOut);
    EXPECT_EQ(a.mediaIn, b.mediaIn);
    EXPECT_EQ(a.mediaOut, b.mediaOut);
    EXPECT_EQ(a.frameRate, b.frameRate);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.audioFormat.formatTag, b.audioFormat.formatTag);
    EXPECT_EQ(a.audioFormat.channels, b.audioFormat.channels);
    EXPECT_EQ(a.audioFormat.samplesPerSecond, b.audioFormat.samplesPerSecond);
    EXPECT_EQ(a.audioFormat.averageBytesPerSecond, b.audioFormat.averageBytesPerSecond);
    EXPECT_EQ(a.audioFormat.blockAlign, b.audioFormat.blockAlign);
    EXPECT_EQ(a.audioFormat.bitsPerSample, b.audioFormat.bitsPerSample);
    EXPECT_EQ(a.audioFormat.extraSize, b.audioFormat.extraSize);
    EXPECT_EQ(a.displayName, b.displayName);
    EXPECT_EQ(a.nameWord, b.nameWord);
    EXPECT_EQ(a.outerInOffset, b.outerInOffset);
    EXPECT_EQ(a.outerOutOffset, b.outerOutOffset);
    EXPECT_EQ(a.transitionType, b.transitionType);
    EXPECT_EQ(a.lane, b.lane);
}

} // namespace

TEST(ItemListPersistence, ItemsAndSegmentsOfEveryStreamRoundTrip)
{
    TimelineModel model(false);
    // The clip gets a distinct value in nearly every field, so that two swapped fields would show.
    // The end lies one unit past a whole second to reveal rounding, the duration needs more than
    // 32 bits, and the speed 1/3 has no short decimal form.
    TimelineItem& clip = Add(model, 0, 0, 0, 5 * Sec + 1);
    clip.path = wxT("/media/Ünïcode clip.avi");
    clip.alternativePath = wxT("/other/clip.avi");
    clip.flags = 0x30;
    clip.hasAudio = 1;
    clip.mediaKind = 2;
    clip.width = 1920;
    clip.height = 1080;
    clip.mediaDuration = 9'123'456'789'012LL;
    clip.outerIn = 3;
    clip.outerOut = 4;
    clip.mediaIn = 1;
    clip.mediaOut = 5 * Sec;
    clip.frameRate = 29.97002997;
    clip.speed = 1.0 / 3.0;
    clip.audioFormat = WaveFormat::Pcm16(44100, 2);
    // Markup characters and quotes have to be escaped on writing and come back unchanged.
    clip.displayName = wxT("Intro <&> \"quoted\"");
    clip.nameWord = 7;
    clip.outerInOffset = -12;
    clip.outerOutOffset = 13;
    clip.lane = 2;
    clip.segments.push_back(std::make_unique<CutSegment>(Sec, 2 * Sec, CutSegment::FlagKeep));
    clip.segments.push_back(std::make_unique<LevelRampSegment>(0, Sec, 0.25f, 0.75f));
    clip.segments.push_back(std::make_unique<MediaSegment>(Sec, 3 * Sec, wxT(""), 10, 20));
    Add(model, 5, 0, 4 * Sec, 5 * Sec).transitionType = 17;
    // These items get the ids 2 to 9, as the clip is 0 and the stream 5 item is 1. Each has one
    // cut, so a stream that loses its segments is noticed.
    for (int stream : {1, 2, 3, 4, 6, 7, 11, 12}) {
        TimelineItem& item = Add(model, stream, stream, stream * Sec, (stream + 1) * Sec);
        item.segments.push_back(std::make_unique<CutSegment>(0, Sec / 2, 0));
    }
    // Id 3 is the stream 2 item, the second one added by the loop. The loaded model has to keep
    // the remaining ids as they are and not close up the numbering.
    model.TakeItem(3); // a gap in the ids stays a gap

    MarkupDocument items = SaveItems(model);
    MarkupDocument segments;
    ItemListWriter::SaveItemSegments(model, segments);

    TimelineModel loaded(false);
    wxString error;
    MediaSearchLists lists;
    // The items have to be loaded before the segments, because a segment is attached to an item
    // that is already in the model.
    ASSERT_EQ(ItemListReader::LoadItemList(loaded, items, &error), S_OK) << error;
    ASSERT_EQ(ItemListReader::LoadItemSegments(loaded, segments, false, lists), S_OK);
    ASSERT_EQ(loaded.GetItemMap().size(), model.GetItemMap().size());
    EXPECT_EQ(loaded.GetNextItemId(), model.GetNextItemId());
    for (const auto& [id, item] : model.GetItemMap()) {
        TimelineItem* copy = nullptr;
        ASSERT_TRUE(loaded.FindItem(id, &copy)) << id;
        ExpectSameItem(*item, *copy);
        // Items of streams 3 and 11 come back without their segments, though the items themselves
        // are kept. The other streams present keep the full count.
        const bool segmentsKept = item->stream != 3 && item->stream != 11;
        ASSERT_EQ(copy->segments.size(), segmentsKept ? item->segments.size() : 0u) << "stream " << item->stream;
    }
    TimelineItem* copy = nullptr;
    ASSERT_TRUE(loaded.FindItem(0, &copy));
    // The casts are unchecked and rely on the segments coming back in the order they were added to
    // the clip: cut, level ramp, media.
    const auto& cut = static_cast<const CutSegment&>(*copy->segments[0]);
    EXPECT_EQ(cut.flags, CutSegment::FlagKeep);
    const auto& ramp = static_cast<const LevelRampSegment&>(*copy->segments[1]);
    // 0.25 and 0.75 are exact in binary, so plain equality is enough for these floats.
    EXPECT_EQ(ramp.startLevel, 0.25f);
    EXPECT_EQ(ramp.endLevel, 0.75f);
    const auto& media = static_cast<const MediaSegment&>(*copy->segments[2]);
    EXPECT_EQ(media.mediaIn, 10);
    EXPECT_EQ(media.mediaOut, 20);
}

// Saves seven segments of which one is sound and expects the round trip to drop the other six.
// Loading still succeeds: a bad segment costs that segment, not the project.
TEST(ItemListPersistence, SegmentsWhoseLengthCannotBeTakenAreLeftOut)
{
    TimelineModel model(false);
    TimelineItem& clip = Add(model, 0, 0, 0, 10 * Sec);
    constexpr int64_t huge = std::numeric_limits<int64_t>::max();
    clip.segments.push_back(std::make_unique<CutSegment>(2 * Sec, Sec, 0));      // reversed
    clip.segments.push_back(std::make_unique<CutSegment>(-huge, huge, 0));       // length overflows
    clip.segments.push_back(std::make_unique<LevelRampSegment>(Sec, 0, 0.5f, 1.0f));
    clip.segments.push_back(std::make_unique<CutSegment>(0, huge, 0));           // beyond what a project holds
    // One unit past the limit, which pins the exact upper bound for a segment's end.
    clip.segments.push_back(std::make_unique<CutSegment>(Sec, MaxProjectTime + 1, 0));
    clip.segments.push_back(std::make_unique<CutSegment>(Sec, 2 * Sec, 0));
    // The segment's own times are fine here; it is the start of its media range that no project
    // can hold.
    clip.segments.push_back(std::make_unique<MediaSegment>(0, Sec, wxT(""), -huge, 0));
    MarkupDocument items = SaveItems(model);
    MarkupDocument segments;
    ItemListWriter::SaveItemSegments(model, segments);

    TimelineModel loaded(false);
    wxString error;
    MediaSearchLists lists;
    ASSERT_EQ(ItemListReader::LoadItemList(loaded, items, &error), S_OK) << error;
    ASSERT_EQ(ItemListReader::LoadItemSegments(loaded, segments, false, lists), S_OK);
    const TimelineItem& read = ItemOf(loaded, 0);
    ASSERT_EQ(read.segments.size(), 1u) << "only the cut a project can hold is kept";
    // Sec to 2 * Sec gives a cut length of one second. A dropped segment that had slipped through
    // would change this sum as well as the count.
    EXPECT_EQ(read.CutLength(), Sec);
}

// The first entry has no id and is numbered 0, the second brings its own id 7, and the third is
// unplaced because its stream is -1.
TEST(ItemListPersistence, MissingValuesTakeTheirDefaults)
{
    MarkupDocument section;
    section.BeginElement(ItemListElement);
    WriteElement(section, ItemElement, {{"path", 0, "a.avi"}, {"stream", 0}, {"ref", 0}, {"end", 0, "10"}});
    WriteElement(section, ItemElement,
                 {{"path", 0, "b.avi"}, {"stream", 0}, {"ref", 1}, {"mediaIn", 0, "5"}, {"mediaOut", 0, "9"}, {"id", 7}});
    WriteElement(section, ItemElement, {{"stream", -1}, {"ref", 3}});
    section.EndElement(ItemListElement);
    TimelineModel model(false);
    wxString error;
    ASSERT_EQ(ItemListReader::LoadItemList(model, section, &error), S_OK) << error;
    EXPECT_EQ(model.GetItemMap().size(), 2u); // the unplaced entry is dropped
    TimelineItem* first = nullptr;
    TimelineItem* second = nullptr;
    ASSERT_TRUE(model.FindItem(0, &first));
    ASSERT_TRUE(model.FindItem(7, &second));
    // Neither entry stores flags. The first, which has no media range, gets ItemFlagAsIs, while
    // the second, whose range runs from 5 to 9, gets 0.
    EXPECT_EQ(first->flags, ItemFlagAsIs);
    EXPECT_EQ(first->lane, -1);
    EXPECT_EQ(second->flags, 0);
    // After id 7 the dropped entry uses up 8, so the next free id is 9.
    EXPECT_EQ(model.GetNextItemId(), 9) << "the dropped entry still numbers one";
}

// Loading replaces what the model held. An entry without an id takes its place in the file as its
// number, and a dropped entry counts: the unplaced one uses 0, so the entry after it gets id 1 and
// the next free id is 2.
TEST(ItemListPersistence, IdsAreNumberedAsTheFileListsThemAndAnEmptyListStartsAfresh)
{
    MarkupDocument section;
    section.BeginElement(ItemListElement);
    WriteElement(section, ItemElement, {{"stream", 0}, {"ref", -1}}); // unplaced, dropped
    WriteElement(section, ItemElement, {{"stream", 0}, {"ref", 0}});
    section.EndElement(ItemListElement);
    TimelineModel model(false);
    // Two items are put in first, so that the check for a single item afterwards proves the old
    // ones are gone.
    Add(model, 0, 0, 0, Sec);
    Add(model, 0, 1, Sec, 2 * Sec);
    wxString error;
    ASSERT_EQ(ItemListReader::LoadItemList(model, section, &error), S_OK) << error;
    ASSERT_EQ(model.GetItemMap().size(), 1u);
    EXPECT_NE(model.GetItemMap().Find(1), nullptr);
    EXPECT_EQ(model.GetNextItemId(), 2);

    MarkupDocument empty;
    empty.BeginElement(ItemListElement);
    empty.EndElement(ItemListElement);
    // An element with no items is a valid list: it empties the model and sets the numbering back
    // to 0.
    ASSERT_EQ(ItemListReader::LoadItemList(model, empty, &error), S_OK) << error;
    EXPECT_TRUE(model.GetItemMap().empty());
    EXPECT_EQ(model.GetNextItemId(), 0);
}

// Every number an item takes from a file is checked: times a project cannot hold are
// refused with the item's place in the list, rates and speeds that cannot scale a time
// fall back to their defaults, and speeds beyond those the speed dialog offers are
// brought to its nearest end. The model then reflows what passed.
TEST(ItemListPersistence, DamagedNumbersAreRefusedOrDefaulted)
{
    // The smallest and largest 64-bit values, given as text. Adding to or subtracting from them
    // overflows easily, so they have to be turned away before any arithmetic.
    const char* const min = "-9223372036854775808";
    const char* const max = "9223372036854775807";
    struct Case {
        const char* name;
        const char* text;
        bool refused;
        // The speed expected after loading; rows that do not damage the speed leave it at 1.
        // Refused rows do not use it.
        double speed = 1.0;
    };
    // A speed that is not a positive finite number falls back to 1, and a finite one outside the
    // range moves to the nearer end. So 1e308 becomes MaxClipSpeed, while 1e999, which is too
    // large for a double, becomes 1.
    const Case cases[] = {
        {"start", min, true},
        {"start", "-1", true},
        {"start", max, true},
        {"end", min, true},
        {"end", max, true},
        {"end", "5", true}, // before the start
        {"mediaDuration", max, true},
        {"outerIn", min, true},
        {"outerOut", max, true},
        {"mediaIn", min, true},
        {"mediaOut", max, true},
        {"outerInOffset", min, true},
        {"outerOutOffset", max, true},
        {"speed", "nan", false},
        {"speed", "inf", false},
        {"speed", "-inf", false},
        {"speed", "0", false},
        {"speed", "-1", false},
        {"speed", "1e999", false},
        {"speed", "words", false},
        {"speed", "1e308", false, MaxClipSpeed},
        {"speed", "25", false, MaxClipSpeed},
        {"speed", "1e-300", false, MinClipSpeed},
        {"speed", "0.001", false, MinClipSpeed},
        {"speed", "2.5", false, 2.5},
        {"frameRate", "-25", false},
        {"frameRate", "nan", false},
        {"frameRate", "-inf", false},
    };
    for (const Case& entry : cases) {
        const std::string what = std::string(entry.name) + " = " + entry.text;
        MarkupDocument section;
        section.BeginElement(ItemListElement);
        // The damaged value replaces its sound counterpart, in the writer's order.
        const std::pair<const char*, const char*> sound[] = {
            {"start", "10000000"},  {"end", "30000000"},    {"mediaDuration", "30"}, {"outerIn", "0"},
            {"outerOut", "0"},      {"mediaIn", "0"},       {"mediaOut", "0"},       {"frameRate", "25"},
            {"speed", "1"},         {"outerInOffset", "0"}, {"outerOutOffset", "0"},
        };
        section.BeginElement(ItemElement);
        section.WriteValue("stream", MarkupValueType::Int32, 0);
        section.WriteValue("ref", MarkupValueType::Int32, 0);
        for (const auto& [name, text] : sound) {
            // The id stands between the speed and the outer offsets in the writer's order, so it
            // is put in just before outerInOffset.
            if (wxString(name) == "outerInOffset")
                section.WriteValue("id", MarkupValueType::Int32, 0);
            // Exactly one value is replaced in each round, so a refusal or a default can be traced
            // to that value.
            section.WriteText(name, wxString(name) == entry.name ? entry.text : text);
        }
        section.EndElement(ItemElement);
        section.EndElement(ItemListElement);

        TimelineModel model(false);
        wxString error;
        const HResult result = ItemListReader::LoadItemList(model, section, &error);
        // The message counts items from 1, so the only entry of the list is reported as Item 1.
        // Nothing is asserted about the model after a refusal.
        if (entry.refused) {
            EXPECT_EQ(result, E_FAIL) << what;
            EXPECT_TRUE(error.Contains("Item 1")) << what << ": " << error;
            continue;
        }
        ASSERT_EQ(result, S_OK) << what << ": " << error;
        const TimelineItem& item = ItemOf(model, 0);
        const bool speedDamaged = wxString(entry.name) == "speed";
        EXPECT_EQ(item.speed, entry.speed) << what;
        // The accepted rows damage either the speed or the frame rate. A damaged speed leaves the
        // stored rate of 25 alone, and a damaged rate becomes 0.
        EXPECT_EQ(item.frameRate, speedDamaged ? 25.0 : 0.0) << what;
        model.ReflowTimeline();
        // The stored times 10000000 and 30000000 are two seconds apart, and the reflow has to keep
        // that length whichever number was damaged.
        EXPECT_EQ(ItemOf(model, 0).end - ItemOf(model, 0).start, 2 * Sec) << what;
    }
}

// One segment names a file that exists and the other a file in a folder that does not. The second
// is resolved by the scripted answers, and both files have to end up in the model's media paths.
TEST(ItemListPersistence, MediaSegmentFilesFoundOrChosenAreRegisteredWithTheModel)
{
    TempDir folder;
    const wxString present = wxString((folder / "present.wav").string());
    const wxString chosen = wxString((folder / "chosen.wav").string());
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // segments are loaded.
    std::ofstream(present.ToStdString()) << "x";
    std::ofstream(chosen.ToStdString()) << "x";
    MarkupDocument segments;
    segments.BeginElement(SegmentListElement);
    for (const wxString& path : {present, wxString((folder / "gone" / "lost.wav").string())}) {
        segments.BeginElement(SegmentElement);
        // Type 4 is read as a media segment, which is why the path and the media range follow the
        // times.
        segments.WriteValue("type", MarkupValueType::Int32, 4);
        segments.WriteValue("ownerRef", MarkupValueType::Int32, 0);
        segments.WriteValue("index", MarkupValueType::Int32, 0);
        segments.WriteValue("ownerStream", MarkupValueType::Int32, 2);
        segments.WriteText("start", "0");
        segments.WriteText("end", "10");
        segments.WriteText(MediaSegmentPathValue, path);
        segments.WriteValue("mediaIn", MarkupValueType::Int64, 0);
        segments.WriteValue("mediaOut", MarkupValueType::Int64, 10);
        segments.EndElement(SegmentElement);
    }
    segments.EndElement(SegmentListElement);

    ScriptedPrompt prompt;
    // The answers are queued in the order they are needed: first yes to the question, then the
    // file picked in place of the missing one.
    prompt.QueueAnswer(AnswerYes);
    prompt.QueueFile(chosen);
    SetUserPrompt(&prompt);
    TimelineModel model(false);
    Add(model, 2, 0, 0, Sec);
    MediaSearchLists lists;
    const HResult result = ItemListReader::LoadItemSegments(model, segments, true, lists);
    // The prompt is a local object that is registered globally. It is taken out before the ASSERT,
    // which could leave the test early and keep a pointer to a destroyed prompt.
    SetUserPrompt(nullptr);
    ASSERT_EQ(result, S_OK);
    EXPECT_EQ(ItemOf(model, 0).segments.size(), 2u);
    const std::vector<wxString>& paths = model.GetMediaPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), present), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), chosen), paths.end());
}

// A segment goes to the first item (in id order) of its stream and reference; one
// whose owner is not there is dropped.
TEST(ItemListPersistence, SegmentsFindTheirOwnerByStreamAndReference)
{
    MarkupDocument segments;
    segments.BeginElement(SegmentListElement);
    // Two segments share the owner stream 2, reference 1, and the last one names reference 9,
    // which no item has.
    for (const auto& [stream, reference] : {std::pair{2, 1}, std::pair{0, 1}, std::pair{2, 1}, std::pair{2, 9}}) {
        segments.BeginElement(SegmentElement);
        segments.WriteValue("type", MarkupValueType::Int32, SegmentCut);
        segments.WriteValue("ownerRef", MarkupValueType::Int32, reference);
        segments.WriteValue("index", MarkupValueType::Int32, 0);
        segments.WriteValue("ownerStream", MarkupValueType::Int32, stream);
        segments.WriteText("start", "0");
        segments.WriteText("end", "10");
        segments.EndElement(SegmentElement);
    }
    segments.EndElement(SegmentListElement);

    TimelineModel model(false);
    Add(model, 2, 0, 0, Sec);
    Add(model, 2, 1, Sec, 2 * Sec);
    Add(model, 0, 1, 0, Sec);
    Add(model, 2, 1, 2 * Sec, 3 * Sec);
    MediaSearchLists lists;
    ASSERT_EQ(ItemListReader::LoadItemSegments(model, segments, false, lists), S_OK);
    // Items 1 and 3 both have stream 2 and reference 1. Item 1 has the lower id and takes both
    // segments, so item 3 stays empty. Item 2 gets the stream 0 segment, and item 0 has a
    // reference that no segment names.
    const size_t expected[] = {0, 2, 1, 0};
    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(ItemOf(model, id).segments.size(), expected[id]) << id;
}

// Wrong ids and streams make the whole list fail, unlike an unplaced entry without an id, which is
// dropped quietly.
TEST(ItemListPersistence, DamagedIdsAndStreamsAreRefusedWithAMessage)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> streamAndId;
    };
    // Ids are unique across the whole list and not per stream, so id 3 in streams 0 and 1 counts
    // as used twice. The id 2000000000 fits an Int32 and is still refused.
    const Case cases[] = {
        {"negative id", {{0, -4}}},
        {"id far out of range", {{0, 2000000000}}},
        {"id used twice", {{0, 3}, {1, 3}}},
        {"unknown stream", {{99, 1}}},
        {"unplaced item with an id", {{-1, 1}}},
    };
    for (const Case& entry : cases) {
        MarkupDocument section;
        section.BeginElement(ItemListElement);
        for (const auto& [stream, id] : entry.streamAndId)
            WriteElement(section, ItemElement, {{"stream", stream}, {"id", id}});
        section.EndElement(ItemListElement);
        TimelineModel model(false);
        wxString error;
        EXPECT_EQ(ItemListReader::LoadItemList(model, section, &error), E_FAIL) << entry.what;
        EXPECT_FALSE(error.empty()) << entry.what;
    }
}

// A media range of an older file is fitted to the clip only while the editing timeline
// plays the whole item; otherwise only the outer in and out are taken.
TEST(ItemListPersistence, LegacyMediaRangeFollowsTheEditingTimeline)
{
    constexpr int64_t Length = 10 * Sec;
    struct Case {
        const char* what;
        // mediaIn and mediaOut are what the clip holds before loading, outerIn and outerOut are
        // what the file stores, and the expected pair is the clip's media range afterwards.
        int64_t mediaIn, mediaOut;
        double frameRate;
        HResult sourceResult;
        int64_t sourceLength;
        int64_t outerIn, outerOut;
        int64_t expectedIn, expectedOut;
        bool asksRenderer;
    };
    // When the range is fitted, media in becomes the outer in and media out is reduced by the
    // outer out: 2 s to 12 s with outer values 1 s and 3 s becomes 1 s to 9 s. With 8 s and 6 s
    // the result would be 8 s to 6 s, so media out is set half a frame after media in, 200000
    // units at 25 frames per second. A source just one unit shorter than the item leaves the range
    // as it was.
    const Case cases[] = {
        {"sources as long as the item", 2 * Sec, 12 * Sec, 25.0, S_OK, Length, Sec, 3 * Sec, Sec, 9 * Sec, true},
        {"sources shorter than the item", 2 * Sec, 12 * Sec, 25.0, S_OK, Length - 1, Sec, 3 * Sec, 2 * Sec, 12 * Sec,
         true},
        {"no track for the item", 2 * Sec, 12 * Sec, 25.0, E_FAIL, Length, Sec, 3 * Sec, 2 * Sec, 12 * Sec, true},
        {"crossed range gets half a frame", 2 * Sec, 12 * Sec, 25.0, S_OK, Length, 8 * Sec, 6 * Sec, 8 * Sec,
         8 * Sec + 200'000, true},
        {"half a frame drops the fraction", 2 * Sec, 12 * Sec, 30.0, S_OK, Length, 8 * Sec, 6 * Sec, 8 * Sec,
         8 * Sec + 166'666, true},
        {"rate 0 keeps media out at media in", 2 * Sec, 12 * Sec, 0.0, S_OK, Length, 8 * Sec, 6 * Sec, 8 * Sec,
         8 * Sec, true},
        {"negative rate keeps media out at media in", 2 * Sec, 12 * Sec, -25.0, S_OK, Length, 8 * Sec, 6 * Sec,
         8 * Sec, 8 * Sec, true},
        {"rate near 0 gives at most the longest project time", 2 * Sec, 12 * Sec, 1e-300, S_OK, Length, 8 * Sec,
         6 * Sec, 8 * Sec, 8 * Sec + MaxProjectTime, true},
        {"empty media range is left alone", 5 * Sec, 5 * Sec, 25.0, S_OK, Length, Sec, 3 * Sec, 5 * Sec, 5 * Sec,
         false},
    };
    for (const Case& entry : cases) {
        // A new fixture for each row gives the renderer an empty call record, so the calls counted
        // below belong to this row.
        ModelWithRenderer fixture;
        TimelineItem& clip = Add(*fixture.model, 0, 0, 0, Length);
        clip.mediaIn = entry.mediaIn;
        clip.mediaOut = entry.mediaOut;
        clip.frameRate = entry.frameRate;
        fixture.renderer->itemSourceResult = entry.sourceResult;
        fixture.renderer->itemSourceLength = entry.sourceLength;
        // Value holds plain character pointers, so these strings need names of their own to stay
        // alive until the element has been written.
        const std::string outerIn = std::to_string(entry.outerIn), outerOut = std::to_string(entry.outerOut);
        MarkupDocument section;
        section.BeginElement(SegmentListElement);
        // Kind 2 is a media range, whose start and end hold the outer in and out; kind 3 is a
        // speed.
        WriteElement(section, LegacyEditElement,
                     {{"kind", 2}, {"ownerRef", 0}, {"ownerStream", 0}, {"start", 0, outerIn.c_str()},
                      {"end", 0, outerOut.c_str()}});
        // The element after a skipped one is still read.
        WriteElement(section, LegacyEditElement, {{"kind", 3}, {"ownerRef", 0}, {"ownerStream", 0}, {"speed", 0, "2"}});
        section.EndElement(SegmentListElement);

        // Version 1.5 makes the reader take the times as time units, without scaling.
        ASSERT_EQ(LegacyItemEditReader::LoadLegacyItemEdits(*fixture.model, section, 1.5f), S_OK) << entry.what;
        EXPECT_EQ(clip.outerIn, entry.outerIn) << entry.what;
        EXPECT_EQ(clip.outerOut, entry.outerOut) << entry.what;
        EXPECT_EQ(clip.mediaIn, entry.expectedIn) << entry.what;
        EXPECT_EQ(clip.mediaOut, entry.expectedOut) << entry.what;
        EXPECT_EQ(clip.speed, 2.0) << entry.what;
        // The renderer is asked exactly once when the clip has a media range to fit, and not at
        // all when media in equals media out. The speed edit causes no question.
        const auto asked = fixture.renderer->CallsStartingWith("GetItemSourceLength");
        EXPECT_EQ(asked, entry.asksRenderer ? std::vector<std::string>{"GetItemSourceLength(0)"}
                                            : std::vector<std::string>{})
            << entry.what;
    }
}

// Without paths, two files whose names differ only in case must still get distinct names, so the
// second becomes Clip(1).avi and keeps its own spelling. The third item uses the same file as the
// first and shares its name, which leaves two entries in the map for three items.
TEST(ItemListPersistence, FileNameFormGivesDistinctNamesPerFile)
{
    TimelineModel model(false);
    Add(model, 0, 0, 0, Sec).path = wxT("/a/clip.avi");
    Add(model, 0, 1, Sec, 2 * Sec).path = wxT("/b/Clip.avi");
    Add(model, 0, 2, 2 * Sec, 3 * Sec).path = wxT("/a/clip.avi");
    MediaNameMap names;
    const MarkupDocument items = SaveItems(model, false, &names);
    TimelineModel loaded(false);
    wxString error;
    ASSERT_EQ(ItemListReader::LoadItemList(loaded, items, &error), S_OK);
    EXPECT_EQ(ItemOf(loaded, 0).path, wxT("clip.avi"));
    EXPECT_EQ(ItemOf(loaded, 1).path, wxT("Clip(1).avi"));
    EXPECT_EQ(ItemOf(loaded, 2).path, wxT("clip.avi"));
    EXPECT_EQ(names.Entries().size(), 2u);
}

TEST(ItemListPersistence, LegacyEditsBecomeSegmentsRangesAndSpeeds)
{
    TimelineModel model(false);
    TimelineItem& clip = Add(model, 0, 0, 0, 10 * Sec);
    TimelineItem& music = Add(model, 2, 0, 0, 10 * Sec);
    // This item exists so that the stream 4 edit further down is passed over because of its stream
    // and not because its owner is missing.
    Add(model, 4, 0, 0, 10 * Sec);
    MarkupDocument section;
    section.BeginElement(SegmentListElement);
    // kind, owner reference, [position], owner stream, then times or the speed.
    WriteElement(section, LegacyEditElement,
                 {{"kind", 0}, {"ownerRef", 0}, {"position", 0}, {"ownerStream", 0}, {"start", 0, "1000"},
                  {"end", 0, "2000"}});
    WriteElement(section, LegacyEditElement,
                 {{"kind", 0}, {"ownerRef", 0}, {"position", 99}, {"ownerStream", 0}, {"start", 0, "3000"},
                  {"end", 0, "4000"}});
    WriteElement(section, LegacyEditElement,
                 {{"kind", 0}, {"ownerRef", 0}, {"position", -5}, {"ownerStream", 0}, {"start", 0, "500"},
                  {"end", 0, "600"}});
    WriteElement(section, LegacyEditElement,
                 {{"kind", 2}, {"ownerRef", 0}, {"ownerStream", 2}, {"start", 0, "7"}, {"end", 0, "9000"}});
    WriteElement(section, LegacyEditElement, {{"kind", 3}, {"ownerRef", 0}, {"ownerStream", 0}, {"speed", 0, "1.5"}});
    WriteElement(section, LegacyEditElement, {{"kind", 3}, {"ownerRef", 0}, {"ownerStream", 2}, {"speed", 0, "-2"}});
    // Edits of objects and of items the file does not have are passed over.
    WriteElement(section, LegacyEditElement,
                 {{"kind", 0}, {"ownerRef", 0}, {"position", 0}, {"ownerStream", 4}, {"start", 0, "1"}});
    WriteElement(section, LegacyEditElement,
                 {{"kind", 0}, {"ownerRef", 8}, {"position", 0}, {"ownerStream", 0}, {"start", 0, "1"}});
    section.EndElement(SegmentListElement);

    // Version 1.0 counts milliseconds.
    ASSERT_EQ(LegacyItemEditReader::LoadLegacyItemEdits(model, section, 1.0f), S_OK);
    ASSERT_EQ(clip.segments.size(), 3u) << "out-of-range positions are clamped to the list";
    // A millisecond is 10000 units, so the start 500 is stored as 5000000.
    EXPECT_EQ(clip.segments[0]->start, 500 * UnitsPerMillisecond);
    EXPECT_EQ(clip.segments[1]->start, 1000 * UnitsPerMillisecond);
    EXPECT_EQ(clip.segments[2]->end, 4000 * UnitsPerMillisecond);
    EXPECT_EQ(clip.speed, 1.5);
    EXPECT_EQ(music.outerIn, 7 * UnitsPerMillisecond);
    EXPECT_EQ(music.outerOut, 9000 * UnitsPerMillisecond);
    EXPECT_EQ(music.speed, 1.0) << "a speed that is not positive is ignored";

    // Speeds beyond those the speed dialog offers are brought to its nearest end.
    for (const auto& [text, expected] : {std::pair{"1e308", MaxClipSpeed}, std::pair{"1e-300", MinClipSpeed}}) {
        MarkupDocument extreme;
        extreme.BeginElement(SegmentListElement);
        WriteElement(extreme, LegacyEditElement,
                     {{"kind", 3}, {"ownerRef", 0}, {"ownerStream", 0}, {"speed", 0, text}});
        extreme.EndElement(SegmentListElement);
        ASSERT_EQ(LegacyItemEditReader::LoadLegacyItemEdits(model, extreme, 1.5f), S_OK);
        EXPECT_EQ(clip.speed, expected) << text;
    }

    // A reversed media range is read as stored, not passed over like a reversed cut.
    MarkupDocument reversed;
    reversed.BeginElement(SegmentListElement);
    WriteElement(reversed, LegacyEditElement,
                 {{"kind", 2}, {"ownerRef", 0}, {"ownerStream", 2}, {"start", 0, "9000"}, {"end", 0, "7"}});
    // The smallest 64-bit value cannot be a project time, so this edit is skipped and the clip
    // keeps its outer in of 0. The range before it is only reversed and is taken as it is.
    WriteElement(reversed, LegacyEditElement,
                 {{"kind", 2}, {"ownerRef", 0}, {"ownerStream", 0}, {"start", 0, "-9223372036854775808"}, {"end", 0, "7"}});
    reversed.EndElement(SegmentListElement);
    ASSERT_EQ(LegacyItemEditReader::LoadLegacyItemEdits(model, reversed, 1.5f), S_OK);
    EXPECT_EQ(music.outerIn, 9000);
    EXPECT_EQ(music.outerOut, 7);
    EXPECT_EQ(clip.outerIn, 0) << "a time no project can hold is passed over";

    // From version 1.5 on, times are stored in time units; reading again starts afresh.
    ASSERT_EQ(LegacyItemEditReader::LoadLegacyItemEdits(model, section, 1.5f), S_OK);
    // Three and not six: the segments of the earlier read are cleared before the new ones go in.
    ASSERT_EQ(clip.segments.size(), 3u);
    EXPECT_EQ(clip.segments[0]->start, 500);

    MarkupDocument truncated;
    truncated.BeginElement(SegmentListElement);
    // An edit whose owner is missing is skipped, but an edit without a value it needs makes the
    // load fail.
    WriteElement(truncated, LegacyEditElement, {{"kind", 0}, {"ownerRef", 0}, {"ownerStream", 0}});
    truncated.EndElement(SegmentListElement);
    EXPECT_EQ(LegacyItemEditReader::LoadLegacyItemEdits(model, truncated, 1.5f), E_FAIL)
        << "a cut without its position";
}
