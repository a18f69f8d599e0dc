// The editing operations of the main window on a project's model: each change is
// one undo step, changes that change nothing leave none, and refusals are told.
#include <gtest/gtest.h>

#include "app/commands/JunctionMenuChoices.h"
#include "app/commands/TimelineEdits.h"
#include "app/commands/UndoableEdit.h"
#include "document/project/ProjectDocument.h"
#include "model/items/ItemFlags.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/session/ProductionRenderers.h"
#include "tests/app/timeline/TestTimelineItems.h"
#include "tests/support/TimeUnits.h"
#include "resources/StringTable.h"

namespace {

// Fixture that runs TimelineEdits on a document of its own, with no window. A test fills the model
// directly through Add, which is not an edit, then calls an edit and checks three things: the
// items, the message the prompt last got, and the size of the history. The return value of an edit
// says whether it changed anything.
class TimelineEditsTest : public ::testing::Test {
protected:
    // The prompt is installed as a bare pointer. The members exist before this body runs, and the
    // destructor body takes the pointer away while m_prompt is still alive.
    TimelineEditsTest() { SetUserPrompt(&m_prompt); }
    ~TimelineEditsTest() override { SetUserPrompt(nullptr); }

    TimelineModel& Model() { return *m_document.GetModel(); }

    int Add(int stream, int64_t start, int64_t end, int flags = 0) { return AddTestItem(Model(), stream, start, end, flags); }
    std::vector<int> AddMainClips() { return AddTestMainClips(Model()); }
    // Looks the item up at each call. Ids are what tests should keep across edits and undo, not
    // the references returned here.
    TimelineItem& Item(int id) { return FindTestItem(Model(), id); }
    size_t Steps() const { return m_document.GetHistorySize(); }
    // Empty when nothing was told, so a comparison with an expected text fails cleanly instead of
    // reading the back of an empty list.
    wxString LastMessage() const { return m_prompt.Questions().empty() ? wxString() : m_prompt.Questions().back().text; }

