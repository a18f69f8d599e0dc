// The model's record lists in the project tree, with the program's own renderer: region
// keyframes, overlay objects of every kind, markers and annotation elements are saved,
// loaded into a fresh project and compared field by field; damaged ids are mended.
#include "document/sections/ItemListReader.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectFormat.h"
#include "model/overlays/AnnotationElement.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"
#include "model/timeline/RendererSurface.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/document/RealRendererTest.h"

#include <typeinfo>

#include <gtest/gtest.h>

namespace {

// Both helpers hand the tree on as text rather than as a file, so a round trip covers writing,
// formatting and parsing of the records without a project file on disk. They are static because
// they use nothing of the fixture itself.
class ProjectModelSectionsTest : public RealRendererTest {
protected:

    // A failed write is recorded but does not stop the test, because a function that returns a
    // value cannot use a fatal assertion. The caller then gets whatever text the tree holds.
    static wxString TreeOf(ProjectDocument& document)
    {
        MarkupDocument tree;
        EXPECT_TRUE(document.WriteTree(&tree));
        return tree.Text();
    }
    // A fresh project opened from the tree of source.
    static void Reload(ProjectDocument& source, ProjectDocument& target)
    {
        wxString error;
        // The fatal assertion leaves only this helper, not the test that called it. After a failed
        // load the test goes on with a target that may be empty, which is why callers assert list
        // sizes before they index.
        ASSERT_EQ(target.LoadFromTree(MarkupDocument::FromText(TreeOf(source)), nullptr, {.queueReflow = false},
                                      &error),
                  S_OK)
            << error;
    }

};

// Builds an object of the given kind with its base fields filled, mostly from the id, so that two
// objects swapped or mixed up on loading would differ. Id 4, for instance, gives lane 1, a core
// from 4,000,000 to 24,000,000 and an unlocked object. The result is a base pointer, so a caller
// that sets fields of the kind itself has to cast.
template <class Kind>
std::unique_ptr<OverlayObject> MakeObject(TimelineModel& model, int id)
{
    auto object = std::make_unique<Kind>(&model, -1);
    object->id = id;
    object->name = wxString::Format(wxT("object %d"), id);
    object->lane = id % 3;
    object->coreStart = 1'000'000LL * id;
    object->coreEnd = object->coreStart + 20'000'000LL;
    object->anchors[0] = 5 + id;
    object->anchors[1] = -7;
    object->key = wxString::Format(wxT("key%d"), id);
    // 300/7 has no exact binary form, and the comparison after loading is exact. The tree must
    // therefore carry enough digits to give back the same float; a value rounded to two decimals,
    // 42.86, would fail.
    object->placement = RectF{10.5f * id, 20.25f, 300.0f / 7.0f, 64.0f + id};
    object->leadIn = 3'000'000;
    object->tailLength = 4'000'000;
    object->mark = 1;
    // Odd ids are locked and even ones are not, so the six objects of the round trip cover both
    // states.
    object->locked = id & 1;
    object->anchor = ObjectTimeAnchor{wxString::Format(wxT("https://example.org/%d"), id), 11 * id, 12, 3, 40 + id,
                                      123'456'789LL, 77, 0, 1};
    object->richText = "{\\rtf1 {\\b bold} text}";
    object->styleName = wxT("Callout");
    object->colourA = 0xFF112233;
    object->colourB = 0x80445566;
    object->opacity = 0.25f;
    object->orientation = id % 8;
    object->textPlacement = 2;
    object->textOption = 1;
    object->keepAspect = true;
    object->sizeFromContent = true;
    object->smoothEdges = false;
    object->recolour = true;
    object->shapeFlags[1] = 1;
    object->slice = {1, 2, 3, 4};
    object->defaultWidth = 120;
    object->defaultHeight = 80;
    return object;
}

// Puts the records straight into the renderer's lists, past any model method that would add them.
// The model must already have a renderer, as the pointer is used without a check. Objects, markers
// and annotations are handed over by unique_ptr, while keyframes are stored as copies.
void FillLists(TimelineModel& model)
{
    RendererSurface& lists = *model.GetRenderer();
    ZoomKeyframe zoom;
    zoom.id = 4;
    zoom.start = 10'000'000;
    zoom.end = 30'000'000;
    zoom.length = 2'500'000;
    zoom.left = 10, zoom.top = 20, zoom.right = 650, zoom.bottom = 500;
    zoom.durationSeconds = 1.5f;
    zoom.parameter = 0.25f;
    zoom.flags = 6;
    zoom.relativeTime = 1;
    zoom.text = wxT("Zoom on the menu");
    zoom.values[0] = -3;
    // 1,099,511,627,776 needs more than 32 bits, so a value cut down to an int on the way would
    // come back as 0. The -3 beside it checks the sign.
    zoom.values[1] = 1LL << 40;
    lists.zoomKeyframes.push_back(zoom);
    // The list already holds a copy, so the same variable can serve again. The second keyframe
    // differs from the first only in id and text.
    zoom.id = 9;
    zoom.text = wxT("second");
    lists.zoomKeyframes.push_back(zoom);

    lists.overlayObjects.push_back(MakeObject<OverlayObjectA>(model, 1));
    auto highlight = MakeObject<OverlayObjectB>(model, 2);
    // Fields of the kind itself must be set before the move into the list, since the local pointer
    // is null afterwards. The same order holds for the text, slides and pointer objects below.
    static_cast<OverlayObjectB&>(*highlight).strength = 0.5f;
    lists.overlayObjects.push_back(std::move(highlight));
    auto text = MakeObject<OverlayObjectC>(model, 3);
    // Angle brackets and the ampersand have a meaning in markup, and the last letter lies outside
    // ASCII. The caption comes back whole only if writing and parsing agree on escaping and
    // encoding.
    static_cast<OverlayObjectC&>(*text).text = wxT("Caption <&> \u00e9");
    static_cast<OverlayObjectC&>(*text).fontFamily = wxT("Serif");
    static_cast<OverlayObjectC&>(*text).fontSizePixels = 31;
    lists.overlayObjects.push_back(std::move(text));
    auto slides = MakeObject<OverlayObjectD>(model, 4);
    static_cast<OverlayObjectD&>(*slides).sizePercent = 80;
    for (int index = 0; index < 2; ++index) {
        auto keyframe = std::make_unique<OverlayKeyframe>();
        keyframe->time = 1'000'000LL * index;
        keyframe->text = wxString::Format(wxT("slide %d"), index);
        // Only the second keyframe gets a picture, two pixels wide and one high, so both a missing
        // and a present picture are stored. The two pixels differ in alpha and colour, which would
        // show a swap of pixels or channels.
        if (index == 1) {
            keyframe->picture = std::make_unique<OverlayPicture>();
            *keyframe->picture = OverlayPicture{2, 1, {0x80FF0000, 0xFF00FF00}};
        }
        static_cast<OverlayObjectD&>(*slides).AddKeyframe(std::move(keyframe));
    }
    lists.overlayObjects.push_back(std::move(slides));
    lists.overlayObjects.push_back(MakeObject<OverlayObjectE>(model, 5));
    auto pointer = MakeObject<OverlayObjectF>(model, 6);
    static_cast<OverlayObjectF&>(*pointer).style = 0x00AA0033u;
    lists.overlayObjects.push_back(std::move(pointer));

    auto marker = std::make_unique<TimelineMarker>();
    marker->id = 7;
    marker->time = 42'000'000;
    marker->flag = 2;
    marker->locked = 1;
    marker->name = wxT("Chapter one");
    marker->description = wxT("where it starts");
    lists.markers.push_back(std::move(marker));

    auto annotation = std::make_unique<AnnotationElement>();
    annotation->id = 11;
    annotation->time = 55'000'000;
    annotation->locked = 1;
    annotation->words[0] = 3;
    annotation->words[1] = -4;
    annotation->text = wxT("Question");
    annotation->title = wxT("Quiz");
    annotation->description = wxT("desc");
    annotation->link = wxT("https://example.org/a?b=c");
    annotation->category = wxT("cat");
    annotation->style = wxT("bold");
    annotation->note = wxT("note");
    AnnotationSubRecord record;
    for (int index = 0; index < 8; ++index)
        record.texts[index] = wxString::Format(wxT("t%d"), index);
    // The empty line in the middle has to keep its place. A reader that skipped empty entries
    // would return two lines and move the third one up.
    record.lines = {wxT("first line"), wxT(""), wxT("third line")};
    // The second text of the row is left at its default, which the round trip expects to read back
    // as "Text". The row after it is left wholly at its defaults.
    ThreeStrings row;
    row.first = wxT("A");
    row.third = wxT("right");
    record.rows = {row, ThreeStrings()};
    record.kind = 0;
    record.marks = 2;
    record.usesElementOptions = 0;
    record.options.markedRowText = wxT("right");
    // 12,345,678,901 is above the 32-bit limit of 4,294,967,295, so this time survives only if it
    // is stored and parsed with 64 bits.
    record.options.time = 12345678901LL;
    record.options.colour2 = 0xFF8040;
    record.options.lastValue = 7;
    annotation->options.variant = 1;
    annotation->options.variantRowText = wxT("seen");
    annotation->options.rowTextFlag = 1;
    // The second sub-record is untouched, so its lists of lines and rows are empty. It checks that
    // empty lists come back empty rather than with one blank entry.
    annotation->subRecords = {record, AnnotationSubRecord()};
    lists.annotationElements.push_back(std::move(annotation));
}

// Compares the fields that all kinds share; what belongs to one kind is checked by the caller. The
// checks are not fatal, so one run reports every field that differs, and the object's name in the
// trace tells which object they belong to.
void ExpectSameObject(const OverlayObject& read, const OverlayObject& written)
{
    SCOPED_TRACE(written.name.ToStdString());
    // For a reference to a polymorphic class, typeid gives the class of the actual object. An
    // object loaded as the wrong kind fails here even when its shared fields all match.
    EXPECT_EQ(typeid(read), typeid(written));
    EXPECT_EQ(read.id, written.id);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.ownerItemId, written.ownerItemId);
    EXPECT_EQ(read.lane, written.lane);
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.coreStart, written.coreStart);
    EXPECT_EQ(read.coreEnd, written.coreEnd);
    EXPECT_EQ(read.anchors[0], written.anchors[0]);
    EXPECT_EQ(read.anchors[1], written.anchors[1]);
    EXPECT_EQ(read.key, written.key);
    EXPECT_EQ(read.leadIn, written.leadIn);
    EXPECT_EQ(read.tailLength, written.tailLength);
    EXPECT_EQ(read.mark, written.mark);
    EXPECT_EQ(read.locked, written.locked);
    EXPECT_EQ(read.anchor, written.anchor);
    EXPECT_EQ(read.placement, written.placement);
    EXPECT_EQ(read.richText, written.richText);
    EXPECT_EQ(read.styleName, written.styleName);
    EXPECT_EQ(read.colourA, written.colourA);
    EXPECT_EQ(read.colourB, written.colourB);
    // Opacity is compared through its getter and without tolerance. The 0.25 that was stored is
    // exact in binary, so no rounding is to be expected.
    EXPECT_EQ(read.GetOpacityFraction(), written.GetOpacityFraction());
    EXPECT_EQ(read.orientation, written.orientation);
    EXPECT_EQ(read.textPlacement, written.textPlacement);
    EXPECT_EQ(read.textOption, written.textOption);
    EXPECT_EQ(read.keepAspect, written.keepAspect);
    EXPECT_EQ(read.sizeFromContent, written.sizeFromContent);
    EXPECT_EQ(read.smoothEdges, written.smoothEdges);
    EXPECT_EQ(read.recolour, written.recolour);
    EXPECT_EQ(read.GetShapeOption(), written.GetShapeOption());
    EXPECT_EQ(read.slice, written.slice);
    EXPECT_EQ(read.defaultWidth, written.defaultWidth);
    EXPECT_EQ(read.defaultHeight, written.defaultHeight);
}

} // namespace

