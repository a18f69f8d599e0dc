#pragma once
// The audio tracks: clips of one category (1000 on the main audio track, 2000 on the
// second, 0 on the plain audio track) stay where they are put, and only a clip that
// would overlap its predecessor is pushed after it. A cut range is applied to the
// clip's audio as an edit.
#include "ui/timeline/core/tracks/ClipTrackEditor.h"

class AudioClipEditor : public ClipTrackEditor {
public:
    static constexpr int kMainCategory = 1000;
    static constexpr int kSecondCategory = 2000;

    AudioClipEditor(TrackRow& row, ClipTrackServices& services, int category);

    bool IsClip(const TrackElement& element) const override { return element.ElementIsKindOf(TypeIdCategoryClip); }
    // Null for an item of the main or second audio track with neither a level segment
    // nor sound, or whose audio cannot be opened there.
    TrackElement* AddElementForItem(const ItemHandle& item) override;
    bool RemoveElement(TrackElement* element, bool updateModel) override;
    // Whether the item carries a level segment or, without one, sound (only such
    // items show on the main and second audio tracks and own their track's media): a
    // video's sound shows under it from the moment it is placed.
    static bool HasLevelSegmentOrSound(const ItemHandle& item);

protected:
    void CutClip(TrackElement& clip, int64_t from, int64_t to, int editType, int editFlag) override;
    void AfterRangeRemoved(bool reflow) override;

private:
    bool IsCategoryTrack() const { return m_category != 0; }

    int m_category;
};
