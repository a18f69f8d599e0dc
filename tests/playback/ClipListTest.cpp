/*
 * Checks the lists of clips and transitions that a renderer makes from a timeline model. Each test
 * builds a small project in memory, lets the renderer call back into a target that records what it
 * is given, and compares the record with the expected times. Transition records are put straight
 * into the renderer, apart from the items in the model, so a test has to set up whichever of the
 * two it needs.
 */
#include <gtest/gtest.h>

#include "model/items/StreamType.h"
#include "model/items/TransitionTypeTable.h"
#include "playback/renderer/ClipListTarget.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// One listed clip. The defaulted comparison covers all fields, so a test can check a whole entry
// at once, its size and path included.
struct Clip {
    int width, height;
    int64_t start, end;
    wxString path;
    bool operator==(const Clip&) const = default;
};

// Plays both target roles, so one object can be handed to FillClipList and to ListTransitions. Of
// the clip records it keeps only the number, because they stay owned by the caller's unique
// pointers.
struct Lists : ClipListTarget, TransitionListTarget {
    void AddClip(int width, int height, int64_t start, int64_t end, const wxString& path) override
    {
        clips.push_back({width, height, start, end, path});
    }
    HResult SetClipRecords(const std::vector<std::unique_ptr<ItemVisualProperties>>& records) override
    {
        recordCount = records.size();
        return S_OK;
    }
    void ClearClips() override { clips.clear(); }
    void ClearTransitions() override { transitions.clear(); }
    void AddTransition(int64_t start, int64_t end, const wxString& typeName) override
    {
        transitions.push_back({start, end, typeName});
    }
    std::vector<Clip> clips;
    size_t recordCount = 0;
    std::vector<std::tuple<int64_t, int64_t, wxString>> transitions;
};

struct Project : RenderedModel {
    Project() { model.SetFrameRate(25.0); }
    // Adds a main video item of 64 x 48 pixels and returns its id. The file name comes from the
    // start in whole seconds: a clip starting at 10 s is clip10.mkv.
    int Clip(int64_t start, int64_t end, double speed = 1.0)
    {
        const int id = AddItem(model, StreamMainVideo, start, end, wxString::Format("clip%lld.mkv", start / Sec));
        ItemOf(model, id).width = 64;
        ItemOf(model, id).height = 48;
        ItemOf(model, id).speed = speed;
        return id;
    }
};

TEST(ClipList, AProjectWithoutMainClipsListsOneClipOverItsLength)
{
    Project project;
    Lists lists;
    ASSERT_EQ(project.renderer->FillClipList(&lists), S_OK);
    ASSERT_EQ(lists.clips.size(), 1u);
    EXPECT_EQ(lists.clips[0].start, 0);
    EXPECT_EQ(lists.clips[0].end, project.renderer->GetDuration());
    EXPECT_TRUE(lists.clips[0].path.IsEmpty());
    // A null target is accepted and reported as success.
    EXPECT_EQ(project.renderer->FillClipList(nullptr), S_OK);
}

TEST(ClipList, ClipsAreListedAtTheirTimelineTimesAndTransitionsPullClipsEarlier)
{
    struct Case {
        const char* what;
        bool production;
        bool transition;
        std::vector<std::pair<int64_t, int64_t>> expected;
    };
    const Case cases[] = {
        {"as stored", false, false, {{0, 10 * Sec}, {10 * Sec, 14 * Sec}}},
        // A clip's timeline length already is its length at its speed: a production
        // lists it as the timeline has it.
        {"in a production", true, false, {{0, 10 * Sec}, {10 * Sec, 14 * Sec}}},
        // A 1 s transition ending at the second clip's start starts it 1 s earlier.
        {"with a transition", false, true, {{0, 10 * Sec}, {9 * Sec, 14 * Sec}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project project;
        // Double speed makes a wrong calculation visible: dividing the length by the speed once
        // more would list 5 s, not 10 s.
        project.Clip(0, 10 * Sec, 2.0);
        project.Clip(10 * Sec, 14 * Sec);
        project.renderer->productionMode = c.production;
        if (c.transition) {
            TransitionRecord record;
            record.start = 9 * Sec;
            record.end = 10 * Sec;
            // Only the renderer gets this record; the model holds no transition item.
            project.renderer->transitions.push_back(record);
        }
        Lists lists;
        project.renderer->FillClipList(&lists);
        std::vector<std::pair<int64_t, int64_t>> times;
        for (const auto& clip : lists.clips)
            times.emplace_back(clip.start, clip.end);
        EXPECT_EQ(times, c.expected);
    }
}

TEST(ClipList, SecondVideoPastTheMainVideoAddsAnEmptyEntryAndUpdatesItsRecord)
{
    Project project;
    project.Clip(0, 10 * Sec);
    const int second = AddItem(project.model, StreamSecondVideo, 8 * Sec, 14 * Sec, "second.mkv");
    ItemOf(project.model, second).width = 320;
    ItemOf(project.model, second).height = 240;
    // Creates the record for the second video, so that FillClipList has one to bring up to date.
    project.renderer->MediaParamsFor(second);
    Lists lists;
    ASSERT_EQ(project.renderer->FillClipList(&lists), S_OK);
    ASSERT_EQ(lists.clips.size(), 2u);
    // The main video ends at 10 s and the second at 14 s, so the entry covers just the 4 s that
    // are left over. It has the second video's path but a size of zero.
    EXPECT_EQ(lists.clips[1], (Clip{0, 0, 10 * Sec, 14 * Sec, "second.mkv"}));
    EXPECT_EQ(lists.recordCount, 1u);
    const ItemVisualProperties& record = *project.renderer->FindMediaParams(second);
    // Unlike the list entry, the record holds the item's full span, starting at 8 s.
    EXPECT_EQ(record.firstTime, 8 * Sec);
    EXPECT_EQ(record.secondTime, 14 * Sec);
    EXPECT_EQ(record.sourceWidth, 320);
    EXPECT_EQ(record.sourceHeight, 240);
}

TEST(ClipList, TransitionsOfKnownTypesAreListedUpToTheTransitionItemCount)
{
    Project project;
    AddItem(project.model, StreamTransition, Sec, 2 * Sec);
    AddItem(project.model, StreamTransition, 3 * Sec, 4 * Sec);
    wxString known;
    // Takes a name from the type table itself, so the test does not depend on how the types are
    // called.
    GetTransitionTypeName(&known, 0);
    // Three records against two transition items. The unknown type still uses up one of the two
    // places; otherwise the record at 5 s would be listed as well.
    for (const auto& [start, name] : {std::pair{Sec, wxString("NoSuchType")}, std::pair{3 * Sec, known},
                                      std::pair{5 * Sec, known}}) {
        TransitionRecord record;
        record.start = start;
        record.end = start + Sec;
        record.typeName = name;
        project.renderer->transitions.push_back(record);
    }
    Lists lists;
    project.renderer->ListTransitions(&lists);
    // The unknown type is left out; the third record is beyond the two transition items.
    ASSERT_EQ(lists.transitions.size(), 1u);
    EXPECT_EQ(lists.transitions[0], std::make_tuple(3 * Sec, 4 * Sec, known));
}

} // namespace
