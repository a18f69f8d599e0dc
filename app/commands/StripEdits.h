#pragma once
// Edits that move time on the timeline: time inserted at a position, gaps closed at
// the junctions of the main clips, a selection duplicated after itself and a
// recording appended to the main clips. Each is one undo step, kept only when the
// project changed; refusals tell the user why.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "app/commands/LinkedStreams.h"

class ProjectDocument;
class TimelineModel;
class UndoableEdit;

class StripEdits {
public:
    StripEdits(ProjectDocument& document, UndoableEdit& undo);

    // False, after telling the user, when a numbered recording's clip lies at the
    // position: its source times are used as they are.
    bool CanInsertTimeAt(int64_t position) const;
    // Opens seconds of time at position on every track that may hold gaps (the main
    // clips stay together, and so does their audio while linked); captions move too.
    bool InsertTime(int64_t position, double seconds, const HeaderState& header);
    // The same opening of time, inside the undo step the caller holds open (the time
    // a recording ran on while the project was paused); nothing is reflowed.
    void OpenTimeInStep(int64_t position, int64_t length, const HeaderState& header) const;
    // Opens the selection's length of empty time at its start on the streams,
    // moving what follows (a main-video selection makes no gap: the main clips stay
    // together).
    bool InsertSpace(int64_t start, int64_t end, const std::vector<int>& streams);
    // On the streams, closes the gap that each junction of the main clips falls in;
    // tells the user when there was none to close.
    bool CloseGaps(const std::vector<int>& streams);
    // Places a copy of what the streams hold in [start, end] right after end, moving
    // what follows; the copy's range, or nothing.
    bool DuplicateSelection(int64_t start, int64_t end, const std::vector<int>& streams, int64_t* copyStart,
                            int64_t* copyEnd);
    // Appends the media file at the end of the main clips, with its sound; the time
    // it was placed at, or -1 (after asking, when the tracks it goes to are closed, or
    // silently when hasSecond is set and the second video does not end with the main
    // clips).
    int64_t AppendRecording(const wxString& path, bool hasSecond, const HeaderState& header);

private:
    TimelineModel* Model() const;
    void Reflow() const;
    // Splits the streams' items at position and moves everything from there on by length.
    void OpenTime(int64_t position, int64_t length, const std::vector<int>& streams) const;

    ProjectDocument& m_document;
    UndoableEdit& m_undo;
};
