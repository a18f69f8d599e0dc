/*
 * Moves time by splitting items at a boundary and then shifting what lies from there on. Apart
 * from OpenTimeInStep, which works inside its caller's step, the edits test their arguments before
 * entering m_undo.Run, so a refusal there opens no step; the function given to Run changes the
 * model, reflows it and returns whether anything changed. Opening and closing gaps is limited to
 * kGapStreams, which leaves out the main video, while DuplicateSelection takes its streams as
 * given.
 */
#include "app/commands/StripEdits.h"

#include <algorithm>
#include <cmath>

#include "app/media/MediaTimeline.h"
#include "app/commands/StreamSplit.h"
#include "app/commands/UndoableEdit.h"
#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"

namespace {

constexpr int kStrNoInsertIntoRecording = 957;
constexpr int kStrInsertTimeUndo = 1329;
constexpr int kStrNoGaps = 1597;
constexpr int kStrCloseGapsUndo = 1311;
constexpr int kStrDuplicateUndo = 1291;
constexpr int kStrAskMainGroupClosed = 1514;
constexpr int kStrAskSecondGroupClosed = 1513;
constexpr int kStrAppendUndo = 27709;
constexpr int kStrInsertSpaceUndo = 27763;

// Streams whose items may stand apart, so that time can open between them.
constexpr int kGapStreams[] = {StreamMainAudio, StreamAudio, StreamSecondVideo, StreamSecondAudio, StreamExtraAudio};

bool Contains(const std::vector<int>& streams, int stream)
{
    return std::find(streams.begin(), streams.end(), stream) != streams.end();
}

} // namespace

StripEdits::StripEdits(ProjectDocument& document, UndoableEdit& undo) : m_document(document), m_undo(undo) {}

TimelineModel* StripEdits::Model() const
{
    return m_document.GetModel();
}

// Needs a model; the edits test for one before they open their step.
void StripEdits::Reflow() const
{
    Model()->ReflowTimeline({.queueUpdate = false});
}

bool StripEdits::CanInsertTimeAt(int64_t position) const
{
    const TimelineModel* model = Model();
    if (!model)
        return false;
    if (model->ItemByIdHasFlag4(model->FindItemAtTime(StreamMainVideo, position))) {
        AskUser(PromptOk, kStrNoInsertIntoRecording);
        return false;
    }
    return true;
}

bool StripEdits::InsertTime(int64_t position, double seconds, const HeaderState& header)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!CanInsertTimeAt(position) || !(seconds > 0.0))
        return false;
    const int64_t length = std::llround(seconds * UnitsPerSecond);
    return m_undo.Run(kStrInsertTimeUndo, [&] {
        OpenTimeInStep(position, length, header);
        Reflow();
        return true;
    });
}

// Needs a model and does not test for one: InsertTime has done so through CanInsertTimeAt, and any
// other caller must do it first.
void StripEdits::OpenTimeInStep(int64_t position, int64_t length, const HeaderState& header) const
{
    std::vector<int> streams;
    // Linked main audio is left out because the main clips are not shifted here; moving it would
    // part the sound from its clip.
    for (int stream : kGapStreams) {
        if (stream != StreamMainAudio || !header.mainPairLinked)
            streams.push_back(stream);
    }
    OpenTime(position, length, streams);
    // Captions are not among the streams above, so they need a shift of their own.
    Model()->ShiftCaptions(position, length);
}

void StripEdits::OpenTime(int64_t position, int64_t length, const std::vector<int>& streams) const
{
    for (int stream : streams) {
        // The split comes first so that an item lying across position gives a tail that starts
        // exactly there and moves. With position 20 and length 5, an item at 10 to 30 becomes 10
        // to 20 and 25 to 35.
        SplitStreamAt(*Model(), stream, position);
        Model()->ShiftStream(stream, position, length, 0);
    }
}

bool StripEdits::InsertSpace(int64_t start, int64_t end, const std::vector<int>& streams)
{
    // The two ends may come in either order.
    const int64_t first = std::min(start, end), last = std::max(start, end);
    std::vector<int> open;
    // Drops the streams that may not hold gaps; a selection of the main video alone leaves open
    // empty and is refused below.
    for (int stream : kGapStreams) {
        if (Contains(streams, stream))
            open.push_back(stream);
    }
    if (!Model() || first == last || open.empty())
        return false;
    return m_undo.Run(kStrInsertSpaceUndo, [&] {
        // Unlike OpenTimeInStep, this leaves the captions at their times.
        OpenTime(first, last - first, open);
        Reflow();
        return true;
    });
}