TEST_F(ProjectModelSectionsTest, RecordListsAndObjectsOfEveryKindRoundTrip)
{
    ProjectDocument document;
    // Filling the lists dereferences the renderer, so the test has to stop here if there is none.
    ASSERT_NE(document.GetModel()->GetRenderer(), nullptr);
    FillLists(*document.GetModel());
    ProjectDocument reopened;
    Reload(document, reopened);
    const RendererSurface& written = *document.GetModel()->GetRenderer();
    const RendererSurface& read = *reopened.GetModel()->GetRenderer();

    ASSERT_EQ(read.zoomKeyframes.size(), 2u);
    for (size_t index = 0; index < 2; ++index) {
        const ZoomKeyframe& a = read.zoomKeyframes[index];
        const ZoomKeyframe& b = written.zoomKeyframes[index];
        // The whole numbers and texts are compared as one tuple, so a failure says that the
        // keyframe differs but not in which field. The two floats are kept out of it and compared
        // with a few units of rounding allowed.
        EXPECT_EQ(std::tie(a.id, a.ownerItemId, a.start, a.end, a.length, a.left, a.top, a.right, a.bottom, a.flags,
                           a.relativeTime, a.text, a.values[0], a.values[1]),
                  std::tie(b.id, b.ownerItemId, b.start, b.end, b.length, b.left, b.top, b.right, b.bottom, b.flags,
                           b.relativeTime, b.text, b.values[0], b.values[1]));
        EXPECT_FLOAT_EQ(a.durationSeconds, b.durationSeconds);
        EXPECT_FLOAT_EQ(a.parameter, b.parameter);
    }

    // Objects are compared by position, so this checks their order as well as their content. The
    // size is asserted first because a shorter list would be read past its end.
    ASSERT_EQ(read.overlayObjects.size(), 6u);
    for (size_t index = 0; index < 6; ++index)
        ExpectSameObject(*read.overlayObjects[index], *written.overlayObjects[index]);
    EXPECT_FLOAT_EQ(static_cast<const OverlayObjectB&>(*read.overlayObjects[1]).strength, 0.5f);
    const auto& text = static_cast<const OverlayObjectC&>(*read.overlayObjects[2]);
    EXPECT_EQ(text.text, wxT("Caption <&> \u00e9"));
    EXPECT_EQ(text.fontFamily, wxT("Serif"));
    EXPECT_EQ(text.fontSizePixels, 31);
    const auto& slides = static_cast<const OverlayObjectD&>(*read.overlayObjects[3]);
    EXPECT_EQ(slides.sizePercent, 80);
    ASSERT_EQ(slides.Keyframes().size(), 2u);
    EXPECT_EQ(slides.Keyframes()[1]->time, 1'000'000);
    EXPECT_EQ(slides.Keyframes()[1]->text, wxT("slide 1"));
    EXPECT_EQ(slides.Keyframes()[0]->picture, nullptr);
    // This one is fatal because the pixels are read through the pointer right after it.
    ASSERT_NE(slides.Keyframes()[1]->picture, nullptr) << "a dropped picture stays with its object";
    EXPECT_EQ(slides.Keyframes()[1]->picture->pixels, (std::vector<uint32_t>{0x80FF0000, 0xFF00FF00}));
    EXPECT_EQ(static_cast<const OverlayObjectF&>(*read.overlayObjects[5]).style, 0x00AA0033u);

    ASSERT_EQ(read.markers.size(), 1u);
    const TimelineMarker& marker = *read.markers[0];
    EXPECT_EQ(std::tie(marker.id, marker.ownerItemId, marker.time, marker.flag, marker.locked, marker.name,
                       marker.description),
              std::tie(written.markers[0]->id, written.markers[0]->ownerItemId, written.markers[0]->time,
                       written.markers[0]->flag, written.markers[0]->locked, written.markers[0]->name,
                       written.markers[0]->description));

    ASSERT_EQ(read.annotationElements.size(), 1u);
    const AnnotationElement& a = *read.annotationElements[0];
    const AnnotationElement& b = *written.annotationElements[0];
    EXPECT_EQ(std::tie(a.id, a.ownerItemId, a.time, a.locked, a.words[0], a.words[1], a.text, a.title,
                       a.description, a.link, a.category, a.style, a.note),
              std::tie(b.id, b.ownerItemId, b.time, b.locked, b.words[0], b.words[1], b.text, b.title,
                       b.description, b.link, b.category, b.style, b.note));
    ASSERT_EQ(a.subRecords.size(), 2u);
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(a.subRecords[0].texts[index], b.subRecords[0].texts[index]);
    EXPECT_EQ(a.subRecords[0].lines, b.subRecords[0].lines);
    ASSERT_EQ(a.subRecords[0].rows.size(), 2u);
    EXPECT_EQ(a.subRecords[0].rows[0].first, wxT("A"));
    EXPECT_EQ(a.subRecords[0].rows[0].second, wxT("Text"));
    EXPECT_EQ(a.subRecords[0].rows[0].third, wxT("right"));
    EXPECT_TRUE(a.subRecords[1].lines.empty());
    EXPECT_TRUE(a.subRecords[1].rows.empty());
    EXPECT_TRUE(a.subRecords[0] == b.subRecords[0]) << "kind, marks and own options come back";
    EXPECT_TRUE(a.subRecords[1] == b.subRecords[1]);
    EXPECT_TRUE(a.options == b.options);

    // Writing the loaded project again and comparing the texts also catches differences in
    // anything the field checks do not name, as long as it is part of the tree.
    EXPECT_EQ(TreeOf(reopened), TreeOf(document)) << "the reopened project writes the same tree";
}

