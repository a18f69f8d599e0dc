/*
 * Checks how timeline elements answer questions about their kind and how dragging, trimming and
 * deleting them reaches the model. The model tests create the item, marker, caption or list entry
 * first, then an element that refers to it, and drive that element directly or through mouse calls
 * on the pane. Some edits reach the model while the drag is still running, others only at the
 * drop, and a refused drop restores the earlier value. A scripted prompt plays the user: its
 * answers are queued before the call that asks, and its list of questions shows whether anything
 * was asked.
 */
#include "PaneFixture.h"

#include "model/overlays/AnnotationElement.h"
#include "model/overlays/CaptionRecord.h"
#include "model/markers/TimelineMarker.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"
#include "tests/model/RendererFixture.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/elements/EntryElements.h"
#include "ui/timeline/core/elements/StandardElements.h"
#include "ui/timeline/core/TimelineStringIds.h"

namespace {

TEST(ElementKindsTest, KindsAnswerTheirOwnIdAndTheirChain)
{
    TimeScale scale;
    // An empty handle and no pane are enough here, since asking for a kind touches neither the
    // model nor the row.
    const ItemHandle none;
    const ItemClipElement clip(nullptr, &scale, none);
    const TransitionElement transition(nullptr, &scale, none);
    const CategoryClipElement category(nullptr, &scale, none, 1000);
    const PlainItemElement plain(nullptr, &scale, none, TypeIdPlainItemD);
    const MarkerElement marker(nullptr, &scale, nullptr, 0);
    const ListEntryElement entry(nullptr, &scale, nullptr, 0);
    const SelectionRangeElement band(nullptr, &scale);
    const TrackElement root(nullptr, &scale, 0);
    struct Case {
        const TrackElement* element;
        ElementTypeId id;
        bool answers;
    };
    // The kinds do not form one simple chain. Clips and plain items also answer to the general
    // element id, but markers and the selection band do not, so that id cannot be used to
    // recognise every element.
    const Case cases[] = {
        {&clip, TypeIdItemClip, true},         {&clip, TypeIdThumbnailClip, true},
        {&clip, TypeIdTrackElement, true},     {&clip, TypeIdTransition, false},
        {&transition, TypeIdThumbnailClip, true}, {&transition, TypeIdItemClip, false},
        {&category, TypeIdCategoryClip, true}, {&category, TypeIdThumbnailClip, false},
        {&plain, TypeIdPlainItemD, true},      {&plain, TypeIdTrackElement, true},
        {&plain, TypeIdPlainItemA, false},     {&marker, TypeIdMarker, true},
        {&marker, TypeIdTrackElement, false},  {&band, TypeIdTrackElement, false},
        {&root, TypeIdTrackElement, true},     {&root, TypeIdMarker, false},
        {&entry, TypeIdListEntry, true},       {&entry, TypeIdMarker, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.element->ElementIsKindOf(c.id), c.answers) << c.element->GetTypeId() << " asked " << c.id;
    // A transition answers to the thumbnail clip id as clips do, yet it can be neither trimmed nor
    // moved. Code that finds that id must still ask about these two.
    EXPECT_FALSE(transition.HasTrimEdges());
    EXPECT_FALSE(transition.IsMovable());
}

TEST(ElementKindsTest, SetEndBeforeTheStartGivesNoDuration)
{
    TimeScale scale;
    TrackElement element(nullptr, &scale, 0);
    element.SetStart(5 * Sec);
    // The start wins: the end is held at 5 s, so the duration is 0 and not minus 2 s.
    element.SetEnd(3 * Sec);
    EXPECT_EQ(element.GetDuration(), 0);
    EXPECT_EQ(element.GetEnd(), 5 * Sec);
}

class ModelElementsTest : public PaneFixture {
protected:
    // The prompt is reached through a global pointer, so it is installed for each test and removed
    // before the member goes away.
    ModelElementsTest() { SetUserPrompt(&m_prompt); }
    ~ModelElementsTest() override { SetUserPrompt(nullptr); }

    // A drag of element to time, ended with a drop.
    static void DragTo(TrackElement& element, int64_t time)
    {
        element.BeginDrag();
        element.SetStart(time);
        // True means a real drop, which the element may still refuse. Passing false ends the drag
        // without keeping the move.
        element.EndDrag(true);
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    ScriptedPrompt m_prompt;
};

TEST_F(ModelElementsTest, MarkersKeepATenthOfASecondApart)
{
    const int owner = AddItem(m_model, StreamMainVideo, 0, 100 * Sec);
    for (const int id : {1, 2}) {
        auto marker = std::make_unique<TimelineMarker>();
        marker->id = id;
        marker->ownerItemId = owner;
        // The markers stand at 10 s and 20 s, and the second one is dragged towards the first.
        marker->time = id * 10 * Sec;
        ASSERT_EQ(m_model.AddMarker(std::move(marker)), S_OK);
    }
    auto added = std::make_unique<MarkerElement>(&m_pane, &m_scale, &m_model, 2);
    MarkerElement& element = *added;
    m_pane.AddElement(std::move(added), element.GetStart(), element.GetStart());
    struct Case {
        int64_t time;
        bool accepted;
    };
    // A tenth of a second is 1,000,000 units. Exactly that distance is accepted on either side of
    // the marker at 10 s, and one unit less is refused.
    const Case cases[] = {{10 * Sec + 1'000'000, true}, {10 * Sec + 999'999, false}, {10 * Sec - 999'999, false},
                          {10 * Sec - 1'000'000, true}};
    for (const Case& c : cases) {
        // A refusal goes back to the last accepted time, not to the original 20 s: after the first
        // case that is 10.1 s.
        const int64_t before = m_model.FindMarker(2)->GetTime();
        const size_t asked = m_prompt.Questions().size();
        DragTo(element, c.time);
        EXPECT_EQ(m_model.FindMarker(2)->GetTime(), c.accepted ? c.time : before) << c.time;
        EXPECT_EQ(element.GetStart(), m_model.FindMarker(2)->GetTime());
        // Only a refused drop shows a message, so the number of questions grows by one just in
        // those cases.
        EXPECT_EQ(m_prompt.Questions().size(), asked + (c.accepted ? 0 : 1));
    }
    EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStringEntriesTooClose));
}

TEST_F(ModelElementsTest, TheDeleteKeyTakesAMarkerOutAndAsksBeforeACaption)
{
    const int owner = AddItem(m_model, StreamMainVideo, 0, 100 * Sec);
    auto marker = std::make_unique<TimelineMarker>();
    marker->id = 3;
    marker->ownerItemId = owner;
    marker->time = 2 * Sec;
    ASSERT_EQ(m_model.AddMarker(std::move(marker)), S_OK);
    CaptionRecord caption;
    caption.time = 5 * Sec;
    m_model.AddCaption(caption);
    auto markerElement = std::make_unique<MarkerElement>(&m_pane, &m_scale, &m_model, 3);
    TrackElement* markerShown = markerElement.get();
    m_pane.AddElement(std::move(markerElement), 2 * Sec, 2 * Sec);
    // A caption is addressed by its index in the model, here 0, whereas the marker above is
    // addressed by its id.
    auto captionElement = std::make_unique<CaptionElement>(&m_pane, &m_scale, &m_model, 0);
    TrackElement* captionShown = captionElement.get();
    m_pane.AddElement(std::move(captionElement), 5 * Sec, 5 * Sec);

    m_pane.SelectElement(captionShown, false);
    // The answer is queued before the key is pressed, because the question is asked and answered
    // inside the call.
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(m_pane.DeleteSelectedByKey());
    EXPECT_EQ(m_pane.GetElementCount(), 2);
    EXPECT_EQ(m_listener.editsEnded, 0);

    m_pane.SelectElement(markerShown, false);
    EXPECT_TRUE(m_pane.DeleteSelectedByKey());
    EXPECT_EQ(m_model.FindMarker(3), nullptr);
    EXPECT_EQ(m_pane.GetElementCount(), 1);
    // The declined deletion of the caption counts as begun but not as ended, which is why two
    // edits began and only one ended.
    EXPECT_EQ(m_listener.editsBegun, 2);
    EXPECT_EQ(m_listener.editsEnded, 1);

    // An inactive pane refuses.
    m_pane.SetActive(false);
    m_pane.SelectElement(captionShown, false);
    EXPECT_FALSE(m_pane.DeleteSelectedByKey());
    // Still the one question from the caption: the marker went without being asked about, and the
    // inactive pane refused before asking.
    EXPECT_EQ(m_prompt.Questions().size(), 1U);
}

TEST_F(ModelElementsTest, ListEntriesFollowTheirDragAndGoOnlyWhenTheUserSaysYes)
{
    const int owner = AddItem(m_model, StreamMainVideo, 10 * Sec, 100 * Sec);
    for (const int id : {4, 5}) {
        AnnotationElement entry;
        entry.id = id;
        entry.ownerItemId = owner;
        entry.time = id * Sec; // in the owner's time: on the timeline 10 s later
        entry.title = wxT("Entry");
        ASSERT_EQ(m_model.AddAnnotationElement(entry), S_OK);
    }
    auto added = std::make_unique<ListEntryElement>(&m_pane, &m_scale, &m_model, 5);
    ListEntryElement& element = *added;
    m_pane.AddElement(std::move(added), element.GetStart(), element.GetStart());
    // The owner starts at 10 s and the entry lies 5 s into it, so it is shown at 15 s.
    EXPECT_EQ(element.GetStart(), 15 * Sec);
    EXPECT_TRUE(element.GetTooltipText().EndsWith(wxT("Entry")));

    // No spacing is kept: it may land right next to the other entry.
    DragTo(element, 14 * Sec + 1);
    // The other entry stands at 14 s, so this one lands a single unit, 100 nanoseconds, after it.
    // A marker would be refused there.
    EXPECT_EQ(m_model.FindAnnotationElement(5)->GetTime(), 14 * Sec + 1);
    EXPECT_EQ(element.GetStart(), 14 * Sec + 1);
    EXPECT_TRUE(m_prompt.Questions().empty());
    element.BeginDrag();
    element.SetStart(20 * Sec);
    // The drag ends without a drop, so the 20 s is discarded and the entry keeps its last time.
    element.EndDrag(false);
    EXPECT_EQ(m_model.FindAnnotationElement(5)->GetTime(), 14 * Sec + 1);

    m_pane.SelectElement(&element, false);
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(m_pane.DeleteSelectedByKey());
    EXPECT_NE(m_model.FindAnnotationElement(5), nullptr);
    m_prompt.QueueAnswer(AnswerYes);
    EXPECT_TRUE(m_pane.DeleteSelectedByKey());
    EXPECT_EQ(m_model.FindAnnotationElement(5), nullptr);
    EXPECT_NE(m_model.FindAnnotationElement(4), nullptr);
    EXPECT_EQ(m_pane.GetElementCount(), 0);
    // One question for the refusal and one for the deletion that went through; neither of the
    // drags asked anything.
    ASSERT_EQ(m_prompt.Questions().size(), 2U);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(kStringDeleteListEntry));
}

