/*
 * Checks lookups, counts, edits and removals on the lists of markers, zoom keyframes, annotation
 * elements, captions and overlay objects. These lists live in the fake renderer of the fixture and
 * the model works on them directly, so a test can fill a list by hand, call the model and look at
 * the list again. Filling by hand also allows states such as equal ids or null entries. Records
 * refer to their owner by item id, and the last test shows what becomes of them when that item is
 * gone.
 */
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TimelineMarker> Marker(int id, int owner, int64_t time)
{
    auto marker = std::make_unique<TimelineMarker>();
    marker->id = id;
    marker->ownerItemId = owner;
    marker->time = time;
    return marker;
}

// By default the object is of the owned kind, which most counts and name checks look at; tests
// pass another kind to get one that must be left out.
std::unique_ptr<OverlayObject> Object(int id, const wxString& name, int owner = 0, int kind = OverlayObject::KindOwned)
{
    auto object = std::make_unique<OverlayObject>();
    object->id = id;
    object->name = name;
    object->ownerItemId = owner;
    object->kind = kind;
    return object;
}

TEST(Markers, LookupsByIndexAndId)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    // The markers are pushed straight into the renderer's list, so that an id can occur twice and
    // an entry can be null.
    auto& markers = fixture.renderer->markers;
    markers.push_back(Marker(4, 0, Sec));
    markers.push_back(nullptr);
    markers.push_back(Marker(4, 0, 2 * Sec));
    // The null entry is counted as well, so an index below the count does not guarantee a marker.
    EXPECT_EQ(model.GetMarkerCount(), 3);
    EXPECT_EQ(model.GetMarkerAt(3), nullptr);
    EXPECT_EQ(model.GetMarkerAt(-1), nullptr);
    EXPECT_EQ(model.FindMarkerIndex(4), 2); // the later of two equal ids
    // Removes only the match that FindMarkerIndex reports, at index 2. The earlier marker with the
    // same id and the null entry remain.
    model.RemoveMarker(4);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->GetTime(), Sec);

    // A locked marker silently ignores the new name, which therefore stays empty.
    markers[0]->locked = 1;
    markers[0]->SetNameIfAllowed(wxT("renamed"));
    EXPECT_TRUE(markers[0]->name.empty());
}

TEST(ZoomKeyframes, TheLatestStartAtOrBeforeATimeWins)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const auto keyframe = [](int id, int owner, int64_t start) {
        ZoomKeyframe k;
        k.id = id;
        k.ownerItemId = owner;
        k.start = start;
        return k;
    };
    model.AddZoomKeyframe(keyframe(1, 0, 2 * Sec));
    model.AddZoomKeyframe(keyframe(2, 0, 5 * Sec));
    model.AddZoomKeyframe(keyframe(3, 1, 5 * Sec));
    model.AddZoomKeyframe(keyframe(4, 1, 9 * Sec));

    int id = 0;
    // The starts at 2 s and twice at 5 s qualify, the one at 9 s is still to come. The search
    // covers all owners, so the later record wins although it belongs to another item.
    EXPECT_EQ(model.FindZoomKeyframeAt(6 * Sec, &id), S_OK);
    EXPECT_EQ(id, 3); // equal starts: the later record
    EXPECT_EQ(model.FindZoomKeyframeAt(Sec, &id), E_FAIL);
    // A failed search writes -1, so the id found before cannot be mistaken for a result.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(model.FindZoomKeyframeAt(0, nullptr), E_FAIL);

    EXPECT_EQ(model.CountZoomKeyframesOfItem(1), 2);
    // The position counts only the keyframes of the given item: for item 1 these are ids 3 and 4,
    // so 1 means id 4 and 2 is past the end.
    EXPECT_EQ(model.FindZoomKeyframeOfItem(1, 1)->id, 4);
    EXPECT_EQ(model.FindZoomKeyframeOfItem(1, 2), nullptr);
    EXPECT_EQ(model.RemoveZoomKeyframeById(2), S_OK);
    EXPECT_EQ(model.RemoveZoomKeyframeById(2), E_FAIL);
    ZoomKeyframe* found = nullptr;
    // Three keyframes are left after the removal, so index 3 is one past the end.
    EXPECT_EQ(model.GetZoomKeyframeAt(3, &found), E_FAIL);
    EXPECT_EQ(model.GetZoomKeyframeById(4, &found), S_OK);
    EXPECT_EQ(found->start, 9 * Sec);
}

