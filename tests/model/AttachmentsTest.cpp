// Records that hang on a clip (zoom keyframes, overlay objects, markers, annotation
// elements) follow the clip's media through moves, cuts, trims and splits.
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"

#include "model/overlays/OverlayObjectA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A model with one clip and helpers that hang records on it. Keyframes and objects are given in
// time relative to the clip, markers and elements in timeline time: with the clip at 10 s, an
// object added at 2 s and a marker added at 12 s start together.
struct Clip : ModelWithRenderer {
    // A clip of 10 s at 10 s whose media starts at its outer in.
    Clip()
    {
        id = AddItem(*model, StreamMainVideo, 10 * Sec, 20 * Sec);
    }

    ZoomKeyframe& AddKeyframe(int recordId, int64_t relativeStart, int64_t length)
    {
        ZoomKeyframe keyframe;
        keyframe.id = recordId;
        keyframe.ownerItemId = id;
        keyframe.start = relativeStart;
        keyframe.relativeTime = 1;
        keyframe.length = length;
        renderer->zoomKeyframes.push_back(keyframe);
        return renderer->zoomKeyframes.back();
    }
    TimelineMarker* AddMarker(int recordId, int64_t timelineTime)
    {
        auto marker = std::make_unique<TimelineMarker>();
        marker->id = recordId;
        marker->ownerItemId = id;
        marker->host = model.get();
        // Owner and host are set before the time, since the marker's position is kept relative to
        // its clip. After the clip moves from 10 s to 30 s, a marker set at 16 s reads 36 s.
        marker->SetTime(timelineTime);
        renderer->markers.push_back(std::move(marker));
        // The renderer owns the marker. The pointer is good only until an edit removes the record.
        return renderer->markers.back().get();
    }
    AnnotationElement* AddElement(int recordId, int64_t timelineTime)
    {
        auto element = std::make_unique<AnnotationElement>();
        element->id = recordId;
        element->ownerItemId = id;
        element->host = model.get();
        element->SetTime(timelineTime);
        renderer->annotationElements.push_back(std::move(element));
        return renderer->annotationElements.back().get();
    }
    // The default -2 stands for this clip, because a default argument cannot name the member id.
    // That leaves -1 free as an owner value of its own.
    OverlayObject* AddObject(int64_t relativeStart, int64_t relativeEnd, int owner = -2)
    {
        auto object = std::make_unique<OverlayObjectA>(model.get(), owner == -2 ? id : owner);
        // Set relative to the clip, but read back in timeline time once the object is in the
        // model: 3 s goes in and GetStart returns 13 s.
        object->SetStart(relativeStart);
        object->SetEnd(relativeEnd);
        return model->AddOverlayObjectWithItem(std::move(object));
    }
    // Every record as "kind id: owner @ start-end" in seconds/10, sorted.
    std::vector<std::string> Records() const
    {
        std::vector<std::string> out;
        // Times are cut to whole tenths of a second, so "o1:0@130-135" is object 1 on item 0 from
        // 13.0 s to 13.5 s.
        const auto text = [](const char* kind, int recordId, int owner, int64_t start, int64_t end) {
            return std::string(kind) + std::to_string(recordId) + ":" + std::to_string(owner) + "@" +
                   std::to_string(start * 10 / Sec) + "-" + std::to_string(end * 10 / Sec);
        };
        // A keyframe, a marker and an element have a single time, which is printed as both start
        // and end.
        for (const ZoomKeyframe& k : renderer->zoomKeyframes) {
            const int64_t t = model->GetZoomKeyframeTime(k);
            out.push_back(text("z", k.id, k.ownerItemId, t, t));
        }
        for (const auto& o : renderer->overlayObjects)
            out.push_back(text("o", o->id, o->ownerItemId, o->GetStart(), o->GetEnd()));
        for (const auto& m : renderer->markers)
            out.push_back(text("m", m->id, m->ownerItemId, m->GetTime(), m->GetTime()));
        for (const auto& e : renderer->annotationElements)
            out.push_back(text("a", e->id, e->ownerItemId, e->GetTime(), e->GetTime()));
        // Sorted as text, so the order in which an edit leaves the records does not matter.
        std::sort(out.begin(), out.end());
        return out;
    }

    int id;
};