TEST_F(ModelElementsTest, CaptionsKeepTheirSpacingAndSitHalfWayWhenCrowded)
{
    for (const int64_t time : {10 * Sec, 20 * Sec, 30 * Sec}) {
        CaptionRecord caption;
        caption.time = time;
        m_model.AddCaption(caption);
    }
    // The element is never added to the pane; dragging it needs only the model and the caption's
    // index.
    CaptionElement middle(&m_pane, &m_scale, &m_model, 1);
    middle.BeginDrag();
    middle.SetStart(10 * Sec + 5);
    // The model changes during the drag itself. The requested time, 5 units after the first
    // caption, is moved out to the minimum spacing, and 40 s is likewise held back before the
    // caption at 30 s.
    EXPECT_EQ(m_model.GetCaptionTime(1), 10 * Sec + CaptionElement::kMinimumSpacing);
    middle.SetStart(40 * Sec);
    EXPECT_EQ(m_model.GetCaptionTime(1), 30 * Sec - CaptionElement::kMinimumSpacing);
    middle.EndDrag(true);
    EXPECT_EQ(m_model.GetCaptionTime(1), 30 * Sec - CaptionElement::kMinimumSpacing);
    EXPECT_TRUE(m_prompt.Questions().empty());

    // Neighbours 500,000 apart: the caption goes exactly half-way, which is too close
    // to both for a drop, so the drop puts it back.
    m_model.GetCaptionAt(0)->time = 29 * Sec + 9'500'000;
    // The times are written straight to the records, because a drag could not bring captions this
    // close. The neighbours are now at 29.95 s and 30 s, so the middle is 29.975 s.
    m_model.GetCaptionAt(1)->time = 29 * Sec + 9'700'000;
    middle.BeginDrag();
    middle.SetStart(0);
    EXPECT_EQ(m_model.GetCaptionTime(1), 29 * Sec + 9'750'000);
    middle.EndDrag(true);
    // Back to the time it had when the drag began, even though that one is itself only 200,000
    // units from its neighbour.
    EXPECT_EQ(m_model.GetCaptionTime(1), 29 * Sec + 9'700'000);
    EXPECT_EQ(m_prompt.Questions().size(), 1U);
}

