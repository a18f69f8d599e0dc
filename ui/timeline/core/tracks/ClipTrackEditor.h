#pragma once
// The editing every clip track shares (the main and second video tracks and the
// audio tracks): re-reading the clips' times from the model, splitting a clip at a
// time, cutting a time range out of the track, and keeping clips from overlapping.
// It works on the elements of one TrackRow; the kinds of track differ in which
// elements are their clips, how a clip is made for an item and how a range is cut.
#include "model/timeline/ItemHandle.h"
#include "platform/base/HResult.h"
#include "platform/media/probe/MediaKind.h"
#include "ui/timeline/core/tracks/ClipTrackServices.h"
#include "ui/timeline/core/elements/ItemElement.h"
#include "ui/timeline/core/tracks/TrackRow.h"

#include <cstdint>
#include <optional>

class ClipTrackEditor {
public:
    // SplitAt flags.
    enum SplitFlags : int { SplitTestOnly = 1, SplitSilent = 2, SplitNoReflow = 4 };
    // SplitAt's answer when no clip contains the time.
    static constexpr HResult kNoClipAtTime = 1;

    ClipTrackEditor(TrackRow& row, ClipTrackServices& services);
    virtual ~ClipTrackEditor() = default;
    ClipTrackEditor(const ClipTrackEditor&) = delete;
    ClipTrackEditor& operator=(const ClipTrackEditor&) = delete;

    TrackRow& GetRow() const { return m_row; }
    virtual bool IsClip(const TrackElement& element) const = 0;
    // Makes and adds the element that shows item; null when the item gets none.
    virtual TrackElement* AddElementForItem(const ItemHandle& item) = 0;
    // The first clip whose item has that id, or null.
    TrackElement* FindClipElement(int itemId) const;

    // Reads every clip's times from the model again; the content end.
    virtual int64_t RefreshTimes();
    // Splits the clip that contains t. 0 after a split, or in test mode when a split is
    // possible; kNoClipAtTime when no clip contains t; E_FAIL when the split is refused
    // (the user is told why unless silent or testing). createdValue goes to the
    // listener's OnElementCreated with the new element. newPartLink, when given, becomes
    // the item the new part's clip follows (an audio part the new part of its video).
    virtual HResult SplitAt(int64_t t, int flags, int* newItemId, int createdValue = 0,
                            std::optional<int> newPartLink = std::nullopt);
    // Opens length of time at time in the track's stream, moving the later items, and
    // reads the clips' times again. Moved with the video (keepWithVideo) the items keep
    // their places relative to it; moved alone, gaps after time take the stretch up.
    // False when the model refuses (a locked stream).
    bool InsertTimeSpan(int64_t time, int64_t length, bool keepWithVideo);
    // Cuts [start, end) out of the track's clips; with shift the later clips close the
    // gap. editType and editFlag say how an audio clip's cut is made (ApplyEdit); the
    // video tracks pass editFlag to the cut and ignore shift and editType.
    virtual bool RemoveTimeRange(int64_t start, int64_t end, bool reflow, bool shift, int editType, int editFlag);
    // Removes a clip the user deleted and brings the model up to date.
    virtual bool RemoveElement(TrackElement* element, bool updateModel);
    // Ends the row's drag and writes what it changed through to the model.
    void EndDrag();

protected:
    struct DragOutcome {
        TrackElement* element = nullptr;
        bool moved = false;   // the start differs from the one at the press
        bool resized = false; // so does the length
        DragEdge edge = DragEdge::None;
        HitKind kind = HitKind::None;
    };
    // After the row's own end of a drag: closes the edit and reflows when the clip
    // moved or changed length.
    virtual void AfterDrag(const DragOutcome& outcome);
    // Whether RefreshTimes reads element's times (the clips, by default).
    virtual bool FollowsModelTimes(const TrackElement& element) const { return IsClip(element); }
    // Whether RefreshTimes takes only the start and keeps each element's length.
    virtual bool KeepsDurationOnRefresh() const { return false; }
    // After a range removal: reflows when asked.
    virtual void AfterRangeRemoved(bool reflow);
    // Cuts [from, to) (relative to the clip) out of a clip that keeps a remainder.
    virtual void CutClip(TrackElement& clip, int64_t from, int64_t to, int editType, int editFlag) = 0;
    // Whether a new split part shows its pictures.
    virtual bool RequestsThumbnails() const { return false; }
    // Adds a video clip over its item's range; a clip of a picture may be stretched
    // freely. The trim-edge rule follows once the clip is placed.
    TrackElement* AddVideoClip(std::unique_ptr<ItemElement> clip, const ItemHandle& item, int* mediaKind);
    // Moves each clip that starts before the previous one's end to start there.
    void SeparateOverlappingClips();
    // Splits clip's item at t and makes the element of the new part (both branches
    // of SplitAt that do split).
    HResult SplitClip(TrackElement& clip, int64_t t, int flags, int* newItemId, int createdValue,
                      std::optional<int> newPartLink);
    // Shows string id unless the flags silence it; testing never shows anything.
    static void Tell(int stringId, int flags, bool evenWhenSilent = false);
    // Media kinds whose clips may be stretched freely.
    static bool IsPictureKind(int mediaKind);
    bool Reflow(bool refreshFormat) const;
    // The trim-edge rule of the video tracks: clips of items that keep their media
    // as they are, and still pictures and registered pictures, keep their edges.
    void ApplyTrimEdgeRule(TrackElement& element, const ItemHandle& item, int mediaKind) const;
    ClipTrackServices& Services() const { return m_services; }

private:
    TrackRow& m_row;
    ClipTrackServices& m_services;
};
