// The frames drawn around elements: the keyboard-focus frame and the bracket pair
// that frames a named clip's caption.
#include "PaneFixture.h"

#include "tests/model/RendererFixture.h"
#include "ui/timeline/core/elements/BracketFrame.h"
#include "ui/timeline/core/elements/ClipElements.h"

#include <algorithm>

namespace {

// Keeps the areas a pane asks to repaint. Client and screen coordinates are the same here, and the
// other calls do nothing.
class RecordingWindow : public PaneWindow {
public:
    void InvalidatePaneRect(const TrackRect& rect, bool erase) override
    {
        invalidated.push_back(rect);
        // Stays true once a call has asked for erasing, so one check at the end covers them all.
        erased = erased || erase;
    }
    void TakeFocus() override {}
    void SetPointerCapture(bool) override {}
    void Beep() override {}
    void StartTrimTimer() override {}
    TrackPoint ClientToScreen(TrackPoint point) const override { return point; }
    TrackPoint ScreenToClient(TrackPoint point) const override { return point; }
    bool IsPaneVisible() const override { return true; }

    std::vector<TrackRect> invalidated;
    bool erased = false;
};

using ElementFramesTest = PaneFixture;

TEST_F(ElementFramesTest, FocusFrameSitsInsideTheFrameAndRepaintsOnlyItsStrips)
{
    TrackElement* element = Add(2, 4); // x 200..400 on a 40-pixel pane
    RecordingPainter painter;
    element->DrawFramed(painter, element->GetRect());
    // The frame lies 3 pixels inside the element at the left and right and 2 pixels inside at the
    // top and bottom: 200 + 3, 0 + 2, 400 - 3 and 40 - 2.
    const TrackRect expected{203, 2, 397, 38};
    ASSERT_EQ(painter.dotted.size(), 1U);
    EXPECT_EQ(painter.dotted[0], expected);
    EXPECT_EQ(element->GetFocusFrameRect(), expected);

    RecordingWindow window;
    // The window is attached only around this one call, so repaints caused by adding the element
    // are not recorded. It is detached again because the pane outlives this local window.
    m_pane.SetWindow(&window);
    element->InvalidateFocusFrame();
    m_pane.SetWindow(nullptr);
    // Each strip reaches over the focus line.
    const std::vector<TrackRect> strips{{200, 0, 204, 40}, {396, 0, 400, 40}, {200, 0, 400, 3}, {200, 37, 400, 40}};
    EXPECT_EQ(window.invalidated, strips);
    EXPECT_FALSE(window.erased);
}

TEST(BracketFrameTest, BracketsOpenAtTheLeftCloseAtTheRightAndLeaveTheMiddle)
{
    struct Case {
        TrackRect rect;
        int arm;
        TrackRect inner;
    };
    // In both cases the inner area is 3 pixels in from each side, 4 below the top and 5 above the
    // bottom. The lower rectangle, 12 pixels high, gets the shorter arms.
    const Case cases[] = {
        {{10, 0, 110, 40}, 6, {13, 4, 107, 35}},
        {{0, 10, 50, 22}, 2, {3, 14, 47, 17}},
    };
    for (const Case& c : cases) {
        RecordingPainter painter;
        EXPECT_EQ(DrawBracketFrame(painter, c.rect), c.inner);
        const int left = c.rect.left + 1;
        const int right = c.rect.right - 1;
        const int top = c.rect.top + 2;
        const int bottom = c.rect.bottom - 3;
        // The lines are compared in drawing order and with their direction, so a bracket drawn
        // from its other end would fail.
        const std::vector<std::pair<TrackPoint, TrackPoint>> expected{
            {{left + c.arm, top}, {left, top}},     {{left, top}, {left, bottom}},
            {{left, bottom}, {left + c.arm, bottom}}, {{right - c.arm, top}, {right, top}},
            {{right, top}, {right, bottom}},         {{right, bottom}, {right - c.arm, bottom}},
        };
        EXPECT_EQ(painter.lines, expected);
    }
}

TEST_F(ElementFramesTest, NamedClipShowsItsDisplayNameInsideTheBrackets)
{
    ModelWithRenderer world;
    auto item = MakeItem(StreamMainVideo, 2 * Sec, 6 * Sec);
    item->displayName = wxT("Interview");
    const int id = world.model->InsertItem(std::move(item));
    auto added = std::make_unique<NamedClipElement>(&m_pane, &m_scale, ItemHandle(world.model.get(), id, -1));
    // The reference is taken before the pane receives ownership and stays usable while the pane
    // holds the clip.
    NamedClipElement& clip = *added;
    m_pane.AddElement(std::move(added), 2 * Sec, 6 * Sec); // x 200..600
    EXPECT_EQ(clip.GetText(), wxT("Interview"));
    EXPECT_TRUE(clip.ElementIsKindOf(TypeIdNamedClip));
    EXPECT_TRUE(clip.ElementIsKindOf(TypeIdThumbnailClip));
    EXPECT_FALSE(clip.ElementIsKindOf(TypeIdItemClip));

    RecordingPainter painter;
    clip.Draw(painter);
    ASSERT_FALSE(painter.textXs.empty());
    // The bracket nearest the caption is drawn at the left of the caption's area.
    const auto bracket = std::find_if(painter.lines.begin(), painter.lines.end(), [](const auto& line) {
        // Matches the first line drawn downwards. The left bracket is drawn before the right one,
        // so this is its upright.
        return line.first.x == line.second.x && line.first.y < line.second.y;
    });
    ASSERT_NE(bracket, painter.lines.end());
    EXPECT_GT(painter.textXs.front(), bracket->first.x);
    EXPECT_LT(painter.textXs.front(), 600);

    // A drop writes the moved range to the model.
    m_pane.OnLButtonDown({300, 20}, false);
    m_pane.DragStep({400, 20}, HitKind::Body, m_pane.GetGrabOffset(), false);
    m_pane.OnLButtonUp({400, 20});
    // The pointer moves 100 pixels, which is one second at this scale, so 2..6 s becomes 3..7 s.
    EXPECT_EQ(ItemOf(*world.model, id).start, 3 * Sec);
    EXPECT_EQ(ItemOf(*world.model, id).end, 7 * Sec);
}

} // namespace
