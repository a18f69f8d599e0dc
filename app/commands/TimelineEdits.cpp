/*
 * Changes clips, sound levels, transitions, markers and captions in the document's model. An edit
 * checks its arguments, and may ask or tell the user, before it enters m_undo.Run, so a refusal
 * there opens no step; the function given to Run then changes the model and returns whether the
 * edit counts. Edits of clips, levels and transition lengths reflow the timeline inside that step,
 * while marker, caption and transition-type edits do not. HeaderState says which sound is linked
 * to its video, and so what has to follow a clip or may not be deleted alone.
 */
#include "app/commands/TimelineEdits.h"

#include <algorithm>
#include <cmath>

#include "app/commands/StreamSplit.h"
#include "app/commands/UndoableEdit.h"
#include "document/project/ProjectDocument.h"
#include "model/items/ItemFlags.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "resources/AskUser.h"

namespace {

constexpr int kStrNoSpeedForRecording = 958;
constexpr int kStrFadeInEmpty = 315;
constexpr int kStrFadeOutEmpty = 316;
constexpr int kStrSilenceEmpty = 318;
constexpr int kStrLengthUndo = 1284;
constexpr int kStrLevelUndo = 1285;
constexpr int kStrDeleteRangeUndo = 1337;
constexpr int kStrDeleteTransitionUndo = 1300;
constexpr int kStrTransitionTypeUndo = 1339;
constexpr int kStrDeleteMarkerUndo = 1297;
constexpr int kStrDeleteCaptionUndo = 1295;
constexpr int kStrMergeCaptionUndo = 1294;
constexpr int kStrDeleteAllCaptionsUndo = 1292;
constexpr int kStrAskDeleteAllCaptions = 1075;
constexpr int kStrAllJunctionsUndo = 61251;
constexpr int kStrTransitionDurationUndo = 1309;
constexpr int kStrSpeedUndo = 27600;
constexpr int kStrZeroSpeed = 27601;
constexpr int kStrDeleteItemUndo = 27602;
constexpr int kStrTransitionUndo = 27603;

constexpr int64_t kTransitionLength = UnitsPerSecond;

// streams with the sound stream of each linked pair whose video is among them: a
// clip's linked sound is cut with it.
std::vector<int> WithLinkedSound(const TimelineModel& model, std::vector<int> streams)
{
    // Captures by reference, so it also sees the streams pushed below; the list itself is the
    // function's own copy.
    const auto listed = [&](int stream) { return std::find(streams.begin(), streams.end(), stream) != streams.end(); };
    const struct {
        int video, sound;
        bool linked;
    } pairs[] = {{StreamMainVideo, StreamMainAudio, model.IsStream1Linked()},
                 {StreamSecondVideo, StreamSecondAudio, model.IsStream7Linked()}};
    // Sound that is already listed is not added again: DeleteSelectionRange shifts once per entry,
    // and a second shift would pull the later items back twice.
    for (const auto& pair : pairs)
        if (pair.linked && listed(pair.video) && !listed(pair.sound))
            streams.push_back(pair.sound);
    return streams;
}

} // namespace

TimelineEdits::TimelineEdits(ProjectDocument& document, UndoableEdit& undo) : m_document(document), m_undo(undo) {}

TimelineModel* TimelineEdits::Model() const
{
    return m_document.GetModel();
}

// Needs a model; the edits test for one before they open a step.
void TimelineEdits::Reflow() const
{
    Model()->ReflowTimeline({.queueUpdate = false});
}

// FollowingLinkedStreams picks the streams from the header's state; each is shifted by the same
// delta, which is negative when time closes up.
void TimelineEdits::ShiftLinked(const HeaderState& header, int64_t from, int64_t delta) const
{
    for (int stream : FollowingLinkedStreams(header))
        Model()->ShiftStream(stream, from, delta, 0);
}

