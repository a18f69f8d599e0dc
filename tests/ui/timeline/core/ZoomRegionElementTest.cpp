// The zoom region mark: a drag anchors the region to the clip under its new time, and
// a drop within 30 ms of another region is refused with its own message.
#include "PaneFixture.h"

#include "model/overlays/ZoomKeyframe.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"
#include "tests/model/RendererFixture.h"
#include "ui/timeline/core/elements/AnnotationElementView.h"
#include "ui/timeline/core/TimelineStringIds.h"

namespace {

class ZoomRegionElementTest : public PaneFixture, protected ModelWithRenderer {
protected:
    ZoomRegionElementTest()
    {
        SetUserPrompt(&m_prompt);
        m_first = AddItem(*model, StreamMainVideo, 0, 10 * Sec);
        m_second = AddItem(*model, StreamMainVideo, 10 * Sec, 20 * Sec);
    }
    // The prompt is a member and is destroyed after this body has run, so the global pointer to it
    // is withdrawn here.
    ~ZoomRegionElementTest() override { SetUserPrompt(nullptr); }

    // The start counts from the owner's own start: 5 s in the second clip, which begins at 10 s,
    // is 15 s on the timeline.
    void AddRegion(int id, int owner, int64_t relativeStart)
    {
        ZoomKeyframe keyframe;
        keyframe.id = id;
        keyframe.ownerItemId = owner;
        keyframe.start = relativeStart;
        keyframe.relativeTime = 1;
        keyframe.length = Sec / 2;
        renderer->zoomKeyframes.push_back(keyframe);
    }
    // The id must exist, as the pointer found is used unchecked. The region is looked up anew on
    // each call, so the values are the current ones.
    const ZoomKeyframe& Region(int id)
    {
        ZoomKeyframe* keyframe = nullptr;
        model->GetZoomKeyframeById(id, &keyframe);
        return *keyframe;
    }

    ScriptedPrompt m_prompt;
    int m_first = -1;
    int m_second = -1;
};

TEST_F(ZoomRegionElementTest, ADropAnchorsTheRegionToItsNewClipUnlessAnotherRegionIsTooClose)
{
    AddRegion(1, m_first, 2 * Sec);
    AddRegion(2, m_second, 5 * Sec); // at 15 s
    auto shown = std::make_unique<AnnotationElementView>(&m_pane, &m_scale, model.get(), 1);
    // The pane takes over the element in the next step; this reference keeps it reachable.
    AnnotationElementView& region = *shown;
    m_pane.AddElement(std::move(shown), 2 * Sec, 2 * Sec);

    region.BeginDrag();
    region.SetStart(12 * Sec);
    region.EndDrag(true);
    EXPECT_EQ(Region(1).ownerItemId, m_second);
    // 12 s on the timeline is 2 s into the second clip. The number is the same as before the drag,
    // so only the owner shows that the region moved.
    EXPECT_EQ(Region(1).start, 2 * Sec);
    EXPECT_EQ(region.GetStart(), 12 * Sec);
    EXPECT_TRUE(m_prompt.Questions().empty());

    // One millisecond inside the 30 ms limit before the region at 15 s. The refused drop must put
    // both the mark and the stored region back to 12 s.
    const int64_t tooClose = 15 * Sec - 29 * UnitsPerMillisecond;
    region.BeginDrag();
    region.SetStart(tooClose);
    region.EndDrag(true);
    EXPECT_EQ(region.GetStart(), 12 * Sec);
    EXPECT_EQ(model->GetZoomKeyframeTime(Region(1)), 12 * Sec);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStringZoomKeyframesTooClose));

    // The mark spans its lead-in before its time.
    EXPECT_EQ(region.GetRect().left, m_scale.TimeToX(12 * Sec - Sec / 2));
}

} // namespace
