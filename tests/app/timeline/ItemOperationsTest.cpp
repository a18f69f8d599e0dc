// The item operations on a project with a renderer (markers, annotations and
// overlay objects live in its records): each change is one undo step that brings
// the project back, a change that changes nothing leaves none, refusals are told.
#include <functional>

#include <gtest/gtest.h>

#include "app/commands/OverlayEdits.h"
#include "app/commands/RecordEdits.h"
#include "app/commands/StripEdits.h"
#include "app/commands/UndoableEdit.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/project/UndoSnapshot.h"
#include "model/items/ItemFlags.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/session/ProductionRenderers.h"
#include "tests/app/timeline/TestTimelineItems.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/TimeUnits.h"
#include "resources/StringTable.h"

namespace {

// Drives the edit classes on a real document without a window. The three edit objects share one
// UndoableEdit, so their steps land in the single history that Steps() reads. Add, AddMainClips
// and AddObject write straight to the model instead, so test setup made with them is not part of
// what the edit classes are checked for.
class ItemOperationsTest : public ::testing::Test {
protected:
    ItemOperationsTest() { SetUserPrompt(&m_prompt); }
    ~ItemOperationsTest() override
    {
        // This body runs before the members are destroyed, so the global prompt pointer and the
        // factory that was given m_output are cleared while both objects still exist.
        SetUserPrompt(nullptr);
        SetRendererFactory(nullptr);
    }

    TimelineModel& Model() { return *m_document->GetModel(); }
    int Add(int stream, int64_t start, int64_t end, int flags = 0) { return AddTestItem(Model(), stream, start, end, flags); }
    std::vector<int> AddMainClips() { return AddTestMainClips(Model()); }
    TimelineItem& Item(int id) { return FindTestItem(Model(), id); }
    int Steps() const { return m_document->GetHistoryPosition(); }
    // Serializes the whole project to one string, so a single comparison covers every record the
    // project file holds. Anything that is not written to the file goes unnoticed here.
    wxString ProjectText()
    {
        MarkupDocument tree;
        m_document->WriteTree(&tree);
        return tree.Text();
    }
    void UndoOnce() { UndoOneStep(*m_document, m_settings); }
    wxString LastMessage() const
    {
        // The prompt keeps its questions for the whole test, so this can return the text of an
        // earlier call. It is empty only while nothing has been asked, which also keeps back() off
        // an empty list.
        return m_prompt.Questions().empty() ? wxString() : m_prompt.Questions().back().text;
    }
    // Start and end are timeline times, but the object stores them relative to its owner. With an
    // owner starting at 10 s, 11 s to 13 s is stored as 1 s to 3 s. The owner must already be in
    // the model.
    int AddObject(int owner, int64_t start, int64_t end, const wxString& name)
    {
        // A kind the project file knows, so that undo steps bring it back.
        auto object = std::make_unique<OverlayObjectA>(&Model(), owner);
        object->name = name;
        object->SetStart(start - Item(owner).start);
        object->SetEnd(end - Item(owner).start);
        return Model().AddOverlayObjectWithItem(std::move(object))->id;
    }
    // Looks the object up afresh by id and turns a failed lookup into null, which is how the
    // delete case sees that the object is gone.
    OverlayObject* Object(int id)
    {
        OverlayObject* object = nullptr;
        return Succeeded(Model().GetOverlayObject(id, &object)) ? object : nullptr;
    }