TEST(Attachments, CutCarriesTheZoomStateReachedInsideTheCut)
{
    Clip clip;
    clip.AddKeyframe(1, Sec, Sec);
    clip.AddKeyframe(2, 3 * Sec, 3 * Sec);
    clip.AddKeyframe(3, 6 * Sec, 5 * Sec);
    // The cut takes out 2 s to 4 s of the clip. Keyframe 2 at 3 s lies inside and moves to the cut
    // point at 2 s, so that the zoom it leads to still holds afterwards. Keyframe 3 moves from 6 s
    // to 4 s.
    EXPECT_TRUE(clip.model->DeleteRangeFromAttachments(clip.id, 2 * Sec, 4 * Sec, 1));
    std::map<int, ZoomKeyframe> byId;
    for (const ZoomKeyframe& k : clip.renderer->zoomKeyframes)
        byId[k.id] = k;
    ASSERT_EQ(byId.size(), 3u);
    EXPECT_EQ(byId[1].start, Sec);
    EXPECT_EQ(byId[2].start, 2 * Sec); // carried to the cut point
    // The next keyframe now stands at 4 s, which leaves 2 s of the former 3 s.
    EXPECT_LE(byId[2].length, 2 * Sec);
    EXPECT_EQ(byId[3].start, 4 * Sec);
    // Of the 10 s clip 8 s remain, so a keyframe at 4 s has at most 4 s left of its former 5 s.
    EXPECT_LE(byId[3].length, 4 * Sec);
}

TEST(Attachments, CutOfTheTailDropsWhatLiesInIt)
{
    Clip clip;
    clip.model->SetDuration(30 * Sec); // the timeline goes on after the clip
    clip.AddKeyframe(1, 9 * Sec, 0);
    clip.AddMarker(1001, 19 * Sec);
    clip.AddMarker(1002, 20 * Sec); // at the clip's very end
    TimelineMarker* kept = clip.AddMarker(1003, 12 * Sec);
    // The cut runs from 18 s to 20 s on the timeline and reaches the clip's end, so nothing is
    // left behind it to shift to. The marker at 20 s goes too, unlike a marker at the end of a cut
    // in the middle of a clip.
    EXPECT_TRUE(clip.model->DeleteRangeFromAttachments(clip.id, 8 * Sec, 10 * Sec, 0));
    EXPECT_TRUE(clip.renderer->zoomKeyframes.empty()); // not carried past the end
    ASSERT_EQ(clip.renderer->markers.size(), 1u);
    EXPECT_EQ(clip.renderer->markers[0].get(), kept);
}

TEST(Attachments, MarkersAndElementsAtTheCutEnd)
{
    Clip clip;
    TimelineMarker* marker = clip.AddMarker(1001, 14 * Sec);
    clip.AddElement(1002, 14 * Sec);
    AnnotationElement* later = clip.AddElement(1003, 15 * Sec);
    // On the timeline the cut runs from 12 s to 14 s. A marker and an element both stand at 14 s
    // and are treated differently, so the two kinds must not be merged into one rule.
    EXPECT_TRUE(clip.model->DeleteRangeFromAttachments(clip.id, 2 * Sec, 4 * Sec, 0));
    EXPECT_EQ(marker->GetTime(), 12 * Sec); // at `to`: shifted to `from`
    ASSERT_EQ(clip.renderer->annotationElements.size(), 1u); // at `to`: removed
    EXPECT_EQ(later->GetTime(), 13 * Sec);
    // No item has the id 99, and the call reports that it did nothing.
    EXPECT_FALSE(clip.model->DeleteRangeFromAttachments(99, 0, Sec, 0));
}

TEST(Attachments, ObjectsInsideACutOrLeftTooShortGoWithTheirItems)
{
    Clip clip;
    OverlayObject* inside = clip.AddObject(2 * Sec, 3 * Sec);
    OverlayObject* sliver = clip.AddObject(Sec + 900 * Ms, 2 * Sec + 500 * Ms); // keeps 50 ms
    OverlayObject* after = clip.AddObject(5 * Sec, 6 * Sec);
    // The ids are copied now, because the cut destroys both objects and their pointers may not be
    // followed afterwards.
    const int insideId = inside->id, sliverId = sliver->id;
    // The cut starts at 1.95 s. The second object starts at 1.9 s and would keep only the 50 ms
    // before the cut, which is too short to stay.
    EXPECT_TRUE(clip.model->DeleteRangeFromAttachments(clip.id, 2 * Sec - 50 * Ms, 4 * Sec, 1));
    // An object also has an item of its own on the timeline. It must go along, or an item without
    // an object would be left.
    EXPECT_EQ(clip.model->FindObjectItem(insideId), -1);
    EXPECT_EQ(clip.model->FindObjectItem(sliverId), -1);
    ASSERT_EQ(clip.renderer->overlayObjects.size(), 1u);
    // The cut is 4 s - 1.95 s = 2.05 s long, so the start moves from 15 s to 12.95 s.
    EXPECT_EQ(after->GetStart(), 12 * Sec + 950 * Ms);
}