TEST_F(ModelElementsTest, ThumbnailsReplaceTheirTimeAndSitInARowWithTheCaptionAfter)
{
    const int id = AddItem(m_model, StreamMainVideo, 1 * Sec, 6 * Sec); // x 100..600
    auto added = std::make_unique<ItemClipElement>(&m_pane, &m_scale, ItemHandle(&m_model, id, -1));
    ItemClipElement& clip = *added;
    m_pane.AddElement(std::move(added), 1 * Sec, 6 * Sec);
    clip.SetText("clip");
    // Strip 40 - 2 x 2 frame - 2 x 2 edge = 32 pixels high: 4:3 pictures are 42 wide.
    for (const int64_t itemTime : {int64_t{0}, 2 * Sec, Sec / 10, Sec})
        clip.AddThumbnail(std::make_unique<SizedPicture>(64, 48), itemTime);
    clip.AddThumbnail(std::make_unique<SizedPicture>(32, 32), Sec); // replaces the first at 1 s
    // Five pictures were added but two share the time of 1 s, so the later one replaced the
    // earlier and four remain.
    ASSERT_EQ(clip.GetThumbnails().size(), 4U);
    // They were added as 0, 2, 0.1 and 1 s, so this shows that the list is kept in order of time.
    for (size_t i = 1; i < clip.GetThumbnails().size(); ++i)
        EXPECT_LT(clip.GetThumbnails()[i - 1].timelineTime, clip.GetThumbnails()[i].timelineTime);
    // In that order, index 2 is the picture at 1 s, and its width of 32 shows that it is the
    // replacement.
    EXPECT_EQ(clip.GetThumbnails()[2].picture->GetWidth(), 32);

    // Picture times count from the start of the clip, so 0, 1 and 2 s are drawn at 1, 2 and 3 s on
    // the timeline. The one at 0.1 s would begin 10 pixels after a picture 42 pixels wide.
    RecordingPainter painter;
    clip.Draw(painter);
    std::vector<int> xs;
    for (const TrackRect& rect : painter.pictures)
        xs.push_back(rect.left);
    // The first sits inside the frame; the one at 0.1 s would overlap it and is left out.
    EXPECT_EQ(xs, (std::vector<int>{m_scale.TimeToX(1 * Sec) + 4, m_scale.TimeToX(2 * Sec), m_scale.TimeToX(3 * Sec)}));
    EXPECT_EQ(painter.pictures[1].Width(), 32);
    // The caption repeats along the clip from after the last picture.
    ASSERT_FALSE(painter.textXs.empty());
    EXPECT_GT(painter.textXs.front(), painter.pictures.back().right);
}