// The clips moved to make or close room are those of StreamMainVideo, so id has to name a main
// clip.
bool TimelineEdits::ChangeItemLength(int id, double seconds, const HeaderState& header)
{
    TimelineModel* model = Model();
    TimelineItem* item = nullptr;
    if (!model || !model->FindItem(id, &item) || !(seconds > 0.0))
        return false;
    const int64_t length = std::llround(seconds * UnitsPerSecond);
    return m_undo.Run(kStrLengthUndo, [&] {
        // Kept because item->end changes below, while the later clips and linked streams still
        // have to be shifted from the old end.
        const int64_t oldEnd = item->end;
        const int64_t delta = length - (item->end - item->start);
        if (delta == 0)
            return false;
        const bool recording = item->HasFlag(ItemFlagRecording);
        // Growing moves the later clips away before the end is extended, and shrinking draws the
        // end in before they close up, so the clip never overlaps its neighbour. A clip at 10 to
        // 30 given length 35 first moves what lies from 30 on by 15, then ends at 45; given length
        // 15 it first ends at 25, then the rest moves by -5.
        if (delta > 0)
            model->ShiftStream(StreamMainVideo, oldEnd, delta, 0);
        item->end = item->start + length;
        if (delta < 0)
            model->ShiftStream(StreamMainVideo, oldEnd, delta, 0);
        // Only a recording's change of length moves the streams that follow it.
        if (recording)
            ShiftLinked(header, oldEnd, delta);
        // Every clip's linked sound keeps its clip's times, this clip's new length too.
        if (header.mainPairLinked)
            model->SyncLinkedSound(StreamMainAudio);
        if (header.secondPairLinked)
            model->SyncLinkedSound(StreamSecondAudio);
        Reflow();
        return true;
    });
}

// Tells the user about a recording itself, so a caller that gets false has no message to add.
bool TimelineEdits::CanChangeSpeed(int id) const
{
    TimelineModel* model = Model();
    if (!model || !model->HasItem(id))
        return false;
    if (model->ItemByIdHasFlag4(id)) {
        AskUser(PromptOk, kStrNoSpeedForRecording);
        return false;
    }
    return true;
}

bool TimelineEdits::SetClipSpeed(int id, unsigned percent, const HeaderState& header)
{
    if (!CanChangeSpeed(id))
        return false;
    // The percentage is unsigned, so zero is the one value that gives no usable speed factor.
    if (percent == 0) {
        AskUser(PromptOk | PromptIconWarning, kStrZeroSpeed);
        return false;
    }
    const std::vector<int> streams = FollowingLinkedStreams(header);
    return m_undo.Run(kStrSpeedUndo, [&] {
        // Dividing by 100.0 keeps the fraction: 150 gives 1.5, where a whole-number division would
        // give 1.
        if (Failed(Model()->ChangeClipSpeed(id, percent / 100.0, &streams)))
            return false;
        Reflow();
        return true;
    });
}

// Takes start and end as they come; ApplyLevel and ApplyFade put them in order first.
bool TimelineEdits::SetLevelRamp(int64_t start, int64_t end, float from, float to, const std::vector<int>& streams)
{
    TimelineModel* model = Model();
    if (!model)
        return false;
    // The mask bits of the streams' audio items to refresh.
    const struct {
        int stream;
        int bit;
    } audioStreams[] = {{StreamMainAudio, 1}, {StreamAudio, 2}, {StreamExtraAudio, 8}, {StreamSecondAudio, 4}};
    return m_undo.Run(kStrLevelUndo, [&] {
        int mask = 0;
        // Streams missing from the table are passed over. Main audio and second audio together
        // give the mask 1 | 4 = 5.
        for (int stream : streams) {
            for (const auto& audio : audioStreams) {
                if (audio.stream == stream) {
                    model->AddLevelRamp(stream, start, end, from, to, 0);
                    mask |= audio.bit;
                }
            }
        }
        Reflow();
        model->RefreshAudioItems(mask, start, end);
        // A zero mask means that none of the streams took a ramp, so the step counts as no change.
        return mask != 0;
    });
}

// Gives 0 when none of the streams is an audio stream, which ApplyLevel then refuses as an empty
// range.
int64_t TimelineEdits::SelectedAudioEnd(const std::vector<int>& streams) const
{
    int64_t end = 0;
    for (int stream : streams) {
        if (IsAudioStream(stream))
            end = std::max(end, Model()->GetStreamEnd(stream));
    }
    return end;
}

bool TimelineEdits::ApplyLevel(float level, int64_t start, int64_t end, const std::vector<int>& streams)
{
    if (!Model())
        return false;
    // An empty selection stands for all the sound: with selected audio streams ending at 500 and
    // 800, the level is set from 0 to 800.
    if (start == end) {
        start = 0;
        end = SelectedAudioEnd(streams);
    }
    // The same level at both ends makes the ramp flat.
    return end != start && SetLevelRamp(std::min(start, end), std::max(start, end), level, level, streams);
}

