/*
 * Checks how the timeline model copes when clips are removed or moved and when their media files
 * change or go missing. The removal tests look at what must go or move along with a clip:
 * transitions, linked sound and keyframes. The path tests report file changes through
 * ReplaceMediaPath and check that items are kept and marked missing or found again. The relink
 * tests let RelinkMissingMedia search folders and ask the user, whose answers are queued
 * beforehand in a scripted prompt and used up in the order of the questions.
 */
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"
#include "tests/support/media/TestClip.h"
#include "model/media/MediaFileInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The path is set only after the item is in the model, so adding it involves no file; most paths
// used here do not exist.
int AddAudio(TimelineModel& model, const wxString& path, int64_t start, int64_t end)
{
    const int id = AddItem(model, StreamAudio, start, end);
    ItemOf(model, id).path = path;
    return id;
}

// Puts the scripted prompt in place of the global one while a test runs. The destructor takes it
// out again, since the global pointer would otherwise outlive the prompt it points to.
struct PromptScope {
    PromptScope() { SetUserPrompt(&prompt); }
    ~PromptScope() { SetUserPrompt(nullptr); }
    ScriptedPrompt prompt;
};

} // namespace

// Removing a middle clip deletes the transitions on both sides and closes the gap,
// even when the clip is shorter than its transitions.
TEST(RemovalTest, MiddleClipWithTransitionsLeavesNoGap)
{
    // With half a second the clip is shorter than the one-second transitions around it. It then
    // covers 5-5.5 s and c starts at 6.5 s, but the expected result is the same for both lengths:
    // c follows a at 4 s.
    for (const int64_t middleLength : {3 * Sec, Sec / 2}) {
        SCOPED_TRACE(middleLength);
        TimelineModel model(false);
        const int a = AddItem(model, StreamMainVideo, 0, 4 * Sec);
        const int t1 = AddItem(model, StreamTransition, 4 * Sec, 5 * Sec);
        const int b = AddItem(model, StreamMainVideo, 5 * Sec, 5 * Sec + middleLength);
        const int t2 = AddItem(model, StreamTransition, 5 * Sec + middleLength, 6 * Sec + middleLength);
        const int c = AddItem(model, StreamMainVideo, 6 * Sec + middleLength, 10 * Sec + middleLength);
        model.ReflowTimeline({.queueUpdate = false});

        model.RemoveItemWithTransitions(b, 1, nullptr, 1);
        EXPECT_FALSE(model.HasItem(b));
        EXPECT_FALSE(model.HasItem(t1));
        EXPECT_FALSE(model.HasItem(t2));
        EXPECT_EQ(ItemOf(model, a).end, 4 * Sec);
        EXPECT_EQ(ItemOf(model, c).start, 4 * Sec);
        EXPECT_EQ(ItemOf(model, c).end, 8 * Sec);
        // Before the removal c was the third clip, with number 2; with b gone it moves up to 1.
        EXPECT_EQ(ItemOf(model, c).reference, 1);
    }
}

TEST(RemovalTest, LinkedAudioAndAttachmentsGoWithTheClip)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    // Links the main pair. The sound is then tied to its clip through lane, which holds the clip's
    // id.
    model.SetStream1AsVideo(true);
    const int clip = AddItem(model, StreamMainVideo, 0, 2 * Sec);
    const int audio = AddItem(model, StreamMainAudio, 0, 2 * Sec);
    ItemOf(model, audio).lane = clip;
    ZoomKeyframe keyframe;
    keyframe.ownerItemId = clip;
    model.AddZoomKeyframe(keyframe);
    model.RemoveItemWithTransitions(clip, 0, nullptr, 1);
    EXPECT_FALSE(model.HasItem(audio));
    EXPECT_TRUE(fixture.renderer->zoomKeyframes.empty());
    // An unknown id is no error: there is nothing to remove and the result is 0.
    EXPECT_EQ(model.RemoveItemWithTransitions(99, 0, nullptr, 1), 0);
}

TEST(RemovalTest, MoveClipOutsideTheStreamIsRefusedBeforeAnythingMoves)
{
    TimelineModel model(false);
    const int a = AddItem(model, StreamMainVideo, 0, Sec);
    AddItem(model, StreamMainVideo, Sec, 2 * Sec);
    // The arguments are stream, clip index and target position. With two clips, index 5 and target
    // 3 are both out of range; stream 1 fails with a different code.
    EXPECT_EQ(model.MoveClipToIndex(0, 5, 0), E_INVALIDARG);
    EXPECT_EQ(model.MoveClipToIndex(0, 0, 3), E_INVALIDARG);
    EXPECT_EQ(model.MoveClipToIndex(1, 0, 1), E_FAIL);
    EXPECT_EQ(ItemOf(model, a).start, 0);
}