TEST(ZoomKeyframes, TransitionTimesFallBackWhereTheirOwnAreZero)
{
    ModelWithRenderer fixture;
    // The transition's own start is 0, so the second pair supplies 4 s. Its own end of 6 s is not
    // 0 and is used instead of 7 s.
    fixture.renderer->transitions = {{0, 6 * Sec, 4 * Sec, 7 * Sec, "Fade"}};
    int64_t start = 0, end = 0;
    EXPECT_EQ(fixture.model->GetTransitionTimesAt(5 * Sec, &start, &end), 0);
    EXPECT_EQ(start, 4 * Sec);
    EXPECT_EQ(end, 6 * Sec);
    // The end is exclusive: at exactly 6 s the transition no longer applies and the call returns
    // 1.
    EXPECT_EQ(fixture.model->GetTransitionTimesAt(6 * Sec, &start, &end), 1);
}

TEST(Annotations, TimesAndRemoval)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    for (auto [id, time] : {std::pair{1, 3 * Sec}, {2, 5 * Sec}, {3, 5 * Sec}}) {
        auto element = std::make_unique<AnnotationElement>();
        element->id = id;
        element->time = time;
        // Two sub-records each, so that one can be removed while the element stays.
        element->subRecords.resize(2);
        fixture.renderer->annotationElements.push_back(std::move(element));
    }
    // The search looks for a time strictly after the first argument and falls back to the second:
    // from 3 s it finds 5 s, from 5 s nothing is later and 10 s is returned.
    EXPECT_EQ(model.GetNextAnnotationElementTime(3 * Sec, 10 * Sec), 5 * Sec);
    EXPECT_EQ(model.GetNextAnnotationElementTime(5 * Sec, 10 * Sec), 10 * Sec);
    EXPECT_EQ(model.GetNextAnnotationElementTime(0, 4 * Sec), 3 * Sec);
    std::vector<AnnotationElement*> at;
    EXPECT_EQ(model.ListAnnotationElementsAt(5 * Sec, &at), S_OK);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0]->id, 2);

    model.RemoveAnnotationSubRecord(2, 0, 1);
    EXPECT_EQ(model.FindAnnotationElement(2)->subRecords.size(), 1u);
    // With -1 in place of a sub-record index the element goes as a whole, here while it still
    // holds one sub-record.
    model.RemoveAnnotationSubRecord(2, -1, 1);
    EXPECT_EQ(model.FindAnnotationElement(2), nullptr);
    // Element 3 was at index 2 and has moved up by the one removed.
    EXPECT_EQ(model.FindAnnotationElementIndex(3), 1);
}