bool StripEdits::CloseGaps(const std::vector<int>& streams)
{
    TimelineModel* model = Model();
    if (!model)
        return false;
    std::vector<int64_t> junctions;
    // The end of each main clip but the last is a junction, so fewer than two clips give none and
    // no step is opened.
    for (int index = 0; index + 1 < model->GetItemCount(StreamMainVideo); ++index) {
        int64_t start = 0, end = 0;
        model->GetNthItemTimes(StreamMainVideo, index, &start, &end);
        junctions.push_back(end);
    }
    bool closed = false;
    if (!junctions.empty()) {
        closed = m_undo.Run(kStrCloseGapsUndo, [&] {
            bool changed = false;
            for (int stream : kGapStreams) {
                if (!Contains(streams, stream))
                    continue;
                // From the last junction back, so that earlier gaps stay where they were.
                for (auto junction = junctions.rbegin(); junction != junctions.rend(); ++junction) {
                    // A stream with something at the junction has no gap there to close.
                    if (model->IsRangeOccupied(*junction, *junction, stream, true))
                        continue;
                    // A gap between two items; the time before a stream's first item stays.
                    int64_t gapStart = -1, gapEnd = -1;
                    // Finds the latest end at or before the junction and the earliest start after
                    // it. For items at 0 to 10 and 25 to 40 and a junction at 18, that is 10 and
                    // 25, and everything from 25 on moves by -15. A side without items keeps -1,
                    // which the test below refuses.
                    for (int index = 0; index < model->GetItemCount(stream); ++index) {
                        int64_t start = 0, end = 0;
                        model->GetNthItemTimes(stream, index, &start, &end);
                        if (end <= *junction)
                            gapStart = std::max(gapStart, end);
                        else if (gapEnd < 0 || start < gapEnd)
                            gapEnd = start;
                    }
                    if (gapStart >= 0 && gapEnd > gapStart &&
                        model->ShiftStream(stream, gapEnd, gapStart - gapEnd, 0))
                        changed = true;
                }
            }
            if (changed)
                Reflow();
            return changed;
        });
    }
    // Reached both when there were no junctions and when no listed stream had a gap at one.
    if (!closed)
        AskUser(PromptOk, kStrNoGaps);
    return closed;
}

bool StripEdits::DuplicateSelection(int64_t start, int64_t end, const std::vector<int>& streams, int64_t* copyStart,
                                    int64_t* copyEnd)
{
    TimelineModel* model = Model();
    const int64_t first = std::min(start, end), last = std::max(start, end);
    if (!model || first == last || streams.empty())
        return false;
    const int64_t length = last - first;
    const bool duplicated = m_undo.Run(kStrDuplicateUndo, [&] {
        bool copied = false;
        for (int stream : streams) {
            // After both cuts no item lies across an edge of the range, so the test below can take
            // whole items.
            SplitStreamAt(*model, stream, first);
            SplitStreamAt(*model, stream, last);
            // Holds the items by value, with the times they had before the shift and the additions
            // below change the stream.
            std::vector<TimelineItem> copies;
            std::vector<int> ids;
            model->ListItemIdsOfStream(stream, &ids);
            for (int id : ids) {
                TimelineItem* item = nullptr;
                if (model->FindItem(id, &item) && item->start >= first && item->end <= last)
                    copies.push_back(*item);
            }
            // A stream with nothing in the range is not shifted, so its later items stay where
            // they are.
            if (copies.empty())
                continue;
            // Makes room before the copies go in. For a selection of 10 to 30, what lies from 30
            // on moves to 50 and on, and the copies take 30 to 50.
            model->ShiftStream(stream, last, length, 0);
            for (TimelineItem& copy : copies) {
                copy.start += length;
                copy.end += length;
                model->AddItemCopy(copy);
            }
            copied = true;
        }
        if (copied)
            Reflow();
        return copied;
    });
    // When nothing was copied, the caller's two values are left untouched.
    if (duplicated) {
        *copyStart = last;
        *copyEnd = last + length;
    }
    return duplicated;
}

int64_t StripEdits::AppendRecording(const wxString& path, bool hasSecond, const HeaderState& header)
{
    TimelineModel* model = Model();
    if (!model)
        return -1;
    // Read before anything is placed, as it is both the insertion time and the result.
    const int64_t end = model->GetStreamLength(StreamMainVideo);
    // The questions come before the undo step, so any answer but yes leaves the project as it was.
    if (!header.IsOpen(0) && AskUser(PromptYesNo, kStrAskMainGroupClosed) != AnswerYes)
        return -1;
    // The second part follows the second video only where that ends with the main clips.
    const bool hasSecondVideo = model->GetItemCount(StreamSecondVideo) > 0;
    const bool aligned = hasSecondVideo && model->GetStreamEnd(StreamSecondVideo) == end;
    if (!header.IsOpen(2) && hasSecond && AskUser(PromptYesNo, kStrAskSecondGroupClosed) != AnswerYes)
        return -1;
    // With no second video on the timeline there is nothing to line up with, and the append goes
    // ahead.
    if (hasSecondVideo && hasSecond && !aligned)
        return -1;
    int64_t placedAt = -1;
    m_undo.Run(kStrAppendUndo, [&] {
        bool sound = false;
        if (PlaceVideoWithSound(*model, path, StreamMainVideo, StreamMainAudio, &sound, end) < 0)
            return false;
        // Set only once the media is placed, so a failed placement still returns -1.
        placedAt = end;
        Reflow();
        return true;
    });
    return placedAt;
}