bool TimelineEdits::ApplyFade(Fade fade, int64_t start, int64_t end, const std::vector<int>& streams)
{
    // Unlike ApplyLevel, a fade does not widen an empty selection to the whole sound; the user is
    // told instead.
    if (start == end) {
        const int message = fade == Fade::In ? kStrFadeInEmpty : fade == Fade::Out ? kStrFadeOutEmpty : kStrSilenceEmpty;
        AskUser(PromptOk, message);
        return false;
    }
    // Fading in runs from 0 to 1 and fading out from 1 to 0; the remaining kind is 0 at both ends,
    // which is silence.
    const float from = fade == Fade::Out ? 1.0f : 0.0f;
    const float to = fade == Fade::In ? 1.0f : 0.0f;
    return SetLevelRamp(std::min(start, end), std::max(start, end), from, to, streams);
}

bool TimelineEdits::DeleteItem(int id, const HeaderState& header)
{
    return DeleteItems({id}, header);
}

bool TimelineEdits::DeleteItems(const std::vector<int>& ids, const HeaderState& header)
{
    TimelineModel* model = Model();
    if (!model)
        return false;
    std::vector<int> deletable;
    // Unknown ids, linked sound and items on no media stream are dropped here, and the rest are
    // still deleted. When nothing is left, no step is opened.
    for (const int id : ids) {
        TimelineItem* item = nullptr;
        if (!model->FindItem(id, &item))
            continue;
        const int stream = item->stream;
        // A sound that follows its clip goes only with its clip; a sound of no clip goes alone.
        const bool linkedAudio = ((stream == StreamMainAudio && header.mainPairLinked) ||
                                  (stream == StreamSecondAudio && header.secondPairLinked)) &&
                                 model->LinkedClipOf(id) >= 0;
        if (IsMediaStream(stream) && !linkedAudio)
            deletable.push_back(id);
    }
    if (deletable.empty())
        return false;
    return m_undo.Run(kStrDeleteItemUndo, [&] {
        bool removed = false;
        for (const int id : deletable) {
            // A video clip goes with its transitions and the audio linked to it; a main
            // clip closes its gap.
            TimelineItem* item = nullptr;
            if (!model->FindItem(id, &item))
                continue; // went with a clip before it
            if (item->stream == StreamMainVideo || item->stream == StreamSecondVideo)
                model->RemoveItemWithTransitions(id, 0, nullptr, 1);
            else
                model->RemoveItemById(id);
            // Asks the model whether the item is gone instead of reading the call's result; one
            // removal is enough for the whole step to count.
            removed = !model->HasItem(id) || removed;
        }
        if (removed)
            Reflow();
        return removed;
    });
}

bool TimelineEdits::DeleteSelectionRange(int64_t start, int64_t end, const std::vector<int>& streams)
{
    TimelineModel* model = Model();
    if (!model || streams.empty())
        return false;
    const int64_t first = std::min(start, end), last = std::max(start, end);
    const std::vector<int> edited = WithLinkedSound(*model, streams);
    return m_undo.Run(kStrDeleteRangeUndo, [&] {
        // Every stream is split before any part moves: a clip's sound is split while
        // its clip's parts still lie where they were cut, so each part keeps its own.
        for (int stream : edited) {
            SplitStreamAt(*model, stream, first);
            SplitStreamAt(*model, stream, last);
        }
        for (int stream : edited) {
            // An empty range has only been cut at its time by the splits above; nothing is removed
            // or moved.
            if (first == last)
                break;
            std::vector<int> ids;
            // Listed after the splits, so that the pieces they made are among the ids.
            model->ListItemIdsOfStream(stream, &ids);
            for (int id : ids) {
                TimelineItem* item = nullptr;
                if (model->FindItem(id, &item) && item->start >= first && item->end <= last)
                    model->RemoveItemById(id);
            }
            // Closes the hole on every edited stream, even one that held nothing in the range, so
            // that they stay in step. For a range of 20 to 50 the shift is -30, and an item that
            // began at 50 begins at 20.
            model->ShiftStream(stream, last, first - last, 0);
        }
        Reflow();
        return true;
    });
}

// Each main clip but the last adds its end, in timeline order, so entry k - 1 is the junction that
// choice k means in ApplyTransitionToJunctions.
std::vector<int64_t> TimelineEdits::Junctions() const
{
    std::vector<int64_t> junctions;
    const TimelineModel* model = Model();
    if (!model)
        return junctions;
    const int count = model->GetItemCount(StreamMainVideo);
    for (int index = 0; index + 1 < count; ++index) {
        int64_t start = 0, end = 0;
        model->GetNthItemTimes(StreamMainVideo, index, &start, &end);
        junctions.push_back(end);
    }
    return junctions;
}