TEST(Captions, ShiftingKeepsCaptionsApartAndTextsShowThreeLines)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    auto& captions = fixture.renderer->captions;
    for (int64_t time : {Sec, 2 * Sec, 4 * Sec})
        captions.emplace_back().time = time;
    // Moved by -3 s, the captions at 2 s and 4 s would land at -1 s and 1 s, not after the caption
    // at 1 s that stays. Each is placed one frame of 333,333 units behind its predecessor instead.
    // The result is 3 although only two captions moved.
    EXPECT_EQ(model.ShiftCaptions(2 * Sec, -3 * Sec), 3);
    EXPECT_EQ(captions[0].time, Sec);
    EXPECT_EQ(captions[1].time, Sec + 333'333);
    EXPECT_EQ(captions[2].time, Sec + 2 * 333'333);
    EXPECT_EQ(model.ShiftCaptions(0, Sec), 3);
    EXPECT_EQ(captions[0].time, 2 * Sec);

    captions[0].lines = {"one", "two", "three", "four", "five"};
    captions[1].text = wxT("plain");
    fixture.renderer->captionLayoutWord = 9;
    wxString text;
    model.GetCaptionText(0, &text);
    // Five lines are stored, but only the first three appear, with the separator between them and
    // none at the end.
    EXPECT_EQ(text, wxString("one") + CaptionLineSeparator + "two" + CaptionLineSeparator + "three");
    model.GetCaptionText(1, &text);
    // This caption has plain text and no stored lines, so its text passes through the renderer's
    // layout, which is visible by the word 9 set above.
    EXPECT_EQ(text, wxT("[plain|9|3]"));
    model.GetCaptionText(3, &text);
    EXPECT_TRUE(text.empty());
    // Starts at 1 so that the reset to 0 for a missing caption can be seen.
    int64_t time = 1;
    EXPECT_FALSE(model.GetCaption(3, &time, &text));
    EXPECT_EQ(time, 0);
}

TEST(OverlayObjects, ClonesGetANameNoOwnedObjectHas)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    model.AppendOverlayObject(Object(1, wxT("Arrow")));
    // Names are compared without regard to case, so "Arrow" and "Arrow (1)" both count as taken.
    // "Arrow (2)" exists only on an object that is not owned and is therefore free for the clone.
    model.AppendOverlayObject(Object(2, wxT("arrow (1)")));
    model.AppendOverlayObject(Object(3, wxT("Arrow (2)"), 0, 0)); // not owned: does not count

    OverlayObject source;
    source.name = wxT("Arrow");
    source.lane = 4;
    // The end of the clip still counts as inside it here, so the clone finds its owner at 10 s.
    // The lane of the source is not carried over.
    auto clone = model.CloneOverlayObjectAt(10 * Sec, source); // at the clip's end
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->name, wxT("Arrow (2)"));
    EXPECT_EQ(clone->ownerItemId, clip);
    EXPECT_EQ(clone->lane, -1);

    source.name = wxT("Box");
    // A name that no owned object has is kept without a number.
    EXPECT_EQ(model.CloneOverlayObjectAt(Sec, source)->name, wxT("Box"));
}

TEST(OverlayObjects, CloneWithoutAClipTellsTheUser)
{
    ScriptedPrompt prompt;
    SetUserPrompt(&prompt);
    ModelWithRenderer fixture;
    EXPECT_EQ(fixture.model->CloneOverlayObjectAt(Sec, OverlayObject()), nullptr);
    // The prompt is a local variable registered globally, so it is taken out before the ASSERT,
    // which leaves the function at once when it fails.
    SetUserPrompt(nullptr);
    ASSERT_EQ(prompt.Questions().size(), 1u);
    EXPECT_EQ(prompt.Questions()[0].text, LoadResourceString(937));
}