TEST(Attachments, TrimAtTheHeadRemovesWhatItPasses)
{
    Clip clip;
    clip.AddMarker(1001, 13 * Sec);
    TimelineMarker* after3 = clip.AddMarker(1002, 13 * Sec + Sec / 10);
    clip.AddKeyframe(1, 2 * Sec, 0);
    // The new head is 10 s + 3 s = 13 s on the timeline. A marker exactly there is removed, while
    // one a tenth of a second later stays.
    EXPECT_TRUE(clip.model->TrimItemAttachments(clip.id, 3 * Sec, 1));
    ASSERT_EQ(clip.renderer->markers.size(), 1u);
    EXPECT_EQ(clip.renderer->markers[0].get(), after3);
    ASSERT_EQ(clip.renderer->zoomKeyframes.size(), 1u); // carried to the new head
    // Keyframe times count from the start of the media, so the new head is 3 s and not 0. The
    // keyframe moves there from 2 s to keep its zoom.
    EXPECT_EQ(clip.renderer->zoomKeyframes[0].start, 3 * Sec);
}

TEST(Attachments, SplitWithAGapMakesThreeObjects)
{
    Clip clip; // the clip still spans [10 s, 20 s) when its records are split
    TimelineModel& model = *clip.model;
    const int left = AddItem(model, StreamMainVideo, 15 * Sec, 17 * Sec);  // inserted in the gap
    const int right = AddItem(model, StreamMainVideo, 17 * Sec, 22 * Sec); // the rest of the clip
    // The rest of the clip goes on 15 s - 10 s = 5 s into the media. Without this its records
    // would be placed as if it began at the start.
    ItemOf(model, right).outerIn = 5 * Sec;
    clip.AddObject(4 * Sec, 9 * Sec);
    // The object spans 14 s to 19 s. Its first second stays on the clip, the 2 s gap gets a piece
    // of its own, and the remaining 4 s follow the gap from 17 s to 21 s.
    EXPECT_TRUE(model.SplitItemAttachments(clip.id, left, right, 15 * Sec, 2 * Sec));

    std::map<int, std::pair<int64_t, int64_t>> byOwner;
    for (const auto& object : clip.renderer->overlayObjects)
        byOwner[object->ownerItemId] = {object->GetStart(), object->GetEnd()};
    ASSERT_EQ(byOwner.size(), 3u);
    EXPECT_EQ(byOwner[clip.id], std::make_pair(14 * Sec, 15 * Sec));
    EXPECT_EQ(byOwner[left], std::make_pair(15 * Sec, 17 * Sec));
    EXPECT_EQ(byOwner[right], std::make_pair(17 * Sec, 21 * Sec));
    // The new pieces need their own timeline items as well, not only the first one.
    for (const auto& object : clip.renderer->overlayObjects)
        EXPECT_GE(model.FindObjectItem(object->id), 0);
}

