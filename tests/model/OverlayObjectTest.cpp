// Overlay objects: their time mapping through the owner item, the keyframe list of
// the slide object, its copies and its drawing choice.
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"

#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"
#include "tests/support/OverlayKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::unique_ptr<OverlayKeyframe> Keyframe(int64_t time, const wxString& text, bool withPicture = false)
{
    auto keyframe = std::make_unique<OverlayKeyframe>();
    keyframe->time = time;
    keyframe->text = text;
    // Two pixels for a picture of 2 by 1, so the data matches the size. The copy test relies on
    // this and removes one pixel to make a picture that cannot be copied.
    if (withPicture)
        keyframe->picture = std::make_unique<OverlayPicture>(OverlayPicture{2, 1, {0xFF000000u, 0xFFFFFFFFu}});
    return keyframe;
}

// Gives the times in list order and in whole seconds; the division cuts off any fraction, so tests
// should use full seconds.
std::vector<int64_t> KeyframeTimes(const OverlayObjectD& object)
{
    std::vector<int64_t> times;
    for (const auto& keyframe : object.Keyframes())
        times.push_back(keyframe->time / Sec);
    return times;
}

TEST(OverlayObject, TimesMapThroughTheOwnerAndStayInsideIt)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int owner = AddItem(model, StreamMainVideo, 10 * Sec, 20 * Sec);
    // The owner shows its content from 2 s on, so object time 2 s corresponds to 10 s on the
    // timeline.
    ItemOf(model, owner).outerIn = 2 * Sec;
    OverlayObjectB object(&model, owner);
    object.SetStart(-Sec);
    EXPECT_EQ(object.coreStart, 2 * Sec); // a negative time counts as 0: the outer in
    // The setters take times counted from the owner's start: 3 s becomes 13 s on the timeline.
    object.SetEnd(3 * Sec);
    EXPECT_EQ(object.GetStart(), 10 * Sec);
    EXPECT_EQ(object.GetEnd(), 13 * Sec);
    // Writing the fields directly goes round the setters, so the limits must be applied on
    // reading: unlimited, 0 would map to 8 s and 30 s to 38 s, but the owner ends the range at 10
    // s and 20 s.
    object.coreStart = 0;      // before the outer in
    object.coreEnd = 30 * Sec; // past the owner's end
    EXPECT_EQ(object.GetStart(), 10 * Sec);
    EXPECT_EQ(object.GetEnd(), 20 * Sec);
    model.MoveItemTo(owner, 30 * Sec);
    // The timeline time is worked out from the owner at each call, so moving the owner carries the
    // object along without any update of the object.
    EXPECT_EQ(object.GetStart(), 30 * Sec);

    // Without a model and an owner there is nothing to map through, and the stored time is
    // returned as it is.
    OverlayObjectC unplaced;
    unplaced.coreStart = 7 * Sec;
    EXPECT_EQ(unplaced.GetStart(), 7 * Sec);

    // Each kind has its own type name and keeps it and its type code through clones.
    const std::vector<std::unique_ptr<OverlayObject>> kinds = OneOfEveryOverlayKind();
    std::set<wxString> names;
    for (const auto& kind : kinds) {
        names.insert(kind->GetTypeName());
        const std::unique_ptr<OverlayObject> clone = kind->Clone();
        EXPECT_EQ(clone->GetTypeName(), kind->GetTypeName());
        EXPECT_EQ(clone->kind, kind->kind);
    }
    // A set drops duplicates, so equal sizes prove that no two kinds share a type name.
    EXPECT_EQ(names.size(), kinds.size());
    EXPECT_TRUE(object.kind & OverlayObject::KindHighlight);
    EXPECT_EQ(object.strength, 1.0f);
}