// Stored ids must be unique, not negative and at most MaxStoredItemId. Of 5, 5, -2, the limit plus
// one and 2, the first 5 and the 2 are kept; the other three become 6, 7 and 8, counting on from
// the largest valid id. Nothing is dropped and the order stays.
TEST_F(ProjectModelSectionsTest, RepeatedNegativeAndHugeIdsGetFreshOnes)
{
    ProjectDocument document;
    RendererSurface& lists = *document.GetModel()->GetRenderer();
    // Objects and markers get the same ids and must come out with the same results. An id used in
    // one list therefore does not count as taken in the other.
    for (int id : {5, 5, -2, ProjectFormat::MaxStoredItemId + 1, 2}) {
        lists.overlayObjects.push_back(MakeObject<OverlayObjectE>(*document.GetModel(), 0));
        lists.overlayObjects.back()->id = id;
        auto marker = std::make_unique<TimelineMarker>();
        marker->id = id;
        lists.markers.push_back(std::move(marker));
    }
    ProjectDocument reopened;
    Reload(document, reopened);
    const RendererSurface& read = *reopened.GetModel()->GetRenderer();
    const std::vector<int> expected = {5, 6, 7, 8, 2};
    ASSERT_EQ(read.overlayObjects.size(), expected.size());
    ASSERT_EQ(read.markers.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(read.overlayObjects[index]->id, expected[index]);
        EXPECT_EQ(read.markers[index]->id, expected[index]);
    }
}

