#pragma once
// The editing operations behind the item menus and the frame's timeline commands,
// on the project's timeline model. Each runs as one undo step that is kept only when
// it changed the project; refusals tell the user why through the UserPrompt.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "app/commands/LinkedStreams.h"

class ProjectDocument;
class TimelineModel;
class UndoableEdit;

class TimelineEdits {
public:
    enum class Fade { In, Out, Silence };

    TimelineEdits(ProjectDocument& document, UndoableEdit& undo);

    // Gives the clip seconds of length; later main clips move with its end, and for
    // a numbered recording the linked streams whose header groups are open move too.
    bool ChangeItemLength(int id, double seconds, const HeaderState& header);
    // False, after telling the user, for a numbered recording: its source times are
    // used as they are.
    bool CanChangeSpeed(int id) const;
    // percent of normal speed; 0 % is refused with a message. The clip and its sound
    // take the length that plays their media at that speed; later main clips move
    // with its end, and so do the linked streams whose header groups are open.
    bool SetClipSpeed(int id, unsigned percent, const HeaderState& header);
    // A level ramp from one level to another (1.0 = full) over [start, end] on the
    // selected audio streams.
    bool SetLevelRamp(int64_t start, int64_t end, float from, float to, const std::vector<int>& streams);
    // One level over [start, end], or over 0 to the end of the selected audio when
    // the range is empty.
    bool ApplyLevel(float level, int64_t start, int64_t end, const std::vector<int>& streams);
    // The latest end among the selected audio streams, 0 without any.
    int64_t SelectedAudioEnd(const std::vector<int>& streams) const;
    // A fade or silence over the selection; an empty selection is refused with a message.
    bool ApplyFade(Fade fade, int64_t start, int64_t end, const std::vector<int>& streams);
    // Removes the item; the audio of a linked pair follows its video and is not
    // removed alone.
    bool DeleteItem(int id, const HeaderState& header);
    // Removes the items as DeleteItem does, all in one undo step; false when none went.
    bool DeleteItems(const std::vector<int>& ids, const HeaderState& header);
    // Removes [start, end] from the selected streams, closing the gap; a single
    // point splits the items there instead.
    bool DeleteSelectionRange(int64_t start, int64_t end, const std::vector<int>& streams);
    // Lays transition into the junction choice (1 to n - 1) of the n main clips, or
    // into every junction when choice is n: one undo step either way.
    bool ApplyTransitionToJunctions(const wxString& transition, int choice);
    bool DeleteTransition(int id);
    bool SetTransitionDuration(int id, double seconds);

    // A failed change leaves no step.
    bool SetTransitionType(int id, const wxString& name);
    bool DeleteMarker(int index);
    // merge appends the caption's text to the previous one first.
    bool DeleteCaption(int index, bool merge);
    // After asking; No changes nothing.
    bool DeleteAllCaptions();

    // Boundaries between consecutive main clips, in time order.
    std::vector<int64_t> Junctions() const;

private:
    TimelineModel* Model() const;
    void Reflow() const;
    void ShiftLinked(const HeaderState& header, int64_t from, int64_t delta) const;

    ProjectDocument& m_document;
    UndoableEdit& m_undo;
};