// One table: every kind of record follows each edit; none is lost or duplicated.
TEST(Attachments, EveryKindFollowsEachEdit)
{
    struct Case {
        const char* name;
        std::function<void(Clip&)> edit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"move", [](Clip& c) { c.model->MoveItemTo(c.id, 30 * Sec); },
         {"a1002:0@370-370", "m1001:0@360-360", "o1:0@330-350", "z7:0@320-320"}},
        {"cut [1 s, 2 s)",
         [](Clip& c) {
             // The records are adjusted while the clip is still whole, and the cut is entered in
             // the clip afterwards. What lies behind the cut moves 1 s forward.
             c.model->DeleteRangeFromAttachments(c.id, Sec, 2 * Sec, 1);
             c.model->AddItemCut(c.id, Sec, 2 * Sec, 0);
         },
         {"a1002:0@160-160", "m1001:0@150-150", "o1:0@120-140", "z7:0@110-110"}},
        {"trim the tail to 7 s",
         [](Clip& c) {
             // The new end has to be set first, because the trim measures the records against it.
             // The element at exactly 17 s is dropped, the marker at 16 s stays.
             ItemOf(*c.model, c.id).end = 17 * Sec;
             c.model->TrimItemAttachments(c.id, 0, 0);
         },
         {"m1001:0@160-160", "o1:0@130-150", "z7:0@120-120"}},
        {"split at 13.5 s with 1 s inserted",
         [](Clip& c) {
             const int gap = AddItem(*c.model, StreamMainVideo, 13 * Sec + Sec / 2, 14 * Sec + Sec / 2);
             // The split leaves 20 s - 13.5 s = 6.5 s of the clip, which run from 14.5 s to 21 s
             // after the inserted second.
             const int rest = AddItem(*c.model, StreamMainVideo, 14 * Sec + Sec / 2, 21 * Sec);
             ItemOf(*c.model, rest).outerIn = 3 * Sec + Sec / 2;
             // The object from 13 s to 15 s becomes three: half a second on the clip, one second
             // on the inserted item and 1.5 s on the rest. The inserted item also gets a keyframe
             // of its own, so that the zoom goes on there.
             c.model->SplitItemAttachments(c.id, gap, rest, 13 * Sec + Sec / 2, Sec);
         },
         {"a1002:3@180-180", "m1001:3@170-170", "o1:0@130-135", "o2:2@135-145", "o3:3@145-160", "z7:0@120-120",
          "z8:2@135-135"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clip for each case. Before the edit the keyframe is at 12 s, the object from 13
        // s to 15 s, the marker at 16 s and the element at 17 s.
        Clip clip;
        clip.AddKeyframe(7, 2 * Sec, 0);
        clip.AddMarker(1001, 16 * Sec);
        clip.AddElement(1002, 17 * Sec);
        clip.AddObject(3 * Sec, 5 * Sec);
        c.edit(clip);
        std::vector<std::string> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(clip.Records(), expected);
    }
}

// A held frame put in where a clip was split: an object cut in two by the split runs on
// over the held frame; objects that only touch the split point stay as they are.
TEST(Attachments, AnObjectCutByASplitRunsOnOverAnInsertedStretch)
{
    Clip clip;
    TimelineModel& model = *clip.model;
    OverlayObject* across = clip.AddObject(2 * Sec, 6 * Sec); // 12 s to 16 s
    across->lane = 0;
    OverlayObject* endsThere = clip.AddObject(Sec, 4 * Sec); // 11 s to 14 s
    OverlayObject* startsThere = clip.AddObject(4 * Sec, 5 * Sec); // 14 s to 15 s
    // The lanes tell the pieces apart in the spans below: 0 for the object that is cut, 1 for the
    // two that only touch 14 s.
    endsThere->lane = startsThere->lane = 1;
    // The two objects meet at the split point in one lane, much like the halves of a cut object.
    // Their keys differ, and the spans below expect them to stay separate.
    endsThere->key = wxT("first");
    startsThere->key = wxT("second");

    // With no items given there is nothing to adjust, which is reported as false.
    EXPECT_FALSE(model.AdjustAroundInsertedStretch(-1, -1, -1, 14 * Sec, Sec));
    int rest = -1;
    // The id of the new right part comes back through the first argument. The split cuts the
    // object from 12 s to 16 s in two, so there are four objects from here on.
    ASSERT_EQ(model.SplitItem(&rest, clip.id, 14 * Sec), 1);
    // Moves the rest 3 s back to open the stretch from 14 s to 17 s before the held frame is put
    // in.
    model.MoveItemTo(rest, 17 * Sec);
    const int held = AddItem(model, StreamMainVideo, 14 * Sec, 17 * Sec);
    // Without an item on both sides there is nothing to join.
    EXPECT_TRUE(model.AdjustAroundInsertedStretch(clip.id, -1, held, 14 * Sec, 3 * Sec));
    EXPECT_EQ(clip.renderer->overlayObjects.size(), 4u);
    // Now both halves are known, and the held item gets a piece from 14 s to 17 s that closes the
    // gap between them: 12 s to 14 s, 14 s to 17 s, 17 s to 19 s.
    EXPECT_TRUE(model.AdjustAroundInsertedStretch(clip.id, rest, held, 14 * Sec, 3 * Sec));

    // The objects of one item as "lane@start-end" in tenths of a second, sorted so that their
    // order in the renderer does not matter.
    const auto spans = [&](int owner) {
        std::vector<std::string> out;
        for (const auto& object : clip.renderer->overlayObjects)
            if (object->ownerItemId == owner)
                out.push_back(std::to_string(object->lane) + "@" + std::to_string(object->GetStart() * 10 / Sec) + "-" +
                          std::to_string(object->GetEnd() * 10 / Sec));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(spans(clip.id), (std::vector<std::string>{"0@120-140", "1@110-140"}));
    EXPECT_EQ(spans(held), (std::vector<std::string>{"0@140-170"}));
    EXPECT_EQ(spans(rest), (std::vector<std::string>{"0@170-190", "1@170-180"}));
    for (const auto& object : clip.renderer->overlayObjects)
        EXPECT_GE(model.FindObjectItem(object->id), 0);
}

} // namespace