TEST(OverlayObjects, CountsAndPositionsAmongOwnedObjects)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    auto& objects = fixture.renderer->overlayObjects;
    model.AppendOverlayObject(Object(10, "a", clip));
    model.AppendOverlayObject(Object(11, "free", -1, OverlayObject::KindMarkerTimed));
    model.AppendOverlayObject(Object(12, "b", clip));
    model.AppendOverlayObject(Object(13, "c", 99));
    // Object 10 runs from 1 s to 2 s and its tail extends that to 3 s; object 12 runs from 5 s to
    // 6 s. The queries at 3 s below depend on these times.
    objects[0]->coreStart = Sec;
    objects[0]->coreEnd = 2 * Sec;
    objects[0]->tailLength = Sec;
    objects[2]->coreStart = 5 * Sec;
    objects[2]->coreEnd = 6 * Sec;
    // The reference of an item in this stream is the id of its object, here 12.
    const int objectItem = AddItem(model, StreamOverlayObject, 0, Sec, 12);

    // Objects 10 and 12 belong to the clip. The group -1 stands for all owned objects whatever
    // their owner, which adds 13 but not the free object 11.
    EXPECT_EQ(model.CountObjectsOfGroup(clip), 2);
    EXPECT_EQ(model.CountObjectsOfGroup(-1), 3);
    EXPECT_EQ(model.CountOverlayObjectsType2(), 1);
    // Positions skip the free object: 0, 1 and 2 are objects 10, 12 and 13, and 3 is past the end.
    EXPECT_EQ(model.GetNthObjectId(2), 13);
    EXPECT_EQ(model.GetNthObjectId(3), -1);
    int itemId = -1;
    // The second object of the clip is 12, and its item is found through the reference given
    // above.
    EXPECT_TRUE(model.NthObjectItem(clip, 1, &itemId));
    EXPECT_EQ(itemId, objectItem);

    int count = 0;
    EXPECT_EQ(model.CountOverlayObjectsAt(3 * Sec, &count, OverlayObject::KindOwned), S_OK);
    EXPECT_EQ(count, 1); // the tail keeps object 10 shown
    int id = -1;
    EXPECT_EQ(model.GetNthOverlayObjectAt(3 * Sec, &id, 5, 0xFFFF), S_OK); // a single object answers any n
    EXPECT_EQ(id, 10);
    // A negative position fails even though a single object accepts any larger one.
    EXPECT_EQ(model.GetNthOverlayObjectAt(3 * Sec, &id, -1, 0xFFFF), E_FAIL);

    // Moving object 10 beyond the owned objects puts it at the end.
    EXPECT_EQ(model.MoveOverlayObjectToPosition(objects[0].get(), 7), 0);
    EXPECT_EQ(objects.back()->id, 10);
    // The list is now 11, 12, 13, 10, so object 10 is third among the owned ones. The result is
    // the position it had before the move: 2 here, 0 in the call above.
    EXPECT_EQ(model.MoveOverlayObjectToPosition(objects.back().get(), 0), 2);
    EXPECT_EQ(objects[1]->id, 10); // before the first owned object, after the free one

    OverlayObject* marked = nullptr;
    ASSERT_EQ(model.GetOverlayObject(12, &marked), S_OK);
    // The mark is set through the item: its reference leads to object 12, wherever that object now
    // stands in the list.
    model.SetItemObjectMark(objectItem, 5);
    EXPECT_EQ(marked->mark, 5);
    marked->locked = 1;
    model.SetItemObjectMark(objectItem, 0); // a locked object keeps its mark
    EXPECT_EQ(marked->mark, 5);
}

TEST(OrphanRecords, RecordsWhoseOwnerIsGoneAreRemoved)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    const int kept = AddItem(model, StreamMainVideo, 0, Sec);
    const int gone = AddItem(model, StreamMainVideo, Sec, 2 * Sec);
    ZoomKeyframe keyframe;
    // One record of each sort is attached to the item that will go; marker 1 on the other item and
    // the free object 8 must survive.
    keyframe.ownerItemId = gone;
    model.AddZoomKeyframe(keyframe);
    renderer.markers.push_back(Marker(1, kept, 0));
    renderer.markers.push_back(Marker(2, gone, 0));
    model.AppendOverlayObject(Object(7, "x", gone));
    model.AppendOverlayObject(Object(8, "free", -1, OverlayObject::KindMarkerTimed));
    const int objectItem = AddItem(model, StreamOverlayObject, Sec, 2 * Sec, 7);
    auto element = std::make_unique<AnnotationElement>();
    element->ownerItemId = gone;
    renderer.annotationElements.push_back(std::move(element));

    EXPECT_TRUE(model.IsItemReferenced(kept));
    // Taking the item out leaves its records behind; they are orphans until the next call clears
    // them.
    model.TakeItem(gone);
    // Returns 0 although records were removed, so the result is not a count.
    EXPECT_EQ(model.RemoveOrphanRecords(), 0);
    EXPECT_TRUE(renderer.zoomKeyframes.empty());
    ASSERT_EQ(renderer.overlayObjects.size(), 1u); // an unowned object is no orphan
    EXPECT_EQ(renderer.overlayObjects[0]->id, 8);
    EXPECT_FALSE(model.HasItem(objectItem)); // the object's item went with it
    ASSERT_EQ(renderer.markers.size(), 1u);
    EXPECT_EQ(renderer.markers[0]->id, 1);
    EXPECT_TRUE(renderer.annotationElements.empty());
}

} // namespace