bool TimelineEdits::ApplyTransitionToJunctions(const wxString& transition, int choice)
{
    TimelineModel* model = Model();
    const int type = FindTransitionType(transition);
    if (!model || type < 0)
        return false;
    const int count = model->GetItemCount(StreamMainVideo);
    // Choices 1 to count - 1 name one junction and count names all of them. With 4 clips, 1 to 3
    // are single junctions and 4 is every one.
    if (count <= 1 || choice <= 0 || choice > count)
        return false;
    // The clip after each junction takes the transition at its start.
    std::vector<int> clips;
    if (choice == count) {
        for (int index = 1; index < count; ++index)
            clips.push_back(model->GetNthItemIdOfStream(StreamMainVideo, index));
    } else {
        // The choice counts junctions from 1 and clips are indexed from 0, so it is already the
        // index of the clip after the junction: choice 2 takes the third clip.
        clips.push_back(model->GetNthItemIdOfStream(StreamMainVideo, choice));
    }
    const int nameId = choice == count ? kStrAllJunctionsUndo : kStrTransitionUndo;
    return m_undo.Run(nameId, [&] {
        bool placed = false;
        // The |= runs every insertion whatever the earlier results were; one success makes the
        // step count.
        for (int clip : clips)
            placed |= Succeeded(model->InsertTransitionAt(nullptr, clip, type, kTransitionLength, nullptr, 0));
        Reflow();
        return placed;
    });
}

bool TimelineEdits::DeleteTransition(int id)
{
    TimelineModel* model = Model();
    // RemoveItemById would take any item, so an id that is not a transition's is turned away here.
    if (!model || !model->IsItemOfStream(StreamTransition, id))
        return false;
    return m_undo.Run(kStrDeleteTransitionUndo, [&] {
        const bool removed = Succeeded(model->RemoveItemById(id));
        Reflow();
        return removed;
    });
}

bool TimelineEdits::SetTransitionDuration(int id, double seconds)
{
    TimelineModel* model = Model();
    TimelineItem* item = nullptr;
    if (!model || !model->IsItemOfStream(StreamTransition, id) || !model->FindItem(id, &item) || !(seconds > 0.0))
        return false;
    return m_undo.Run(kStrTransitionDurationUndo, [&] {
        // Only the end moves; the start stays. A duration of 1.5 ends it one and a half times
        // UnitsPerSecond after its start.
        item->end = item->start + std::llround(seconds * UnitsPerSecond);
        Reflow();
        return true;
    });
}

bool TimelineEdits::SetTransitionType(int id, const wxString& name)
{
    TimelineModel* model = Model();
    if (!model)
        return false;
    // Compared with S_OK and not through Succeeded, so another success code, such as S_FALSE,
    // would count as no change.
    return m_undo.Run(kStrTransitionTypeUndo, [&] { return model->SetTransitionType(id, name) == S_OK; });
}

bool TimelineEdits::DeleteMarker(int index)
{
    TimelineModel* model = Model();
    // Tested before the step, so an index out of range leaves no trace in the undo history.
    if (!model || index < 0 || index >= model->GetMarkerCount())
        return false;
    return m_undo.Run(
        kStrDeleteMarkerUndo, [&] { return Succeeded(model->RemoveMarkerAt(index)); }, true);
}

bool TimelineEdits::DeleteCaption(int index, bool merge)
{
    TimelineModel* model = Model();
    // The first caption has none before it to take its text: joining it would lose it.
    if (!model || index < (merge ? 1 : 0) || index >= model->GetCaptionCount())
        return false;
    return m_undo.Run(
        merge ? kStrMergeCaptionUndo : kStrDeleteCaptionUndo,
        [&] {
            // The call's result is not read; the index was checked above, so the step counts as a
            // change.
            model->DeleteCaption(index, merge ? 1 : 0);
            return true;
        },
        true);
}

bool TimelineEdits::DeleteAllCaptions()
{
    TimelineModel* model = Model();
    // The model is tested first, so nothing is asked without one. The second button is the
    // default, and any answer but yes keeps the captions.
    if (!model || AskUser(PromptYesNo | PromptDefaultSecondButton, kStrAskDeleteAllCaptions) != AnswerYes)
        return false;
    return m_undo.Run(
        kStrDeleteAllCaptionsUndo,
        [&] {
            model->ClearCaptions();
            return true;
        },
        true);
}
