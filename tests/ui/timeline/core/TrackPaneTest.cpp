/*
 * Drives a track pane with pointer presses, drag steps and releases, and checks where its elements
 * end up. At the fixture's default scale one second is 100 pixels, so x 250 is 2.5 s. A drag
 * starts with OnLButtonDown, which fixes the hit kind and grab offset; DragStep then moves or
 * trims the element, and OnLButtonUp keeps the result while CancelDrag puts the old ranges back.
 * Other tests call the drop, push and snap rules directly. The last one uses two panes of its own,
 * stacked on a simulated screen, to pass a drag from one to the other.
 */
#include "PaneFixture.h"

namespace {

class CategorisedElement : public TrackElement {
public:
    using TrackElement::TrackElement;
    // A category of its own lets the hit test tell this element from the plain clips while the
    // listener's firstLocked is set.
    int GetCategory() const override { return 1000; }
};

using TrackPaneTest = PaneFixture;

TEST_F(TrackPaneTest, HitKindFollowsEdgesShiftWidthAndCapabilities)
{
    Add(1, 2);                               // x 100..200
    Add(3, 4, kTransitionElementFlags);      // not movable, no edges
    Add(5, 5.09);                            // 9 pixels: no edges
    auto locked = std::make_unique<CategorisedElement>(&m_pane, &m_scale, kClipElementFlags);
    m_pane.AddElement(std::move(locked), Seconds(7), Seconds(8));
    m_listener.firstLocked = true;
    struct Case {
        int x;
        bool shift;
        HitKind kind;
    };
    // Edges are three pixels wide, so 100 to 102 is the left edge of the first clip and 199 lies
    // in its right edge. Shift turns an edge hit into a body hit. At 504 the clip is too narrow
    // for edges but can still be moved.
    const Case cases[] = {
        {150, false, HitKind::Body},     {100, false, HitKind::LeftEdge}, {102, false, HitKind::LeftEdge},
        {199, false, HitKind::RightEdge}, {101, true, HitKind::Body},     {350, false, HitKind::None},
        {504, false, HitKind::Body},     {750, false, HitKind::None},
    };
    for (const Case& c : cases) {
        int index = -1;
        const TrackElement* element = m_pane.HitTestElement({c.x, 20}, &index, false);
        // An element is found at every x, even where the kind is None, so None comes from what the
        // element allows and not from a miss.
        ASSERT_NE(element, nullptr) << c.x;
        EXPECT_EQ(m_pane.GetHitKind(element, {c.x, 20}, c.shift), c.kind) << c.x << (c.shift ? " shift" : "");
    }
}

TEST_F(TrackPaneTest, EdgeRectanglesNeedTheMinimumWidth)
{
    const TrackElement* narrow = Add(1, 1.09); // 9 pixels
    const TrackElement* wide = Add(2, 2.1);    // 10 pixels
    EXPECT_TRUE(narrow->GetLeftEdgeRect().IsEmpty());
    EXPECT_TRUE(narrow->GetRightEdgeRect().IsEmpty());
    // Right bounds are exclusive: a ten-pixel element has edges at 200 to 202 and 207 to 209, with
    // four pixels of body left between them.
    EXPECT_EQ(wide->GetLeftEdgeRect(), (TrackRect{200, 0, 203, 40}));
    EXPECT_EQ(wide->GetRightEdgeRect(), (TrackRect{207, 0, 210, 40}));
}

TEST_F(TrackPaneTest, LeftTrimStopsAtThePrecedingEndAndTheMinimumWidth)
{
    Add(0, 1);
    TrackElement* trimmed = Add(2, 4); // x 200..400
    m_pane.OnLButtonDown({201, 20}, false);
    ASSERT_EQ(m_pane.GetDragKind(), HitKind::LeftEdge);
    // The pointer asks for a start near 0.5 s, inside the first element, so the start stops at
    // that element's end, 1 s. The right end must not move during a left trim.
    m_pane.DragStep({50, 20}, HitKind::LeftEdge, m_pane.GetGrabOffset(), false);
    EXPECT_EQ(trimmed->GetStart(), Seconds(1));
    EXPECT_EQ(trimmed->GetEnd(), Seconds(4));
    // Here the pointer is about two pixels from the end at x 400; the ten-pixel minimum holds the
    // start at x 390.
    m_pane.DragStep({398, 20}, HitKind::LeftEdge, m_pane.GetGrabOffset(), false);
    EXPECT_EQ(trimmed->GetStart(), Seconds(3.9)); // ten pixels before the end
    m_pane.OnLButtonUp({398, 20});
    EXPECT_EQ(m_pane.GetElementAt(1), trimmed);
    EXPECT_EQ(m_listener.drops, 1);
}

TEST_F(TrackPaneTest, TrimsKeepOneFrameOfTheRangeAtThePress)
{
    // A frame at 30 per second is about 33 pixels at this scale, so the one-frame limit takes over
    // from the ten-pixel one.
    m_scale.SetVisibleSpan(10'000 * 1000); // 1 ms per pixel: ten pixels are less than a frame
    const int64_t frame = FrameLengthUnits(30.0);
    TrackElement* element = Add(0.1, 0.2); // x 100..200
    m_pane.OnLButtonDown({199, 20}, false);
    m_pane.DragStep({100, 20}, HitKind::RightEdge, m_pane.GetGrabOffset(), false);
    EXPECT_EQ(element->GetEnd(), Seconds(0.1) + frame);
    m_pane.OnLButtonUp({100, 20});

    m_pane.OnLButtonDown({101, 20}, false);
    const int64_t end = element->GetEnd();
    // The element is already exactly one frame long, so dragging its left edge to the right cannot
    // shorten it: the start stays where it was.
    m_pane.DragStep({195, 20}, HitKind::LeftEdge, m_pane.GetGrabOffset(), false);
    EXPECT_EQ(element->GetStart(), end - frame);
    EXPECT_EQ(element->GetEnd(), end);
    m_pane.OnLButtonUp({195, 20});

    // The right edge dragged left of the pane clamps to x 0 and the same limits.
    m_pane.OnLButtonDown({m_scale.TimeToX(element->GetEnd()) - 1, 20}, false);
    m_pane.DragStep({-300, 20}, HitKind::RightEdge, m_pane.GetGrabOffset(), false);
    EXPECT_EQ(element->GetEnd(), element->GetStart() + frame);
}

TEST_F(TrackPaneTest, SmallBodyGrabSnapsToTheElementsLeftSide)
{
    Add(1, 3);
    m_pane.OnLButtonDown({105, 20}, false);
    // Five pixels into the body counts as grabbing the left side, so the offset becomes 0; at 150
    // the full 50 pixels are kept. The later step to 250 then puts the start at 250 - 50 = 200, or
    // 2 s.
    EXPECT_EQ(m_pane.GetGrabOffset(), 0);
    m_pane.OnLButtonUp({105, 20});
    m_pane.OnLButtonDown({150, 20}, false);
    EXPECT_EQ(m_pane.GetGrabOffset(), 50);
    m_pane.DragStep({250, 20}, HitKind::Body, 50, false);
    m_pane.OnLButtonUp({250, 20});
    EXPECT_EQ(m_pane.GetElementAt(0)->GetStart(), Seconds(2));
}

TEST_F(TrackPaneTest, DropLandsBeforeOrAfterByTheHalfOfTheElementHit)
{
    struct Case {
        double dropAt;
        double duration;
        double expectedStart;
        double landingStart;
    };
    // The element hit spans 2 to 4 s, so its midpoint is 3 s. In the fourth case 2 - 1.5 = 0.5 s
    // would overlap the element ending at 1 s; the drop starts at 1 s instead, ends at 2.5 s and
    // pushes the element hit there. In the fifth, 10 ms is raised to 20 ms, which gives 1.98 s.
    const Case cases[] = {
        {2.5, 0.5, 1.5, 2},  // first half: its duration before the element
        {3.0, 0.5, 1.5, 2},  // the midpoint counts as the first half
        {3.01, 0.5, 4, 2},   // second half: at the element's end
        {2.5, 1.5, 1, 2.5},  // not before the preceding end; the element is pushed
        {2.5, 0.01, 1.98, 2}, // at least 20 ms of room
        {6, 0.5, 6, 2},      // no overlap: where dropped
    };
    for (const Case& c : cases) {
        // Each case starts from an empty pane, because a drop can push the element it hits and
        // would spoil the next case.
        m_pane.DeleteAllElements();
        Add(0, 1);
        const TrackElement* landing = Add(2, 4);
        TrackElement* dropped = Add(8, 8 + c.duration);
        m_pane.DropElementAt(dropped, Seconds(c.dropAt), false, 0);
        EXPECT_EQ(dropped->GetStart(), Seconds(c.expectedStart)) << c.dropAt << " " << c.duration;
        EXPECT_EQ(landing->GetStart(), Seconds(c.landingStart)) << c.dropAt << " " << c.duration;
        EXPECT_GE(m_pane.IndexOf(dropped), 0);
    }
}

TEST_F(TrackPaneTest, PushCascadesUntilNothingOverlaps)
{
    TrackElement* first = Add(0, 1);
    const TrackElement* second = Add(1, 2);
    const TrackElement* third = Add(2, 3);
    const TrackElement* apart = Add(5, 6);
    first->SetEnd(Seconds(1.5));
    // Each pushed element keeps its length and may push the next: the second moves to 1.5 to 2.5
    // s, which moves the third to 2.5 s. The chain ends there, since the gap before 5 s absorbs
    // it.
    m_pane.PushOverlappingElements(first);
    EXPECT_EQ(second->GetStart(), Seconds(1.5));
    EXPECT_EQ(second->GetEnd(), Seconds(2.5));
    EXPECT_EQ(third->GetStart(), Seconds(2.5));
    EXPECT_EQ(apart->GetStart(), Seconds(5));
}

TEST_F(TrackPaneTest, ShiftDragRipplesFollowersAndACancelRestoresEveryRange)
{
    Add(0, 1);
    TrackElement* moved = Add(2, 3);
    const TrackElement* follower = Add(4, 5);
    // The press at x 250 is 50 pixels into the element, so the step to 350 starts it at 3 s, a
    // shift of one second. The second call relies on the cancel having put the element back under
    // x 250.
    auto press = [&] {
        m_pane.OnLButtonDown({250, 20}, true);
        m_pane.DragStep({350, 20}, HitKind::Body, m_pane.GetGrabOffset(), true);
    };
    press();
    EXPECT_EQ(moved->GetStart(), Seconds(3));
    EXPECT_EQ(follower->GetStart(), Seconds(5));
    m_pane.CancelDrag();
    EXPECT_EQ(moved->GetStart(), Seconds(2));
    EXPECT_EQ(moved->GetEnd(), Seconds(3));
    EXPECT_EQ(follower->GetStart(), Seconds(4));
    EXPECT_EQ(follower->GetEnd(), Seconds(5));

    press();
    m_pane.OnLButtonUp({350, 20});
    EXPECT_EQ(follower->GetStart(), Seconds(5));
    EXPECT_FALSE(follower->IsInDrag());
}

// Every step measures the ripple from the range the dragged element had at the press:
// the followers keep their distance to it however many steps the drag takes.
TEST_F(TrackPaneTest, ShiftDragOverSeveralStepsKeepsTheFollowersBehindTheDraggedElement)
{
    Add(0, 1);
    TrackElement* moved = Add(2, 3);
    const TrackElement* follower = Add(4, 5);
    m_pane.OnLButtonDown({250, 20}, true);
    // The last step goes back to the left. The shifts are 1, 1.5 and 0.7 s, each counted from the
    // press, so the follower ends at 4.7 s; adding them up would leave it at 7.2 s.
    for (const int x : {350, 400, 320}) {
        SCOPED_TRACE(x);
        m_pane.DragStep({x, 20}, HitKind::Body, m_pane.GetGrabOffset(), true);
        const int64_t shift = moved->GetStart() - Seconds(2);
        EXPECT_EQ(moved->GetStart(), Seconds((x - 50) / 100.0));
        EXPECT_EQ(follower->GetStart(), Seconds(4) + shift);
        EXPECT_EQ(follower->GetEnd(), Seconds(5) + shift);
    }
    m_pane.OnLButtonUp({320, 20});
    EXPECT_EQ(follower->GetStart(), Seconds(4.7));
}

TEST_F(TrackPaneTest, SnapPicksTheNearerEdgeAndTheStartOnATie)
{
    Add(1, 3);
    // At x 200 both edges are 100 pixels away and the start wins. At x 500 there is no element, so
    // the time under the pointer comes back unchanged.
    EXPECT_EQ(m_pane.SnapTimeToElementEdge(200), Seconds(1));
    EXPECT_EQ(m_pane.SnapTimeToElementEdge(260), Seconds(3));
    EXPECT_EQ(m_pane.SnapTimeToElementEdge(500), Seconds(5));
}

TEST_F(TrackPaneTest, ContentEndFollowsElementsAndRemovingTheDraggedElementCancelsTheDrag)
{
    EXPECT_EQ(m_pane.GetContentEnd(), 0);
    TrackElement* element = Add(1, 2);
    EXPECT_EQ(m_listener.contentEnds.back(), Seconds(2));
    m_pane.OnLButtonDown({150, 20}, false);
    m_pane.DragStep({650, 20}, HitKind::Body, m_pane.GetGrabOffset(), false);
    EXPECT_TRUE(m_pane.IsDragging());
    // Removal in the middle of a drag must end the drag too, or the pane would go on dragging an
    // element it no longer holds.
    EXPECT_TRUE(m_pane.RemoveElement(element));
    EXPECT_FALSE(m_pane.IsDragging());
    EXPECT_EQ(m_pane.GetElementCount(), 0);
    EXPECT_EQ(m_pane.GetContentEnd(), 0);
}

// A window for a pane at a vertical offset on a screen where rows are stacked.
class StackedWindow : public PaneWindow {
public:
    explicit StackedWindow(int top) : m_top(top) {}
    void InvalidatePaneRect(const TrackRect&, bool) override {}
    void TakeFocus() override {}
    void SetPointerCapture(bool capture) override { capturing = capture; }
    void Beep() override {}
    void StartTrimTimer() override {}
    // Only y is shifted: client y 20 in a window with top 40 is screen y 60, which lets two panes
    // share one screen without real windows.
    TrackPoint ClientToScreen(TrackPoint point) const override { return {point.x, point.y + m_top}; }
    TrackPoint ScreenToClient(TrackPoint point) const override { return {point.x, point.y - m_top}; }
    bool IsPaneVisible() const override { return true; }

    bool capturing = false;

private:
    int m_top;
};

// Hands a dragged element to the lower pane once the pointer is over it.
class HandingListener : public RecordingListener {
public:
    bool FindDropTarget(TrackPaneBase*, TrackPaneBase** target, TrackElement*, int, int screenY) override
    {
        *target = screenY >= 40 ? lower : nullptr;
        // True goes with a null target, when the pointer is above screen y 40 and the drag stays
        // where it is; false goes with the lower pane as target.
        return *target == nullptr;
    }
    TrackPaneBase* lower = nullptr;
};

TEST_F(TrackPaneTest, ADragHandedToAnotherPaneEndsThere)
{
    HandingListener listener;
    TrackPaneBase upper(&listener, &m_scale, 0);
    TrackPaneBase lower(&listener, &m_scale, 0);
    listener.lower = &lower;
    StackedWindow upperWindow(0);
    StackedWindow lowerWindow(40);
    upper.SetWindow(&upperWindow);
    lower.SetWindow(&lowerWindow);
    upper.SetPaneSize(1000, 40);
    lower.SetPaneSize(1000, 40);
    auto element = std::make_unique<TrackElement>(&upper, &m_scale, kClipElementFlags);
    TrackElement* moved = element.get();
    upper.AddElement(std::move(element), Seconds(1), Seconds(2));

    upper.OnLButtonDown({150, 20}, false);
    EXPECT_EQ(upper.DragStep({160, 20}, HitKind::Body, upper.GetGrabOffset(), false), &upper);
    // Client y 60 in the upper pane is screen y 60, over the lower one. DragStep returns the pane
    // that now has the drag, and later pointer events must go to that pane in its own coordinates,
    // as the release at y 20 does.
    TrackPaneBase* owner = upper.DragStep({250, 60}, HitKind::Body, upper.GetGrabOffset(), false);
    ASSERT_EQ(owner, &lower);
    EXPECT_FALSE(upper.IsDragging());
    EXPECT_FALSE(upperWindow.capturing);
    EXPECT_TRUE(lowerWindow.capturing);
    EXPECT_EQ(moved->GetOwner(), &lower);
    lower.OnLButtonUp({250, 20});
    EXPECT_EQ(upper.GetElementCount(), 0);
    ASSERT_EQ(lower.GetElementCount(), 1);
    EXPECT_EQ(lower.GetElementAt(0), moved);
    // The grab offset of 50 pixels survives the change of pane: 250 - 50 = 200, or 2 s.
    EXPECT_EQ(moved->GetStart(), Seconds(2));
    // The windows are declared after the panes and so destroyed before them; detaching them first
    // keeps the panes from holding pointers to dead windows.
    upper.SetWindow(nullptr);
    lower.SetWindow(nullptr);
}

} // namespace
