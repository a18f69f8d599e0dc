#pragma once
// The main video track as a sequence: its clips lie end to end from time 0, with
// transitions between two clips, and the sequence is laid out again after every
// change. While a clip is dragged the sequence keeps a gap where it will drop.
#include "ui/timeline/core/tracks/ClipTrackEditor.h"

class MainVideoEditor : public ClipTrackEditor {
public:
    using ClipTrackEditor::ClipTrackEditor;

    bool IsClip(const TrackElement& element) const override { return element.ElementIsKindOf(TypeIdItemClip); }
    TrackElement* AddElementForItem(const ItemHandle& item) override;
    TrackElement* AddTransitionElement(const ItemHandle& item);
    TrackElement* FindTransitionElement(int itemId) const;

    // Lays the clips and transitions out end to end from 0.
    void Repack();
    // The same with moved placed before the first element that does not start before it.
    void RepackWithInsert(TrackElement* moved);
    // Removes the transitions that do not stand between two clips: one at the start,
    // after another transition or last; with removeStrays also one whose start left the
    // end of the clip before it. viaRemove takes their items out of the model too.
    void CleanUpTransitions(bool viaRemove, bool removeStrays);
    // A drag step or a drop of element at time.
    void SlideElement(TrackElement* element, int64_t time, bool keep, int64_t pointerTime);

    HResult SplitAt(int64_t t, int flags, int* newItemId, int createdValue = 0,
                    std::optional<int> newPartLink = std::nullopt) override;
    // A clip the range leaves less than one frame of goes whole.
    bool RemoveTimeRange(int64_t start, int64_t end, bool reflow, bool shift, int editType, int editFlag) override;
    bool RemoveElement(TrackElement* element, bool updateModel) override;

protected:
    void CutClip(TrackElement& clip, int64_t from, int64_t to, int editType, int editFlag) override;
    bool RequestsThumbnails() const override { return true; }
    void AfterDrag(const DragOutcome& outcome) override;
    bool FollowsModelTimes(const TrackElement& element) const override;
    bool KeepsDurationOnRefresh() const override { return true; }

private:
    static bool IsTransition(const TrackElement& element) { return element.ElementIsKindOf(TypeIdTransition); }
    // Removes the clip and, between two transitions, the transition before it.
    void RemoveClipInRange(TrackElement* clip);
    void ReportContentEnd(int64_t savedEnd);
};
