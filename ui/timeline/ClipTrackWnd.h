#pragma once
// The window of a track that shows media clips (the video and audio tracks): it hands
// the clip editing of its ClipTrackEditor to the owner's calls and to the row's drags
// and removals, and reports clicks and context-menu requests on its clips alike.
#include "model/timeline/ItemHandle.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/tracks/ClipTrackEditor.h"

class ClipTrackWnd : public TrackWnd, protected ClipTrackServices {
public:
    ClipTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                 int height);

    TrackElement* AddElementForItem(const ItemHandle& item) { return Editor().AddElementForItem(item); }
    TrackElement* FindClipElement(int itemId) const { return Editor().FindClipElement(itemId); }
    int64_t RefreshTimes() { return Editor().RefreshTimes(); }
    // ClipTrackEditor::SplitAt's flags and answers; createdValue goes to the listener
    // with the new part's element, newPartLink names the item the new part follows.
    HResult SplitAt(int64_t t, int flags, int* newItemId, int createdValue = 0,
                    std::optional<int> newPartLink = std::nullopt)
    {
        return Editor().SplitAt(t, flags, newItemId, createdValue, newPartLink);
    }
    bool InsertTimeSpan(int64_t time, int64_t length, bool keepWithVideo)
    {
        return Editor().InsertTimeSpan(time, length, keepWithVideo);
    }
    bool RemoveTimeRange(int64_t start, int64_t end, bool reflow, bool shift, int editType, int editFlag)
    {
        return Editor().RemoveTimeRange(start, end, reflow, shift, editType, editFlag);
    }

    // The row's removals and drag ends go through the editor, which keeps the model in step.
    bool RemoveElement(TrackElement* element) override { return Editor().RemoveElement(element, true); }
    void EndDrag() override { Editor().EndDrag(); }

protected:
    virtual ClipTrackEditor& Editor() const = 0;
    // What a click on hit reports, whichever button and however pressed.
    virtual std::optional<Report> ClipReport(const TrackElement* hit) const = 0;
    std::optional<Report> ClickReport(const TrackElement* hit, bool, bool, bool) const override
    {
        return ClipReport(hit);
    }
    std::optional<Report> MenuReport(const TrackElement* hit) const override { return ClipReport(hit); }
    // A clip being dragged still answers clicks.
    bool ReportsDraggedElement() const override { return true; }

    int GetMediaKind(const wxString& path) override;
};