TEST_F(ModelElementsTest, ClipTrimsStopAtTheMediaAndADropWritesTheModel)
{
    auto item = MakeItem(StreamMainVideo, 2 * Sec, 4 * Sec);
    item->outerIn = 5'000'000; // half a second of media before the in-point
    item->outerOut = 3'000'000;
    const int id = m_model.InsertItem(std::move(item));
    auto added = std::make_unique<ItemClipElement>(&m_pane, &m_scale, ItemHandle(&m_model, id, -1));
    ItemClipElement& clip = *added;
    m_pane.AddElement(std::move(added), 2 * Sec, 4 * Sec); // x 200..400

    m_pane.OnLButtonDown({201, 20}, false);
    // The pointer asks for a start near 1 s, but only 5,000,000 units of media lie before the
    // in-point, so the edge stops at 1.5 s.
    m_pane.DragStep({100, 20}, HitKind::LeftEdge, m_pane.GetGrabOffset(), false);
    EXPECT_EQ(clip.GetStart(), Seconds(1.5));
    EXPECT_EQ(ItemOf(m_model, id).start, 2 * Sec); // a left trim is written at the drop
    m_pane.OnLButtonUp({100, 20});
    EXPECT_EQ(ItemOf(m_model, id).start, Seconds(1.5));
    EXPECT_EQ(ItemOf(m_model, id).end, 4 * Sec);
    // The trim used up all the media in front of the clip, so a further trim to the left has
    // nothing to reveal.
    EXPECT_EQ(ItemOf(m_model, id).outerIn, 0);

    m_pane.OnLButtonDown({399, 20}, false);
    m_pane.DragStep({900, 20}, HitKind::RightEdge, m_pane.GetGrabOffset(), false);
    // The 3,000,000 units after the out-point allow 0.3 s, however far the pointer goes.
    EXPECT_EQ(clip.GetEnd(), Seconds(4.3));
    // Cancelling restores the element's end and leaves the model's reserve after the out-point
    // unspent.
    m_pane.CancelDrag();
    EXPECT_EQ(clip.GetEnd(), 4 * Sec);
    EXPECT_EQ(ItemOf(m_model, id).outerOut, 3'000'000);

    m_pane.OnLButtonDown({250, 20}, false);
    m_pane.DragStep({650, 20}, HitKind::Body, m_pane.GetGrabOffset(), false);
    m_pane.OnLButtonUp({650, 20});
    // The body moves 400 pixels, or 4 s, so 1.5..4 s becomes 5.5..8 s with its length unchanged.
    EXPECT_EQ(ItemOf(m_model, id).start, Seconds(5.5));
    EXPECT_EQ(ItemOf(m_model, id).end, Seconds(8));
}