    // Installed before the document is made, so that its model gets a renderer.
    struct RendererInstall {
        // Wraps the call in a constructor so that it can take its place in the member
        // initialization order.
        explicit RendererInstall(RendererOutputSettings* output) { InstallProductionRendererFactory(output); }
    };
    // The renderer keeps the settings a restored step gives it, so they outlive each undo.
    ProductionSettings m_settings;
    RendererOutputSettings m_output;
    // Has to stay below m_output, whose address it hands over, and above m_document.
    RendererInstall m_install{&m_output};
    ScriptedPrompt m_prompt;
    std::unique_ptr<ProjectDocument> m_document = std::make_unique<ProjectDocument>();
    // Holds a reference to the document, and the edit objects below hold references to both.
    // Members are destroyed in reverse order, so the users go first; keep this order when adding
    // members.
    UndoableEdit m_undo{*m_document, nullptr};
    RecordEdits m_records{*m_document, m_undo};
    OverlayEdits m_objects{*m_document, m_undo};
    StripEdits m_strips{*m_document, m_undo};
};

// The cases run one after another on the same project. Each relies on the undo at the end of the
// previous one, and on ids staying the same through an undo.
TEST_F(ItemOperationsTest, EachOperationIsOneStepThatUndoBringsBack)
{
    const std::vector<int> clips = AddMainClips();
    Add(StreamAudio, 12 * Sec, 14 * Sec);
    Add(StreamAudio, 22 * Sec, 24 * Sec); // the gap between holds the junction at 20 s
    // This marker at 2 s has index 0. The marker added at 5 s is therefore expected at index 1,
    // and the rename case addresses index 0.
    ASSERT_EQ(Model().AddMarker([&] {
                  auto marker = std::make_unique<TimelineMarker>();
                  marker->id = 1;
                  marker->host = &Model();
                  marker->ownerItemId = clips[0];
                  marker->SetTime(2 * Sec);
                  marker->name = wxT("Intro");
                  return marker;
              }()),
              S_OK);
    const int object = AddObject(clips[1], 11 * Sec, 13 * Sec, wxT("Arrow"));
    ASSERT_TRUE(m_records.AddAnnotationAt(25 * Sec));
    // Fills the clipboard for the paste case, since a paste with an empty clipboard is refused.
    ASSERT_TRUE(m_objects.Copy(object));
    ZoomKeyframe* annotation = nullptr;
    ASSERT_EQ(Model().GetZoomKeyframeAt(0, &annotation), S_OK);
    // The annotation at 25 s is the only one so far, hence index 0. Only its id is kept, because
    // the undo steps between the cases restore the project and the pointer should not be relied on
    // after that.
    const int annotationId = annotation->id;

    // The check runs while the change is still in place, before the undo. For example, inserting
    // time at 13 s cuts the audio item from 12 s to 14 s in two, so two audio items become three.
    const struct {
        const char* name;
        std::function<bool()> run;
        std::function<void()> check; // what the change did
    } cases[] = {
        {"add a marker", [&] { return m_records.AddMarker(5 * Sec, wxT("Middle")); },
         [&] { EXPECT_EQ(m_records.FindMarkerAt(5 * Sec), 1); }},
        {"rename a marker", [&] { return m_records.RenameMarker(0, wxT("Opening")); },
         [&] { EXPECT_EQ(Model().GetMarkerAt(0)->name, wxT("Opening")); }},
        {"add an annotation", [&] { return m_records.AddAnnotationAt(15 * Sec); },
         [&] { EXPECT_EQ(m_records.CountClipAnnotations(clips[1]), 1); }},
        {"delete an annotation", [&] { return m_records.DeleteAnnotation(annotationId); },
         [&] { EXPECT_EQ(m_records.CountClipAnnotations(clips[2]), 0); }},
        {"paste an object", [&] { return m_objects.Paste(3 * Sec); },
         [&] { EXPECT_EQ(Model().CountObjectsOfGroup(clips[0]), 1); }},
        {"delete an object", [&] { return m_objects.Delete(object); }, [&] { EXPECT_EQ(Object(object), nullptr); }},
        {"rename an object", [&] { return m_objects.Rename(object, wxT("Pointer")); },
         [&] { EXPECT_EQ(Object(object)->name, wxT("Pointer")); }},
        {"object to a new lane", [&] { return m_objects.MoveToNewLane(object); },
         [&] { EXPECT_EQ(Object(object)->lane, 0); }},
        {"insert time", [&] { return m_strips.InsertTime(13 * Sec, 2.0, HeaderState{}); },
         [&] { EXPECT_EQ(Model().GetItemCount(StreamAudio), 3) << "the item at the position is split"; }},
        {"insert space", [&] { return m_strips.InsertSpace(15 * Sec, 13 * Sec, {StreamAudio, StreamMainVideo}); },
         [&] {
             // The selection is given in reverse, 15 s to 13 s. The audio item from 12 s to 14 s
             // is cut at 13 s and its second half moves on by the selection's 2 s, to 15 s. The
             // main clips are named too but stay three.
             int64_t start = 0, end = 0;
             Model().GetNthItemTimes(StreamAudio, 1, &start, &end);
             EXPECT_EQ(start, 15 * Sec) << "the item at the selection's start is split and moves on";
             EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 3);
         }},
        {"close gaps", [&] { return m_strips.CloseGaps({StreamAudio}); },
         [&] {
             // The audio items lie at 12 s to 14 s and 22 s to 24 s. The second moves up to the
             // end of the first, while the empty time before the first item stays.
             int64_t start = 0, end = 0;
             Model().GetNthItemTimes(StreamAudio, 1, &start, &end);
             EXPECT_EQ(start, 14 * Sec) << "the gap at the junction closed";
         }},
        {"duplicate a selection", [&] {
             // The copy goes directly behind the selection: 12 s to 14 s gives 14 s to 16 s,
             // reported through first and last.
             int64_t first = 0, last = 0;
             return m_strips.DuplicateSelection(12 * Sec, 14 * Sec, {StreamAudio}, &first, &last) && first == 14 * Sec &&
                    last == 16 * Sec;
         },
         [&] { EXPECT_EQ(Model().GetItemCount(StreamAudio), 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString before = ProjectText();
        const int steps = Steps();
        // A failure ends the whole test, since the undo below would then take back something other
        // than this case's change.
        ASSERT_TRUE(c.run());
        c.check();
        EXPECT_EQ(Steps(), steps + 1);
        // Shows that the change is visible in the text at all; otherwise the comparison after the
        // undo would prove nothing.
        EXPECT_NE(ProjectText(), before);
        UndoOnce();
        EXPECT_EQ(ProjectText(), before) << "one undo brings the project back";
    }
}

// The step count is taken once, after the setup, and must hold through all cases, so a case that
// leaves a step makes the following ones fail as well.
TEST_F(ItemOperationsTest, RefusalsAndChangesThatChangeNothingLeaveNoStep)
{
    const std::vector<int> clips = AddMainClips();
    // Stretches the main video to 40 s. The position 35 s then falls into a recording, and 45 s
    // lies behind every clip.
    const int recording = Add(StreamMainVideo, 30 * Sec, 40 * Sec, ItemFlagRecording);
    ASSERT_TRUE(m_records.AddMarker(2 * Sec, wxT("Intro")));
    ASSERT_TRUE(m_records.AddAnnotationAt(5 * Sec));
    const int object = AddObject(clips[1], 11 * Sec, 13 * Sec, wxT("Arrow"));
    // The only audio item has empty time before it that holds a clip junction but no item in
    // front, which is not a gap CloseGaps can close.
    Add(StreamAudio, 12 * Sec, 14 * Sec);
    const int steps = Steps();
    (void)recording;

    const struct {
        const char* name;
        std::function<bool()> run;
        int message; // 0: refused without a message
    } cases[] = {
        {"marker without a clip", [&] { return m_records.AddMarker(45 * Sec, wxT("Late")); }, 27701},
        {"marker too close to another", [&] { return m_records.AddMarker(2 * Sec + 1, wxT("Twin")); }, 27701},
        {"marker refused quietly", [&] { return m_records.AddMarker(45 * Sec, wxT("Late"), true); }, 0},
        {"marker renamed to its name", [&] { return m_records.RenameMarker(0, wxT("Intro")); }, 0},
        {"marker renamed to nothing", [&] { return m_records.RenameMarker(0, wxString()); }, 0},
        {"annotation where one is", [&] { return m_records.AddAnnotationAt(5 * Sec); }, 237},
        {"annotation without a clip", [&] { return m_records.AddAnnotationAt(45 * Sec); }, 258},
        {"object renamed to its name", [&] { return m_objects.Rename(object, wxT("Arrow")); }, 0},
        {"unknown object copied", [&] { return m_objects.Copy(object + 100); }, 936},
        {"paste with an empty clipboard", [&] { return m_objects.Paste(3 * Sec); }, 0},
        {"lanes that are all reset", [&] { return m_objects.ResetLanes(); }, 0},
        {"time inserted into a recording", [&] { return m_strips.InsertTime(35 * Sec, 1.0, HeaderState{}); }, 957},
        {"only time before the first item at a junction", [&] { return m_strips.CloseGaps({StreamAudio}); }, 1597},
        {"space on the main clips alone", [&] { return m_strips.InsertSpace(4 * Sec, 6 * Sec, {StreamMainVideo}); }, 0},
        {"duplicate an empty selection", [&] {
             int64_t first = 0, last = 0;
             return m_strips.DuplicateSelection(4 * Sec, 4 * Sec, {StreamAudio}, &first, &last);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old questions stay in the list, so a silent refusal is recognized by an unchanged count,
        // not by the last text.
        const size_t asked = m_prompt.Questions().size();
        EXPECT_FALSE(c.run());
        EXPECT_EQ(Steps(), steps);
        if (c.message != 0)
            EXPECT_EQ(LastMessage(), LoadResourceString(c.message));
        else
            EXPECT_EQ(m_prompt.Questions().size(), asked);
    }
}

TEST_F(ItemOperationsTest, ClipAnnotationsGoAfterAYes)
{
    const std::vector<int> clips = AddMainClips();
    // Two annotations fall on the first clip and one on the second, which must survive the
    // deletion.
    for (int64_t at : {1 * Sec, 4 * Sec, 12 * Sec})
        ASSERT_TRUE(m_records.AddAnnotationAt(at));
    ASSERT_EQ(m_records.CountClipAnnotations(clips[0]), 2);
    const int steps = Steps();
    // The answer has to be queued before the call, which asks while it runs.
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(m_records.DeleteClipAnnotations(clips[0]));
    EXPECT_EQ(m_records.CountClipAnnotations(clips[0]), 2);
    m_prompt.QueueAnswer(AnswerYes);
    EXPECT_TRUE(m_records.DeleteClipAnnotations(clips[0]));
    EXPECT_EQ(m_records.CountClipAnnotations(clips[0]), 0);
    EXPECT_EQ(m_records.CountClipAnnotations(clips[1]), 1) << "another clip's annotation stays";
    // Both annotations go in one step, and the attempt answered with No added none.
    EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(ItemOperationsTest, PasteKeepsTheLengthWhileTheClipIsLongEnough)
{
    const std::vector<int> clips = AddMainClips();
    const int object = AddObject(clips[0], 1 * Sec, 4 * Sec, wxT("Box"));
    ASSERT_TRUE(m_objects.Copy(object));
    ASSERT_TRUE(m_objects.Paste(12 * Sec));
    ASSERT_TRUE(m_objects.Paste(28 * Sec));
    std::vector<std::pair<int64_t, int64_t>> spans;
    // The original sits on the first clip, so the pasted object is the first one on each of these
    // two. Its length is 3 s: pasted at 12 s it ends at 15 s, but at 28 s it would reach 31 s and
    // is cut at the clip's end, 30 s.
    for (int owner : {clips[1], clips[2]}) {
        int id = -1;
        ASSERT_TRUE(Model().NthObjectItem(owner, 0, &id));
        spans.push_back({Item(id).start, Item(id).end});
    }
    EXPECT_EQ(spans[0], std::make_pair(12 * Sec, 15 * Sec));
    EXPECT_EQ(spans[1], std::make_pair(28 * Sec, 30 * Sec)) << "held inside the clip it goes on";
}

TEST_F(ItemOperationsTest, AppendingARecordingFollowsTheOpenTracks)
{
    AddMainClips();
    // Ends 5 s before the main clips, so a recording's second part could not start together with
    // its first.
    const int second = Add(StreamSecondVideo, 0, 25 * Sec);
    HeaderState group0Closed;
    group0Closed.groupOpen[0] = false;
    // A second video that ends before the main clips: refused without a word.
    EXPECT_EQ(m_strips.AppendRecording(wxT("/no/such.mp4"), true, HeaderState{}), -1);
    EXPECT_TRUE(m_prompt.Questions().empty());
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_EQ(m_strips.AppendRecording(wxT("/no/such.mp4"), false, group0Closed), -1);
    EXPECT_EQ(LastMessage(), LoadResourceString(1514));
    // Neither the refused calls nor the items added directly to the model have made a step.
    EXPECT_EQ(Steps(), 0);

    // A second video that ends with the main clips takes a recording with a second part.
    Item(second).end = 30 * Sec;
    TempDir dir;
    testmedia::ClipSpec spec;
    spec.frameCount = 25;
    ASSERT_EQ(testmedia::WriteClip(dir / "next.mp4", spec), "");
    // On success the result is the time where the recording was placed, here the old end of the
    // main clips; -1 stands for a refusal.
    EXPECT_EQ(m_strips.AppendRecording(wxString::FromUTF8((dir / "next.mp4").string()), true, HeaderState{}), 30 * Sec);
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 4);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamMainVideo, 3, &start, &end);
    EXPECT_EQ(start, 30 * Sec);
    EXPECT_EQ(Steps(), 1);
}

} // namespace
