/*
 * Checks what model, track and item handles answer when they have nothing to refer to. The first
 * test uses handles without any model; the second gives them a model and asks for indexes and ids
 * that do not exist. The neutral value differs by call: false, 0, -1, a null pointer, a cleared
 * string or E_FAIL, and callers can depend on which one it is. Handles obtained from other handles
 * must stay usable too, so a failed lookup yields an item handle without a model.
 */
#include "ModelFixtures.h"

#include "model/timeline/ModelHandle.h"
#include "model/items/StreamType.h"
#include "model/timeline/TrackHandle.h"

#include <gtest/gtest.h>

// A view whose project was closed keeps calling its handles: every answer is neutral
// and nothing throws.
TEST(ModelHandleTest, DetachedHandlesAnswerNeutralValues)
{
    const ModelHandle model;
    int64_t value = 7;
    wxString text = "kept";
    EXPECT_FALSE(model.Reflow({}));
    EXPECT_FALSE(model.MoveClipToIndex(0, 1));
    EXPECT_EQ(model.RemoveItemWithTransitions(1, 1, nullptr, 1), 0);
    EXPECT_FALSE(model.DeleteItem(1, nullptr));
    // The failed call must leave the output alone, which is why value starts at 7 and not at 0.
    EXPECT_FALSE(model.GetItemLength(1, &value));
    EXPECT_EQ(value, 7);
    // Without a model the two questions part: IsEditable says yes, while HasEditableModel also
    // needs a model to be there and says no.
    EXPECT_TRUE(model.IsEditable());
    EXPECT_FALSE(model.HasEditableModel());
    EXPECT_EQ(model.GetCaptionCount(), 0);
    EXPECT_EQ(model.GetCaptionAt(0), nullptr);
    EXPECT_EQ(model.GetZoomKeyframeCount(), 0);
    EXPECT_EQ(model.GetZoomKeyframeAt(0), nullptr);
    EXPECT_EQ(model.GetMarkAt(0), nullptr);
    EXPECT_EQ(model.FindMarkIndex(3), 0);
    EXPECT_EQ(model.FindAnnotationElement(3), nullptr);
    EXPECT_FALSE(model.RefreshAudioItems(255, -1, -1));
    const ItemHandle none = model.NthObjectItem(1, 0);
    EXPECT_EQ(none.GetModel(), nullptr);
    EXPECT_EQ(none.GetId(), 0);
    EXPECT_EQ(none.GetLane(), -1);

    const TrackHandle track(nullptr, StreamMainVideo);
    EXPECT_EQ(track.GetDuration(), 0);
    EXPECT_EQ(track.GetItemCount(), 0);
    EXPECT_EQ(track.NthItem(0).GetModel(), nullptr);
    EXPECT_EQ(track.SplitItem(nullptr, 0, 0), 0);
    // Unlike its neighbours, which answer 0, this call reports a failure code.
    EXPECT_EQ(track.EditRange(nullptr, 0, 0, Sec, nullptr, 1), E_FAIL);
    EXPECT_EQ(track.AddMedia(nullptr, "/a.wav", 0, 1, 0), 0);

    const ItemHandle item;
    // Here the output is cleared, in contrast to GetItemLength above, which leaves its output as
    // it was.
    item.GetName(&text);
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(item.IsValid());
    EXPECT_EQ(item.GetIndexInStream(), 0);
    EXPECT_EQ(item.GetObjectStart(), 0);
    EXPECT_EQ(item.TimelineToItemTime(Sec, 0), 0);
    EXPECT_EQ(item.FromItemId(2).GetLane(), -1);
}

TEST(ModelHandleTest, BadIndexesAnswerNeutralValuesWithAModel)
{
    TimelineModel model(false);
    const int clip = AddItem(model, StreamMainVideo, 0, Sec);
    const int audio = AddItem(model, StreamMainAudio, 0, Sec);
    // The lane of the sound holds the id of its clip; the lane checks below read this value back
    // through the handles.
    ItemOf(model, audio).lane = clip;
    const TrackHandle track(&model, StreamMainVideo);
    EXPECT_EQ(track.NthItem(0).GetId(), clip);
    EXPECT_EQ(TrackHandle(&model, StreamMainAudio).NthItem(0).GetLane(), clip) << "a sound knows its clip";
    // The stream holds one item, so 5 is past its end and -1 is before its start; both give a
    // handle without a model.
    EXPECT_EQ(track.NthItem(5).GetModel(), nullptr);
    EXPECT_EQ(track.NthItem(-1).GetModel(), nullptr);

    const ModelHandle handle(&model);
    // The move fails, yet the timeline is reflowed.
    EXPECT_FALSE(handle.MoveClipToIndex(4, 0));
    EXPECT_TRUE(model.IsUpdatePending());
    EXPECT_EQ(handle.GetCaptionTime(3), 0);

    const ItemHandle item(&model, clip, -1);
    // The lane is read from the item asked for and not from the handle's own -1: the sound gives
    // its clip, the clip has none, and the unknown id 42 also gives -1.
    EXPECT_EQ(item.FromItemId(audio).GetLane(), clip);
    EXPECT_EQ(item.FromItemId(clip).GetLane(), -1);
    EXPECT_EQ(item.FromItemId(42).GetLane(), -1);
    EXPECT_TRUE(item.IsValid());
    // With a model present both answers follow the block, so IsEditable turns false here although
    // it was true for a detached handle.
    model.SetEditBlocked(true);
    EXPECT_FALSE(handle.IsEditable());
    EXPECT_FALSE(handle.HasEditableModel());
}
