/*
 * Checks that the renderer's state survives the trip through a markup document. For settings and
 * captions one renderer writes and a fresh one reads, so a matching value must have travelled
 * through the document. Clip records are tied to timeline items by id, so those tests use a
 * renderer with a model and load back into the same one. The last test checks that overlay kinds
 * and their element names map to each other in both directions.
 */
#include <gtest/gtest.h>

#include "document/markup/MarkupDocument.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"
#include "model/overlays/OverlayObjectG.h"
#include "model/overlays/OverlayObjectH.h"
#include "model/items/StreamType.h"
#include "playback/renderer/RendererStateNames.h"
#include "tests/playback/PlaybackFixtures.h"
#include "tests/support/OverlayKinds.h"

#include <typeinfo>

namespace {

// A caption is given a start time and no end; in the range test below it is the next caption's
// time that tells whether an earlier one is still showing.
CaptionRecord Caption(int64_t time, const wxString& text, std::vector<wxString> lines = {})
{
    CaptionRecord record;
    record.time = time;
    record.text = text;
    record.lines = std::move(lines);
    return record;
}

// The (time, text) pairs the full form writes for the captions over the range.
std::vector<std::pair<int64_t, wxString>> Saved(const std::vector<CaptionRecord>& captions, int64_t start, int64_t end)
{
    // Captions need no model, so both renderers here do without one. A start and end of -1 ask for
    // the captions without a range.
    TimelineRenderer renderer(nullptr, true, false);
    renderer.captions = captions;
    MarkupDocument document;
    EXPECT_EQ(renderer.SaveState(document, start, end), S_OK);
    TimelineRenderer reader(nullptr, true, false);
    EXPECT_EQ(reader.LoadState(document), S_OK);
    std::vector<std::pair<int64_t, wxString>> saved;
    for (const CaptionRecord& caption : reader.captions)
        saved.emplace_back(caption.time, caption.text);
    return saved;
}

TEST(RendererState, CaptionsOfARangeAreWrittenRelativeToIt)
{
    using Pairs = std::vector<std::pair<int64_t, wxString>>;
    // The 5 s caption lasts until the next one at 12 s, which is why it still shows at 10 s. In
    // the check after it the captions are at 5 s and 8 s, nothing follows inside the range, and
    // neither is carried in.
    const std::vector<CaptionRecord> spanning = {Caption(5 * Sec, "five"), Caption(12 * Sec, "twelve"),
                                                 Caption(25 * Sec, "late")};
    // Still showing at 10 s: starts the range at 0; 12 s is 2 s in; 25 s is past its end.
    EXPECT_EQ(Saved(spanning, 10 * Sec, 20 * Sec), (Pairs{{0, "five"}, {2 * Sec, "twelve"}}));
    // Over before the range starts: skipped.
    EXPECT_EQ(Saved({Caption(5 * Sec, "five"), Caption(8 * Sec, "eight")}, 10 * Sec, 20 * Sec), Pairs{});
    // No range: every caption at its own time.
    EXPECT_EQ(Saved(spanning, -1, -1), (Pairs{{5 * Sec, "five"}, {12 * Sec, "twelve"}, {25 * Sec, "late"}}));
}

TEST(RendererState, SettingsAndCaptionLinesRoundTrip)
{
    // The renderer works on this object through the pointer, so it has to stay alive as long as
    // the renderer uses it. The same holds for loadedSettings below, which LoadState fills through
    // the reader.
    RendererOutputSettings settings;
    settings.captionsEnabled = 1;
    settings.captionInsidePicture = 1;
    TimelineRenderer writer(nullptr, true, false);
    writer.SetOutputType(&settings);
    writer.captionFontSize = 31;
    writer.reserveCaptionArea = 1;
    // The text and the separate lines differ on purpose, to show that each is stored by itself.
    // The text's line break goes in as \r\n and comes back as \n.
    writer.captions = {Caption(Sec, "two\r\nlines", {"first", "second"})};
    MarkupDocument document;
    writer.SaveState(document, -1, -1);

    RendererOutputSettings loadedSettings;
    TimelineRenderer reader(nullptr, true, false);
    reader.SetOutputType(&loadedSettings);
    // Loading replaces the list and does not append to it: only the loaded caption may be left
    // afterwards.
    reader.captions = {Caption(0, "stale")};
    reader.LoadState(document);
    EXPECT_EQ(reader.captionFontSize, 31);
    EXPECT_EQ(reader.reserveCaptionArea, 1);
    EXPECT_EQ(loadedSettings.captionsEnabled, 1);
    EXPECT_EQ(loadedSettings.captionInsidePicture, 1);
    ASSERT_EQ(reader.captions.size(), 1u);
    EXPECT_EQ(reader.captions[0].text, "two\nlines");
    EXPECT_EQ(reader.captions[0].lines, (std::vector<wxString>{"first", "second"}));
}

TEST(RendererState, ProductionFormWritesSecondsAndTheFirstThreeLines)
{
    TimelineRenderer renderer(nullptr, true, false);
    // Four lines are given, and the text differs from all of them. The expected "a\nb\nc" shows
    // that the lines are written, not the text, and that the fourth is dropped.
    renderer.captions = {Caption(12500 * Ms, "text", {"a", "b", "c", "d"})};
    MarkupDocument document;
    // This overload, with a bool before the range, writes the short form. The caption's time is
    // taken from the range start and written in seconds with three decimals: 12.5 s - 10 s gives
    // "2.500".
    renderer.SaveState(document, false, 10 * Sec, 20 * Sec);
    MarkupDocument caption;
    int cursor = 0;
    ASSERT_TRUE(document.FindChild(RendererStateNames::ProductionCaption, caption, cursor));
    wxString time, text;
    int at = 0;
    EXPECT_TRUE(caption.ReadText(RendererStateNames::CaptionTime, time, at));
    // The position is passed in and out of each lookup, so it goes back to 0 to make the next
    // search independent of the order in which the two elements were written.
    at = 0;
    EXPECT_TRUE(caption.ReadText(RendererStateNames::CaptionText, text, at));
    EXPECT_EQ(time, "2.500");
    EXPECT_EQ(text, "a\nb\nc");
    int found = 0;
    EXPECT_FALSE(document.HasChild(RendererStateNames::State, found)); // the short form has no settings
}

// Offers two second video items whose ids the record tests can refer to: one whose record should
// load and one to be left out.
struct ProjectWithSecondVideo : RenderedModel {
    ProjectWithSecondVideo()
    {
        kept = AddItem(model, StreamSecondVideo, 0, 4 * Sec);
        skipped = AddItem(model, StreamSecondVideo, 5 * Sec, 8 * Sec);
    }
    // These initialisers run before the constructor's body, so they do not wipe out the ids
    // assigned there.
    int kept = 0, skipped = 0;
};

TEST(RendererState, ClipRecordsRoundTripWithColourAndRanges)
{
    ProjectWithSecondVideo project;
    MediaParamsRecord& record = project.renderer->MediaParamsFor(project.kept);
    record.rect = {10, 20, 320, 240};
    record.factor = 1.5f;
    record.firstTime = Sec;
    record.secondTime = 3 * Sec;
    record.colour = 0xFFFF0000; // stored as the colour reference 0x000000FF
    record.mode = 4;
    record.words[1] = 9;
    record.AddRangeToList0(Sec, 2 * Sec);
    record.AddRangeToList1(2 * Sec, 3 * Sec);
    // The returned record is not needed. The call is there so that the document also holds a
    // record for the item that the skip list names.
    project.renderer->MediaParamsFor(project.skipped);
    MarkupDocument document;
    project.renderer->SaveMediaRecords(document);
    uint32_t stored = 0;
    int cursor = 0;
    // A colour reference keeps red in its lowest byte and has no alpha, so 0xFFFF0000 is stored as
    // 0x000000FF. Loading moves red back and sets alpha to 0xFF again, which only restores opaque
    // colours exactly.
    ASSERT_TRUE(document.ReadValue(RendererStateNames::Colour, stored, cursor, MarkupValueType::Word));
    EXPECT_EQ(stored, 0x000000FFu);

    const std::vector<int> skip = {project.skipped};
    // The renderer still holds both records at this point. One record afterwards means that
    // loading dropped the old ones and passed over the skipped item.
    project.renderer->LoadMediaRecords(document, &skip);
    ASSERT_EQ(project.renderer->mediaRecords.size(), 1u);
    // The cast to a reference throws if the loaded record is of another type, so it also checks
    // the record's kind.
    const auto& loaded = dynamic_cast<const MediaParamsRecord&>(*project.renderer->mediaRecords[0]);
    EXPECT_EQ(loaded.itemId, project.kept);
    EXPECT_EQ(loaded.rect, (PixelRect{10, 20, 320, 240}));
    EXPECT_FLOAT_EQ(loaded.factor, 1.5f);
    EXPECT_EQ(loaded.firstTime, Sec);
    EXPECT_EQ(loaded.secondTime, 3 * Sec);
    EXPECT_EQ(loaded.colour, 0xFFFF0000u);
    EXPECT_EQ(loaded.mode, 4);
    EXPECT_EQ(loaded.words[1], 9);
    // No length was set before saving, so the default has to come back.
    EXPECT_EQ(loaded.firstLength, ItemMediaRecord::DefaultLength);
    int64_t start = 0, end = 0;
    ASSERT_EQ(loaded.RangeCount(0), 1);
    loaded.GetRange(0, &start, &end, 0);
    EXPECT_EQ(std::pair(start, end), std::pair(Sec, 2 * Sec));
    ASSERT_EQ(loaded.RangeCount(1), 1);
    loaded.GetRange(0, &start, &end, 1);
    EXPECT_EQ(std::pair(start, end), std::pair(2 * Sec, 3 * Sec));
}

TEST(RendererState, ClipRecordsWithoutDurationsOrForUnknownItemsLoadWithDefaultsOrNotAtAll)
{
    ProjectWithSecondVideo project;
    namespace n = RendererStateNames;
    MarkupDocument document;
    document.BeginElement(n::ClipRecords);
    // The document is built by hand to leave out the duration elements. No item has the id 999, so
    // its record must be refused while the other one loads.
    for (const int itemId : {project.kept, 999}) {
        document.BeginElement(n::ClipRecord);
        // Both records carry the same index, so only the item id tells them apart.
        document.WriteValue(n::Index, MarkupValueType::Int32, 0);
        document.WriteValue(n::ItemId, MarkupValueType::Int32, itemId);
        for (const wxString& name : {n::PlacementBottom, n::PlacementTop, n::PlacementLeft, n::PlacementRight})
            document.WriteValue(name, MarkupValueType::Int32, 0);
        document.WriteText(n::TimeEnd, "0");
        document.WriteText(n::TimeStart, "0");
        document.WriteValue(n::SourceWidth, MarkupValueType::Word, 0);
        document.WriteValue(n::SourceHeight, MarkupValueType::Word, 0);
        document.EndElement(n::ClipRecord);
    }
    document.EndElement(n::ClipRecords);
    project.renderer->LoadMediaRecords(document);
    ASSERT_EQ(project.renderer->mediaRecords.size(), 1u);
    // The 500 ms lengths and the mode 2 are in no element above; they are what a record gets when
    // the document says nothing.
    EXPECT_EQ(project.renderer->mediaRecords[0]->firstLength, 500 * Ms);
    EXPECT_EQ(project.renderer->mediaRecords[0]->secondLength, 500 * Ms);
    EXPECT_EQ(project.renderer->mediaRecords[0]->mode, 2);
}

TEST(RendererState, EveryOverlayKindReadsBackAsItself)
{
    TimelineRenderer renderer(nullptr, true, false);
    const std::vector<std::unique_ptr<OverlayObject>> kinds = OneOfEveryOverlayKind();
    std::vector<wxString> names;
    for (const auto& object : kinds) {
        // typeid on a reference to a polymorphic object gives the type of the actual object, so
        // the comparison below is between the concrete kinds and not their common base.
        const OverlayObject& kind = *object;
        wxString name;
        ASSERT_TRUE(renderer.GetObjectElementName(kind, &name)) << typeid(kind).name();
        const std::unique_ptr<OverlayObject> made = renderer.CreateObjectByName(name);
        ASSERT_NE(made, nullptr) << name;
        const OverlayObject& madeKind = *made;
        EXPECT_EQ(typeid(madeKind), typeid(kind)) << name;
        EXPECT_EQ(made->ownerItemId, 0);
        names.push_back(name);
    }
    // std::unique finds only neighbouring duplicates, hence the sort. It returns the end unchanged
    // when every name differs.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()); // one name per kind

    // The base class itself has no element name, and an unknown name makes no object. Both are
    // reported by the return value.
    OverlayObject plain;
    wxString name;
    EXPECT_FALSE(renderer.GetObjectElementName(plain, &name));
    EXPECT_EQ(renderer.CreateObjectByName("NoSuchKind"), nullptr);
}

} // namespace