TEST(RemovalTest, MovedClipTakesItsLinkedAudioAlong)
{
    struct Case {
        int index, target;
        // The clips are 2, 3 and 1 s long. With the last one in front the order is 1, 2, 3 s,
        // giving starts of 0, 1 and 3 s, listed here by clip and not by place.
        std::vector<int64_t> clipStarts; // of the clips first at 0, 2 and 5 s
    };
    const std::vector<Case> cases = {
        {2, 0, {Sec, 3 * Sec, 0}},      // the last clip moves to the front
        {0, 3, {4 * Sec, 0, 3 * Sec}},  // the first clip moves to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TimelineModel model(false);
        model.SetStream1AsVideo(true);
        const std::vector<std::pair<int64_t, int64_t>> spans = {{0, 2 * Sec}, {2 * Sec, 5 * Sec}, {5 * Sec, 6 * Sec}};
        std::vector<int> clips, audio;
        for (const auto& [start, end] : spans) {
            clips.push_back(AddItem(model, StreamMainVideo, start, end));
            // No lane is set here; the sound has just the same span as its clip, and still has to
            // follow it.
            audio.push_back(AddItem(model, StreamMainAudio, start, end));
        }
        // No reflow is called afterwards: the move itself must leave clips and sound at their
        // final times.
        ASSERT_EQ(model.MoveClipToIndex(0, c.index, c.target), S_OK);
        for (size_t n = 0; n < clips.size(); ++n) {
            EXPECT_EQ(ItemOf(model, clips[n]).start, c.clipStarts[n]) << n;
            EXPECT_EQ(ItemOf(model, audio[n]).start, c.clipStarts[n]) << n;
            EXPECT_EQ(ItemOf(model, audio[n]).end, ItemOf(model, clips[n]).end) << n;
        }
    }
}

TEST(PathReplacementTest, RenameUpdatesEveryItemAndDeleteKeepsTheItems)
{
    TimelineModel model(false);
    const int first = AddAudio(model, "/media/take.wav", 0, Sec);
    const int second = AddAudio(model, "/media/take.wav", 2 * Sec, 3 * Sec);
    const int other = AddAudio(model, "/media/other.wav", 0, Sec);

    std::vector<wxString> changed;
    // Two items are renamed but the result is 1, so it is not a count of items. The changed list
    // likewise holds the old path once.
    EXPECT_EQ(model.ReplaceMediaPath(MediaChangeKind::Renamed, &changed, "/media/take.wav", "/media/final.wav"), 1);
    EXPECT_EQ(ItemOf(model, first).path, "/media/final.wav");
    EXPECT_EQ(ItemOf(model, second).path, "/media/final.wav");
    EXPECT_EQ(ItemOf(model, other).path, "/media/other.wav");
    EXPECT_EQ(changed, std::vector<wxString>{"/media/take.wav"});

    changed.clear();
    // A deletion has no new path. The items stay in the timeline and are marked missing, so that
    // their media can be found again later.
    EXPECT_EQ(model.ReplaceMediaPath(MediaChangeKind::Deleted, &changed, "/media/final.wav", ""), 1);
    EXPECT_TRUE(model.HasItem(first));
    EXPECT_TRUE(model.HasItem(second));
    EXPECT_TRUE(model.IsItemMediaMissing(first));
    EXPECT_TRUE(model.IsItemMediaMissing(second));
    EXPECT_FALSE(model.IsItemMediaMissing(other));

    // Unknown paths and change kinds leave everything alone.
    changed.clear();
    EXPECT_EQ(model.ReplaceMediaPath(MediaChangeKind::Renamed, &changed, "/media/none.wav", "/x.wav"), 0);
    EXPECT_EQ(model.ReplaceMediaPath(MediaChangeKind::None, &changed, "/media/other.wav", "/x.wav"), 0);
    EXPECT_TRUE(changed.empty());
}

TEST(PathReplacementTest, FileSavedThroughAScratchFileIsFoundAgain)
{
    TempDir folder;
    const wxString path = PathText(folder / "take.wav");
    TimelineModel model(false);
    const int item = AddAudio(model, path, 0, Sec);
    std::vector<wxString> changed;
    model.ReplaceMediaPath(ToMediaChangeKind(FolderChangeKind::Deleted), &changed, path, "");
    ASSERT_TRUE(model.IsItemMediaMissing(item));
    std::ofstream(folder / "take.wav") << "not media";
    // Some programs save by deleting the file and renaming a scratch file to its name. The item
    // never had the scratch name, so the model has to match the new name of the rename as well as
    // the old one.
    model.ReplaceMediaPath(ToMediaChangeKind(FolderChangeKind::Renamed), &changed, PathText(folder / "take.tmp"), path);
    EXPECT_TRUE(model.HasItem(item));
    EXPECT_FALSE(model.IsItemMediaMissing(item));
}