TEST(OverlayObjectD, CoversItsOwnerAndCutsItsKeyframes)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int owner = AddItem(model, StreamMainVideo, 10 * Sec, 30 * Sec);
    OverlayObjectD slides(&model, owner);
    // No times were set on the object; its range is simply that of its owner.
    EXPECT_EQ(slides.GetStart(), 10 * Sec);
    EXPECT_EQ(slides.GetEnd(), 30 * Sec);
    EXPECT_EQ(slides.sizePercent, 100);
    EXPECT_TRUE(slides.kind & OverlayObject::KindKeyframes);

    // Each text repeats the keyframe's original second, so a survivor can still be recognised
    // after its time has changed.
    for (int64_t t : {1, 4, 5, 6, 9})
        slides.AddKeyframe(Keyframe(t * Sec, wxString::Format("%lld", static_cast<long long>(t))));
    // [13 s, 17 s) on the timeline is [3 s, 7 s) of the object: 4, 5 and 6 lie in it.
    slides.CutKeyframes(13 * Sec, 17 * Sec);
    // The keyframe at 1 s lies before the cut and stays. Of 4, 5 and 6 only the last is kept and
    // moves to the start of the cut at 3 s, so that the slide shown at its end is still there. The
    // one at 9 s moves up by the 4 s removed, to 5 s.
    EXPECT_EQ(KeyframeTimes(slides), (std::vector<int64_t>{1, 3, 5}));
    EXPECT_EQ(slides.Keyframes()[1]->text, "6"); // the last one inside survives

    std::vector<int> order;
    OverlayObjectD equal;
    equal.AddKeyframe(Keyframe(2 * Sec, "first"));
    equal.AddKeyframe(Keyframe(2 * Sec, "second"));
    equal.SortKeyframes(&order);
    // Both times are equal, yet the reported order is {1, 0}: ties do not keep positions 0 and 1.
    EXPECT_EQ(order, (std::vector<int>{1, 0}));
}

TEST(OverlayObjectD, CopiesKeepKeyframesAndDropPicturesThatCannotBeCopied)
{
    OverlayObjectD source;
    source.AddKeyframe(Keyframe(0, "good", true));
    auto broken = Keyframe(Sec, "broken", true);
    broken->picture->pixels.pop_back(); // no longer matches its size
    source.AddKeyframe(std::move(broken));

    OverlayObjectD copy;
    // This keyframe must be gone after the assignment; a copy that only appended would end with
    // three.
    copy.AddKeyframe(Keyframe(5 * Sec, "replaced"));
    copy = source;
    ASSERT_EQ(copy.Keyframes().size(), 2u);
    ASSERT_NE(copy.Keyframes()[0]->picture, nullptr);
    EXPECT_EQ(copy.Keyframes()[0]->picture->pixels, source.Keyframes()[0]->picture->pixels);
    // Only the picture is dropped: the keyframe stays in the list with its text, so the count and
    // the times of the slides do not change.
    EXPECT_EQ(copy.Keyframes()[1]->picture, nullptr);
    EXPECT_EQ(copy.Keyframes()[1]->text, "broken");

    // Assigning through a reference makes this a self-assignment. A copy that emptied its own list
    // before reading the source would lose both keyframes here.
    OverlayObjectD& self = copy;
    copy = self;
    EXPECT_EQ(copy.Keyframes().size(), 2u);
}

// Keeps a description of the last draw call only, so a test can tell picture from text and see the
// size that was asked for; positions are not recorded.
class RecordingCanvas : public ObjectCanvas {
public:
    void DrawPicture(const OverlayPicture& picture, const CanvasRect& placement) override
    {
        drawn = wxString::Format("picture %dx%d at %dx%d", picture.width, picture.height, placement.width,
                                 placement.height);
    }
    void DrawText(const wxString& text, const CanvasRect& area, const wxString&, int) override
    {
        drawn = wxString::Format("text %s in height %d", text, area.height);
    }
    wxString drawn;
};

TEST(OverlayObjectD, DrawsTheKeyframeShownAtTheTime)
{
    OverlayObjectD slides;
    // The object has no owner, so this start is used directly: drawing at 11 s shows what is
    // current 1 s into the object, the title set at 0.
    slides.coreStart = 10 * Sec;
    slides.sizePercent = 200;
    slides.AddKeyframe(Keyframe(0, "title"));
    slides.AddKeyframe(Keyframe(2 * Sec, "", true));
    RecordingCanvas canvas;
    const CanvasRect area{0, 0, 100, 40};
    slides.Draw(11 * Sec, canvas, area);
    EXPECT_EQ(canvas.drawn, "text title in height 12");
    // A keyframe takes over exactly at its own time, here 2 s into the object. At 200 percent its
    // 2 by 1 picture is placed at 4 by 2.
    slides.Draw(12 * Sec, canvas, area);
    EXPECT_EQ(canvas.drawn, "picture 2x1 at 4x2");
    // Without this the text of the previous call would remain, and a draw that does nothing could
    // not be recognised.
    canvas.drawn.clear();
    slides.Draw(9 * Sec, canvas, area); // before the first keyframe
    EXPECT_EQ(canvas.drawn, "");
}

} // namespace
