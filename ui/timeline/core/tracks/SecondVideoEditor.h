#pragma once
// The second video track: clips stay where they are put and only a clip that would
// overlap its predecessor is pushed after it.
#include "ui/timeline/core/tracks/ClipTrackEditor.h"

class SecondVideoEditor : public ClipTrackEditor {
public:
    using ClipTrackEditor::ClipTrackEditor;

    bool IsClip(const TrackElement& element) const override { return element.ElementIsKindOf(TypeIdNamedClip); }
    TrackElement* AddElementForItem(const ItemHandle& item) override;

protected:
    void CutClip(TrackElement& clip, int64_t from, int64_t to, int editType, int editFlag) override;
    bool RequestsThumbnails() const override { return true; }
    void AfterDrag(const DragOutcome& outcome) override;
};