// A video file written again as it was: its clip and the clip's sound keep their
// sizes; the sound takes no frame size from the file.
TEST(PathReplacementTest, AnUnchangedFileLeavesItsClipAndItsSoundAsTheyAre)
{
    TempDir folder;
    testmedia::ClipSpec spec;
    spec.audioRate = 44100;
    const std::filesystem::path file = folder / "take.mp4";
    // An empty text means the clip was written; otherwise it holds the error.
    ASSERT_EQ(testmedia::WriteClip(file, spec), "");
    const wxString path = PathText(file);
    MediaFileFacts facts;
    ASSERT_EQ(GetMediaFileInfo(path, &facts), S_OK);
    TimelineModel model(false);
    const int clip = AddItem(model, StreamMainVideo, 0, facts.duration);
    const int sound = AddItem(model, StreamMainAudio, 0, facts.duration);
    for (const int id : {clip, sound}) {
        ItemOf(model, id).path = path;
        ItemOf(model, id).mediaDuration = facts.duration;
        ItemOf(model, id).hasAudio = 1;
    }
    // The frame size is set on the clip alone. The sound shares the same file but stays at 0 by 0,
    // and the update must not give it the file's size.
    ItemOf(model, clip).width = facts.width;
    ItemOf(model, clip).height = facts.height;
    ItemOf(model, sound).lane = clip;
    std::vector<wxString> changed;
    model.ReplaceMediaPath(MediaChangeKind::Updated, &changed, path, "");
    EXPECT_EQ(std::make_pair(ItemOf(model, clip).width, ItemOf(model, clip).height),
              std::make_pair(facts.width, facts.height));
    EXPECT_EQ(std::make_pair(ItemOf(model, sound).width, ItemOf(model, sound).height), std::make_pair(0, 0));
}

TEST(RelinkTest, SearchFoldersTheTableAndTheUsersAnswers)
{
    TempDir found, picked;
    std::ofstream(found / "a.wav") << "a";
    std::ofstream(picked / "b.wav") << "b";
    std::ofstream(picked / "c.wav") << "c";

    PromptScope scope;
    TimelineModel model(false);
    // This folder answers for a.wav, so both items that use it are relinked without a question.
    model.AddSearchFolder(PathText(found.Path()));
    const int a1 = AddAudio(model, "/gone/a.wav", 0, Sec);
    const int a2 = AddAudio(model, "/gone/a.wav", Sec, 2 * Sec);
    const int b = AddAudio(model, "/gone/b.wav", 2 * Sec, 3 * Sec);
    const int c = AddAudio(model, "/gone/c.wav", 3 * Sec, 4 * Sec);
    const int d = AddAudio(model, "/gone/d.wav", 4 * Sec, 5 * Sec);
    // The answers must be queued in the order the questions come. Picking b.wav also makes its
    // folder a place to search, which is how c.wav turns up without a question of its own; only b
    // and d are asked about.
    scope.prompt.QueueAnswer(AnswerYes);           // look for b.wav
    scope.prompt.QueueFile(PathText(picked / "b.wav"));
    scope.prompt.QueueAnswer(AnswerNo);            // give up d.wav (c.wav is found in b's folder)

    std::vector<int> removals;
    EXPECT_EQ(model.RelinkMissingMedia(1, &removals), 0);
    EXPECT_EQ(ItemOf(model, a1).path, PathText(found / "a.wav"));
    EXPECT_EQ(ItemOf(model, a2).path, PathText(found / "a.wav"));
    EXPECT_EQ(ItemOf(model, b).path, PathText(picked / "b.wav"));
    EXPECT_EQ(ItemOf(model, c).path, PathText(picked / "c.wav"));
    // Refusing to look for d.wav deletes its item and reports the id; the call as a whole still
    // succeeds with 0.
    EXPECT_EQ(removals, std::vector<int>{d});
    EXPECT_FALSE(model.HasItem(d));
    EXPECT_EQ(scope.prompt.Questions().size(), 2u);
    ASSERT_EQ(scope.prompt.FileChoices().size(), 1u);
    // The file choice opens in the folder the missing file used to be in.
    EXPECT_EQ(scope.prompt.FileChoices()[0].folder, "/gone/");
    EXPECT_EQ(model.GetSearchFolders().back(), WithTrailingSeparator(PathText(picked.Path())));
}

TEST(RelinkTest, CancelStopsAndWithoutInteractionAMissingFileFails)
{
    PromptScope scope;
    TimelineModel model(false);
    const int first = AddAudio(model, "/gone/a.wav", 0, Sec);
    AddAudio(model, "/gone/b.wav", Sec, 2 * Sec);
    scope.prompt.QueueAnswer(AnswerCancel);
    // Cancel ends the whole search: the second missing file brings no question, and the first item
    // stays. The list of removals may be null.
    EXPECT_EQ(model.RelinkMissingMedia(1, nullptr), 1);
    EXPECT_EQ(scope.prompt.Questions().size(), 1u);
    EXPECT_TRUE(model.HasItem(first));

    std::vector<int> removals;
    // Without interaction nobody can be asked, so the call fails at the first missing file and
    // reports that item alone, though the second file is missing too.
    EXPECT_EQ(model.RelinkMissingMedia(0, &removals), E_FAIL);
    EXPECT_EQ(removals, std::vector<int>{first});
}