// A clip at twice the speed plays two seconds of media in one: a trim takes off or
// reveals twice its length in media, and stops where the media does.
TEST_F(ModelElementsTest, TrimsOfAFasterClipTakeOffAndRevealTheMediaItPlays)
{
    auto item = MakeItem(StreamMainVideo, 2 * Sec, 4 * Sec);
    item->speed = 2.0;
    item->mediaIn = 3 * Sec;
    item->mediaOut = 7 * Sec;
    item->outerIn = Sec; // half a second on the timeline before the in-point
    const int id = m_model.InsertItem(std::move(item));
    auto added = std::make_unique<ItemClipElement>(&m_pane, &m_scale, ItemHandle(&m_model, id, -1));
    m_pane.AddElement(std::move(added), 2 * Sec, 4 * Sec); // x 200..400

    m_pane.OnLButtonDown({201, 20}, false);
    m_pane.DragStep({100, 20}, HitKind::LeftEdge, m_pane.GetGrabOffset(), false);
    m_pane.OnLButtonUp({100, 20});
    EXPECT_EQ(ItemOf(m_model, id).start, Seconds(1.5));
    // The edge moved 0.5 s on the timeline, which is 1 s of media at double speed, so the in-point
    // goes from 3 s to 2 s and the reserve falls to 0.
    EXPECT_EQ(ItemOf(m_model, id).mediaIn, 2 * Sec);
    EXPECT_EQ(ItemOf(m_model, id).outerIn, 0);

    m_pane.OnLButtonDown({399, 20}, false);
    m_pane.DragStep({299, 20}, HitKind::RightEdge, m_pane.GetGrabOffset(), false);
    m_pane.OnLButtonUp({299, 20});
    EXPECT_EQ(ItemOf(m_model, id).end, 3 * Sec);
    // Taking 1 s off the right end hides 2 s of media. The out-point goes from 7 s to 5 s, and the
    // hidden part is kept as reserve, so a later trim can bring it back.
    EXPECT_EQ(ItemOf(m_model, id).outerOut, 2 * Sec);
    EXPECT_EQ(ItemOf(m_model, id).mediaOut, 5 * Sec);
}

} // namespace