    ScriptedPrompt m_prompt;
    ProductionSettings m_settings; // the model an undo restores points into it
    // The order of these members matters: the undo helper refers to the document and the edits
    // refer to both, so each must be declared after what it uses. Destruction runs in reverse, so
    // m_settings also outlives the document.
    ProjectDocument m_document;
    UndoableEdit m_undo{m_document, nullptr};
    TimelineEdits m_edits{m_document, m_undo};
};

// The recording grows from 10 s to 13 s, a delta of 3 s. An item at 12 s on another stream lands
// at 15 s if its group is open and stays at 12 s if it is closed.
TEST_F(TimelineEditsTest, LengtheningARecordingMovesTheLinkedStreamsOfOpenGroups)
{
    struct Case {
        const char* name;
        HeaderState header;
        std::vector<int> moved; // streams whose later item moves by the delta
    };
    HeaderState allOpen;
    HeaderState group5Closed;
    group5Closed.groupOpen[5] = false;
    HeaderState mainLinkedGroup0Closed; // stream 1 follows group 0 while linked
    mainLinkedGroup0Closed.mainPairLinked = true;
    mainLinkedGroup0Closed.groupOpen[0] = false;
    HeaderState secondUnlinkedGroup3Closed; // stream 7 follows group 3 while unlinked
    secondUnlinkedGroup3Closed.groupOpen[3] = false;
    const std::vector<int> linked = {StreamSecondVideo, StreamSecondAudio, StreamMainAudio, StreamAudio,
                                     StreamExtraAudio};
    // Against the full list, each closed case leaves out just one stream: 12 for group 5, 1 for
    // group 0 and 7 for group 3. Streams 6 and 2 move in every case.
    const Case cases[] = {
        {"all open", allOpen, linked},
        {"group 5 closed", group5Closed, {6, 7, 1, 2}},
        {"main pair linked, group 0 closed", mainLinkedGroup0Closed, {6, 7, 2, 12}},
        {"second pair unlinked, group 3 closed", secondUnlinkedGroup3Closed, {6, 1, 2, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so its items are cleared here. The history is not reset,
        // which is why the step count is taken anew in each case and compared as a difference.
        Model().RemoveAllItems(false);
        const int recording = Add(StreamMainVideo, 0, 10 * Sec, ItemFlagRecording);
        const int nextClip = Add(StreamMainVideo, 10 * Sec, 20 * Sec);
        // These items begin at 12 s, behind the recording's old end at 10 s, so they count as
        // later material that has to keep its distance from it.
        std::map<int, int> later; // stream -> its item after the recording's end
        for (int stream : linked)
            later[stream] = Add(stream, 12 * Sec, 14 * Sec);
        const size_t before = Steps();

        ASSERT_TRUE(m_edits.ChangeItemLength(recording, 13.0, c.header));
        EXPECT_EQ(Item(recording).end, 13 * Sec);
        EXPECT_EQ(Item(nextClip).start, 13 * Sec);
        for (int stream : linked) {
            const bool moves = std::find(c.moved.begin(), c.moved.end(), stream) != c.moved.end();
            EXPECT_EQ(Item(later[stream]).start, moves ? 15 * Sec : 12 * Sec) << "stream " << stream;
        }
        // However many streams moved along, the user gets everything back with a single undo.
        EXPECT_EQ(Steps(), before + 1);
    }
}

// The middle clip shrinks from 10 s to 4 s, so it ends at 14 s and the next clip closes up from 20
// s to 14 s. The sound at 15 s lies behind the cut and would show a wrong shift at once.
TEST_F(TimelineEditsTest, ShorteningAPlainClipLeavesTheOtherStreams)
{
    const std::vector<int> clips = AddMainClips();
    const int audio = Add(StreamAudio, 15 * Sec, 16 * Sec);
    ASSERT_TRUE(m_edits.ChangeItemLength(clips[1], 4.0, HeaderState{}));
    EXPECT_EQ(Item(clips[1]).end, 14 * Sec);
    EXPECT_EQ(Item(clips[2]).start, 14 * Sec);
    EXPECT_EQ(Item(audio).start, 15 * Sec) << "only a numbered recording takes its linked streams along";
    // The same length again changes nothing and records nothing.
    const size_t steps = Steps();
    EXPECT_FALSE(m_edits.ChangeItemLength(clips[1], 4.0, HeaderState{}));
    EXPECT_EQ(Steps(), steps);
}

// A plain clip's new length keeps every linked sound with its clip, the clip's own
// included, while the main pair is linked; unlinked sound stays, and one undo brings
// clips and sounds back together.
TEST_F(TimelineEditsTest, ChangingAClipsLengthKeepsEachLinkedSoundWithItsClip)
{
    struct Case {
        double seconds;
        bool linked;
    };
    // The middle clip of 10 s becomes 14 s (delta +4 s, next clip at 24 s) or 6 s (delta -4 s,
    // next clip at 16 s). The last case repeats the first without the link.
    for (const Case& c : {Case{14.0, true}, Case{6.0, true}, Case{14.0, false}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, linked " << c.linked);
        Model().RemoveAllItems(false);
        const std::vector<int> clips = AddMainClips();
        std::vector<int> sounds;
        for (int clip : clips) {
            sounds.push_back(Add(StreamMainAudio, Item(clip).start, Item(clip).end));
            // The lane of a sound holds the id of the clip it belongs to. Sharing the same times
            // is not enough: the music added below has no clip set and must not move.
            Item(sounds.back()).lane = clip;
        }
        const int music = Add(StreamMainAudio, 30 * Sec, 40 * Sec);
        // Reads the times by id at each call, so the same lambda serves before and after the undo.
        const auto timesOf = [&](int id) { return std::make_pair(Item(id).start, Item(id).end); };
        HeaderState header;
        header.mainPairLinked = c.linked;

        ASSERT_TRUE(m_edits.ChangeItemLength(clips[1], c.seconds, header));
        // The length is given in seconds as a double while item times are whole units, hence the
        // rounding before the old 10 s are taken off.
        const int64_t delta = std::llround(c.seconds * Sec) - 10 * Sec;
        EXPECT_EQ(Item(clips[2]).start, 20 * Sec + delta);
        for (size_t index = 0; index < clips.size(); ++index) {
            // Where the sound was added: the one at index 1 runs from 10 s to 20 s.
            const auto unchanged = std::make_pair(static_cast<int64_t>(index) * 10 * Sec,
                                                  static_cast<int64_t>(index + 1) * 10 * Sec);
            EXPECT_EQ(timesOf(sounds[index]), c.linked ? timesOf(clips[index]) : unchanged) << "clip " << index;
        }
        EXPECT_EQ(timesOf(music), std::make_pair(30 * Sec, 40 * Sec)) << "sound no clip carries stays";

        UndoOneStep(m_document, m_settings);
        TimelineItem* restored = nullptr;
        for (size_t index = 0; index < clips.size(); ++index) {
            // Asserted first, so that a sound the undo failed to bring back ends the test before
            // its times are read.
            ASSERT_TRUE(Model().FindItem(sounds[index], &restored));
            EXPECT_EQ(timesOf(sounds[index]), timesOf(clips[index])) << "clip " << index;
            EXPECT_EQ(Item(clips[index]).start, static_cast<int64_t>(index) * 10 * Sec);
        }
    }
}

// Start and end are equal in the first calls, so there is no range to fade. Each kind of fade has
// its own message for that, and the check reads the latest one told.
TEST_F(TimelineEditsTest, FadesNeedASelectionAndRecordOneStep)
{
    AddMainClips();
    const int audio = Add(StreamAudio, 0, 10 * Sec);
    const struct {
        TimelineEdits::Fade fade;
        int message;
    } empties[] = {{TimelineEdits::Fade::In, 315}, {TimelineEdits::Fade::Out, 316}, {TimelineEdits::Fade::Silence, 318}};
    for (const auto& empty : empties) {
        EXPECT_FALSE(m_edits.ApplyFade(empty.fade, 5 * Sec, 5 * Sec, {StreamAudio}));
        EXPECT_EQ(LastMessage(), LoadResourceString(empty.message));
    }
    EXPECT_EQ(Steps(), 0u) << "an empty fade records no undo step";
    // A fade on tracks without audio items changes nothing either.
    EXPECT_FALSE(m_edits.ApplyFade(TimelineEdits::Fade::In, 0, 2 * Sec, {StreamExtraAudio}));
    EXPECT_EQ(Steps(), 0u);

    const size_t segments = Item(audio).segments.size();
    // The selection is given backwards, from 2 s to 0, as when it is dragged to the left. It must
    // count as the range from 0 to 2 s and add one segment.
    EXPECT_TRUE(m_edits.ApplyFade(TimelineEdits::Fade::In, 2 * Sec, 0, {StreamAudio}));
    EXPECT_EQ(Item(audio).segments.size(), segments + 1);
    EXPECT_EQ(Steps(), 1u);
}

// The selection is a mere point at 3 s. The second sound begins only at 5 s, so a segment on it
// proves that the range was stretched to 6 s, the latest end on the selected streams.
TEST_F(TimelineEditsTest, LevelOverAnEmptySelectionCoversTheSelectedAudio)
{
    const int early = Add(StreamAudio, 0, 4 * Sec);
    const int late = Add(StreamExtraAudio, 5 * Sec, 6 * Sec);
    // This sound ends latest of all, at 9 s. It guards against streams outside the selection
    // stretching the range or receiving the level.
    const int unselected = Add(StreamMainAudio, 0, 9 * Sec);
    EXPECT_EQ(m_edits.SelectedAudioEnd({StreamAudio, StreamExtraAudio}), 6 * Sec);
    ASSERT_TRUE(m_edits.ApplyLevel(0.5f, 3 * Sec, 3 * Sec, {StreamAudio, StreamExtraAudio}));
    EXPECT_EQ(Item(early).segments.size(), 1u);
    EXPECT_EQ(Item(late).segments.size(), 1u) << "the range reaches the latest selected end";
    EXPECT_TRUE(Item(unselected).segments.empty());
    EXPECT_EQ(Steps(), 1u);
    EXPECT_FALSE(m_edits.ApplyLevel(0.5f, 0, 0, {StreamSecondAudio})) << "no selected audio: nothing to cover";
    EXPECT_EQ(Steps(), 1u);
}

// Speed is passed as a percentage and stored as a factor: 150 becomes 1.5. Zero and a recording
// are each refused with a message of their own, and neither refusal leaves an undo step.
TEST_F(TimelineEditsTest, ClipSpeedRefusesZeroAndRecordings)
{
    const std::vector<int> clips = AddMainClips();
    const int recording = Add(StreamMainVideo, 30 * Sec, 40 * Sec, ItemFlagRecording);

    EXPECT_FALSE(m_edits.SetClipSpeed(clips[0], 0, HeaderState{}));
    EXPECT_EQ(LastMessage(), LoadResourceString(27601));
    EXPECT_FALSE(m_edits.SetClipSpeed(recording, 150, HeaderState{}));
    EXPECT_EQ(LastMessage(), LoadResourceString(958));
    EXPECT_EQ(Steps(), 0u);

    EXPECT_TRUE(m_edits.SetClipSpeed(clips[0], 150, HeaderState{}));
    double speed = 0.0;
    ASSERT_EQ(Model().GetItemSpeed(clips[0], &speed), S_OK);
    EXPECT_DOUBLE_EQ(speed, 1.5);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_FALSE(m_edits.SetClipSpeed(clips[0], 150, HeaderState{})) << "the same speed again is no change";
    EXPECT_EQ(Steps(), 1u);
}

// While a pair is linked, a sound that follows its clip goes only with the clip; a
// sound of no clip is deleted on its own, and any sound once the pair is unlinked.
TEST_F(TimelineEditsTest, LinkedAudioIsNotDeletedAlone)
{
    const std::vector<int> clips = AddMainClips();
    const int second = Add(StreamSecondVideo, 0, 10 * Sec);
    const int mainAudio = Add(StreamMainAudio, 0, 10 * Sec);
    const int secondAudio = Add(StreamSecondAudio, 0, 10 * Sec);
    const int looseAudio = Add(StreamMainAudio, 10 * Sec, 20 * Sec);
    // Ties each sound to its clip by id. The third sound is left without a clip, which is the only
    // thing that makes it deletable while the pair is linked.
    Item(mainAudio).lane = clips[0];
    Item(secondAudio).lane = second;
    HeaderState linked;
    linked.mainPairLinked = true;
    linked.secondPairLinked = true;
    EXPECT_FALSE(m_edits.DeleteItem(mainAudio, linked));
    EXPECT_FALSE(m_edits.DeleteItem(secondAudio, linked));
    EXPECT_TRUE(Model().HasItem(mainAudio) && Model().HasItem(secondAudio));
    EXPECT_EQ(Steps(), 0u);

    EXPECT_TRUE(m_edits.DeleteItem(looseAudio, linked));
    EXPECT_FALSE(Model().HasItem(looseAudio));
    EXPECT_EQ(Steps(), 1u);

    // The pair is now unlinked both in the model and in the header passed along. The sound still
    // names its clip, yet it can go alone and the clip stays.
    Model().SetStream1AsVideo(false);
    EXPECT_TRUE(m_edits.DeleteItem(mainAudio, HeaderState{}));
    EXPECT_FALSE(Model().HasItem(mainAudio));
    EXPECT_TRUE(Model().HasItem(clips[0]));
    EXPECT_EQ(Steps(), 2u);
}

// The clips fill 0 to 30 s. Removing the middle one pulls the third from 20 s to 10 s and leaves a
// project of 20 s.
TEST_F(TimelineEditsTest, DeletingAMainClipClosesItsGapAndTakesItsLinkedAudio)
{
    const std::vector<int> clips = AddMainClips();
    const int linkedAudio = Add(StreamMainAudio, 10 * Sec, 20 * Sec);
    Item(linkedAudio).lane = clips[1];
    Model().SetStream1AsVideo(true);
    HeaderState linked;
    linked.mainPairLinked = true;
    ASSERT_TRUE(m_edits.DeleteItem(clips[1], linked));
    EXPECT_FALSE(Model().HasItem(clips[1]));
    EXPECT_FALSE(Model().HasItem(linkedAudio));
    EXPECT_EQ(Item(clips[2]).start, 10 * Sec);
    EXPECT_EQ(Model().GetDuration(), 20 * Sec);
}

TEST_F(TimelineEditsTest, PointSelectionSplitsAndRangeIsRemoved)
{
    const std::vector<int> clips = AddMainClips();
    // Equal start and end mean a split: the first clip becomes 0 to 5 s and 5 to 10 s, giving four
    // clips while nothing is removed.
    ASSERT_TRUE(m_edits.DeleteSelectionRange(5 * Sec, 5 * Sec, {StreamMainVideo}));
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 4);
    EXPECT_EQ(Item(clips[0]).end, 5 * Sec);
    EXPECT_EQ(Steps(), 1u);

    // The range starts and ends inside clips, so both are split first and then 10 s are taken out,
    // from 30 s down to 20 s. The junction at 5 s lies before the range and is still there for the
    // next check.
    ASSERT_TRUE(m_edits.DeleteSelectionRange(15 * Sec, 25 * Sec, {StreamMainVideo}));
    EXPECT_EQ(Model().GetDuration(), 20 * Sec);
    EXPECT_EQ(Steps(), 2u) << "the splits and the removal are one step";
    // A point on a junction splits nothing.
    EXPECT_FALSE(m_edits.DeleteSelectionRange(5 * Sec, 5 * Sec, {StreamMainVideo}));
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(TimelineEditsTest, TransitionIntoEveryJunctionIsOneStep)
{
    const std::vector<int> clips = AddMainClips();
    // Only the file name of the clip before the junction is expected in the menu text, not its
    // folder.
    Item(clips[0]).path = wxT("/media/intro.mp4");
    const std::vector<JunctionChoice> choices = JunctionMenuChoices(Model());
    ASSERT_EQ(choices.size(), 3u) << "two junctions and every junction";
    EXPECT_EQ(choices[0], (JunctionChoice{1, FormatResourceString(146, 1, wxT("intro.mp4"))}));
    // Choices count from 1. With two junctions the numbers 1 and 2 mean one junction each, and 3,
    // one past the last, means all of them; 4 is therefore out of range.
    EXPECT_EQ(choices[2], (JunctionChoice{3, LoadResourceString(61251)}));

    wxString name;
    GetTransitionTypeName(&name, 3);
    ASSERT_TRUE(m_edits.ApplyTransitionToJunctions(name, 3));
    std::vector<int> transitions;
    Model().ListItemIdsOfStream(StreamTransition, &transitions);
    EXPECT_EQ(transitions.size(), 2u);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_FALSE(m_edits.ApplyTransitionToJunctions(name, 4)) << "past the all-junctions choice";
    EXPECT_FALSE(m_edits.ApplyTransitionToJunctions(wxT("no such transition"), 1));
    EXPECT_EQ(Steps(), 1u);
}

// An edit that fails or finds the wanted value already set must not leave an empty step, or the
// next undo would seem to do nothing.
TEST_F(TimelineEditsTest, FailedOrUnchangedTransitionTypeLeavesNoStep)
{
    const std::vector<int> clips = AddMainClips();
    wxString first, second;
    GetTransitionTypeName(&first, 0);
    GetTransitionTypeName(&second, 1);
    ASSERT_TRUE(m_edits.ApplyTransitionToJunctions(first, 1));
    std::vector<int> transitions;
    Model().ListItemIdsOfStream(StreamTransition, &transitions);
    ASSERT_EQ(transitions.size(), 1u);
    const size_t steps = Steps();
    EXPECT_FALSE(m_edits.SetTransitionType(transitions[0], first)) << "already that type";
    EXPECT_FALSE(m_edits.SetTransitionType(clips[0] + 100, second)) << "no such item";
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(m_edits.SetTransitionType(transitions[0], second));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(m_edits.SetTransitionDuration(transitions[0], 0.5));
    EXPECT_EQ(Item(transitions[0]).end - Item(transitions[0]).start, Sec / 2);
    EXPECT_FALSE(m_edits.SetTransitionDuration(clips[0], 0.5)) << "not a transition";
    // Two steps since the count was taken, one for the type and one for the duration; the three
    // refused calls added none.
    EXPECT_EQ(Steps(), steps + 2);
}

// Captions live in the renderer's records: this project has a renderer.
TEST(TimelineEditsRendererTest, CaptionsAreDeletedOneOrAllAfterAsking)
{
    // Setup order matters. The factory gets a pointer to these settings, so they are declared
    // first, and it must be installed before the document is created. At the end the document goes
    // first, then the factory is reset, then the settings go.
    RendererOutputSettings output;
    output.captionsEnabled = 1;
    InstallProductionRendererFactory(&output);
    struct FactoryReset {
        ~FactoryReset() { SetRendererFactory(nullptr); }
    } factoryReset;
    ScriptedPrompt prompt;
    SetUserPrompt(&prompt);
    ProjectDocument document;
    UndoableEdit undo(document, nullptr);
    TimelineEdits edits(document, undo);
    TimelineModel& model = *document.GetModel();
    // Captions are put straight into the model, so they leave no undo steps, and the history
    // counted at the end holds only the two deletions that succeeded.
    for (int index = 0; index < 3; ++index) {
        CaptionRecord caption;
        caption.time = index * Sec;
        caption.text = wxString::Format(wxT("caption %d"), index);
        model.AddCaption(caption);
    }
    ASSERT_EQ(model.GetCaptionCount(), 3);
    // Indices run from 0 to 2, so 3 names no caption.
    EXPECT_FALSE(edits.DeleteCaption(3, false));
    EXPECT_FALSE(edits.DeleteCaption(0, true)) << "the first caption has none before it to join";
    EXPECT_EQ(model.GetCaptionCount(), 3);
    // Deleting with the join flag hands the text to the caption before, separated by a space, so
    // three captions become two without losing words.
    EXPECT_TRUE(edits.DeleteCaption(2, true));
    wxString text;
    model.GetCaptionText(1, &text);
    EXPECT_EQ(text, wxT("caption 1 caption 2"));
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it. No keeps both captions and records nothing.
    prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(edits.DeleteAllCaptions());
    EXPECT_EQ(model.GetCaptionCount(), 2);
    prompt.QueueAnswer(AnswerYes);
    EXPECT_TRUE(edits.DeleteAllCaptions());
    EXPECT_EQ(model.GetCaptionCount(), 0);
    EXPECT_EQ(document.GetHistorySize(), 2u);
    SetUserPrompt(nullptr);
}

} // namespace