TEST_F(ProjectModelSectionsTest, ObjectsOfUnknownKindsArePassedOver)
{
    ProjectDocument document;
    document.GetModel()->GetRenderer()->overlayObjects.push_back(MakeObject<OverlayObjectB>(*document.GetModel(), 1));
    wxString tree = TreeOf(document);
    // Replace returns how many names it changed. Zero would mean that the object was not written
    // under this name, and the rest of the test would then say nothing about unknown kinds.
    ASSERT_TRUE(tree.Replace(wxT("HighlightObject"), wxT("NoSuchObject")) > 0);
    ProjectDocument reopened;
    // An unknown kind is no reason to fail the load: the result is S_OK and only the object is
    // missing.
    ASSERT_EQ(reopened.LoadFromTree(MarkupDocument::FromText(tree), nullptr, {.queueReflow = false}), S_OK);
    EXPECT_TRUE(reopened.GetModel()->GetRenderer()->overlayObjects.empty());
}

TEST_F(ProjectModelSectionsTest, OlderObjectListsBecomeHighlightsInsideTheirOwners)
{
    ProjectDocument document;
    TimelineModel& model = *document.GetModel();
    auto clip = std::make_unique<TimelineItem>();
    clip->stream = 0;
    clip->start = 10'000'000;
    clip->end = 50'000'000;
    // The id is taken from the insertion, since the entries below refer to their owner by it. This
    // is the only item in the model, so the owner of the third entry, seven higher, does not
    // exist.
    const int owner = model.InsertItem(std::move(clip));
    MarkupDocument section;
    section.BeginElement(ProjectFormat::ObjectSectionElement);
    struct Entry {
        int owner;
        const char* start;
        const char* end;
    };
    // An object inside its owner, one past both ends (with a time beyond 64 bits), and
    // one whose owner the file does not have.
    for (const Entry& entry : {Entry{owner, "20000000", "30000000"},
                               Entry{owner, "-99999999999999999999999", "99999999999"}, Entry{owner + 7, "0", "1"}}) {
        section.BeginElement(ProjectFormat::LegacyObjectEntry);
        section.WriteValue(ProjectFormat::ItemIdValue, MarkupValueType::Int32, entry.owner);
        // Times are written as text because one of them has 23 digits, more than any 64-bit
        // integer can hold. The reader has to cope with that range by itself.
        section.WriteText(ProjectFormat::StartValue, entry.start);
        section.WriteText(ProjectFormat::EndValue, entry.end);
        section.WriteText(ProjectFormat::LeadInValue, wxT("1000"));
        section.WriteText(ProjectFormat::TailValue, wxT("2000"));
        section.EndElement(ProjectFormat::LegacyObjectEntry);
    }
    section.EndElement(ProjectFormat::ObjectSectionElement);
    // The reader is called directly on the section built here, so no whole project tree is needed
    // around it.
    ItemListReader::LoadLegacyOverlayObjects(model, section);
    const auto& objects = model.GetRenderer()->overlayObjects;
    // Two of the three entries remain, because the one without an owner is dropped.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_NE(dynamic_cast<const OverlayObjectB*>(objects[0].get()), nullptr);
    EXPECT_EQ(objects[0]->ownerItemId, owner);
    EXPECT_EQ(objects[0]->GetStart(), 20'000'000);
    EXPECT_EQ(objects[0]->GetEnd(), 30'000'000);
    EXPECT_EQ(objects[0]->leadIn, 1000);
    EXPECT_EQ(objects[0]->tailLength, 2000);
    // The owner runs from 10,000,000 to 50,000,000. The huge negative start is raised to the first
    // and the end of 99,999,999,999 is lowered to the second, so the object fills its owner
    // exactly.
    EXPECT_EQ(objects[1]->GetStart(), 10'000'000) << "kept inside the owner";
    EXPECT_EQ(objects[1]->GetEnd(), 50'000'000);
}
